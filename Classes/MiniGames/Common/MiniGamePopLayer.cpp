/*
 * Makes the veil, bare or dressed with a background, title strip, buttons and icon, and handles
 * its touches and removal. The background and title are held by weak references, since the node
 * tree owns them. A background may lie in another scene, which is why `onCleanUp` has to take it
 * away.
 */
#include "MiniGames/Common/MiniGamePopLayer.h"

#include "MiniGames/Common/Pieces.h"

using namespace engine;
using namespace arcade;

namespace MINIGAMEUI {

Ref<MiniGamePopLayer> MiniGamePopLayer::create(const std::vector<Ref<Node>>& content) {
    const auto layer = make<MiniGamePopLayer>();
    for (const Ref<Node>& node : content) layer->addChild(node);
    return layer;
}

// The title strip comes before the buttons and the icon, which hang on it and are skipped without
// one.
Ref<MiniGamePopLayer> MiniGamePopLayer::createDressed(const Dressing& dressing) {
    const auto layer = create();
    if (!dressing.background.empty()) layer->addBackground(dressing.background, dressing.scene);
    if (!dressing.titleBackground.empty()) layer->setTitleBackground(dressing.titleBackground);
    if (!dressing.leftNormal.empty()) layer->addCloseButton(dressing.leftNormal, dressing.leftPressed, 0);
    if (!dressing.rightNormal.empty()) layer->addCloseButton(dressing.rightNormal, dressing.rightPressed, 1);
    if (!dressing.icon.empty()) layer->setIcon(dressing.icon);
    return layer;
}

MiniGamePopLayer* MiniGamePopLayer::addTo(Node* parent, int opacity) {
    MiniGamePopLayer* layer = parent->addChild(create());
    layer->setIsSelfDismiss(false);
    layer->setOpacity(opacity);
    MiniGameUtil::scaleLayerToLeftbottom(layer, kMiniGameSizeDevice);
    // Undoes the scale so that the veil still covers the window: at scale 2, a window 1000 wide
    // needs a size of 500.
    layer->setContentSize(windowSize() / layer->scale());
    return layer;
}

void MiniGamePopLayer::addBackground(const std::string& picture, Scene* scene) {
    background_ =
        scene ? addPicture(scene, picture, windowSize().center()) : addPicture(this, picture, designPoint(0.5f, 0.5f));
    if (scene) background_->setScale(MiniGameUtil::calculateFillScaleTimes(kMiniGameSizeDevice));
}

void MiniGamePopLayer::setTitleBackground(const std::string& picture) {
    // The old strip takes its buttons and icon with it, so these must be added again.
    if (title_) title_->removeFromParent();
    title_ = addPicture(this, picture, share(this, 0, 1));
    title_->setAnchor({0, 1});
}

void MiniGamePopLayer::setIcon(const std::string& picture) {
    if (!title_) return;
    title_->removeChildByName("icon");
    addPicture(title_.get(), picture, title_->contentSize().center())->setName("icon");
}

void MiniGamePopLayer::addCloseButton(const std::string& normal, const std::string& pressed, float side) {
    if (!title_) return;
    // `side` serves as position and as anchor: 0 puts the button's left edge at the left end, 1
    // its right edge at the right end.
    const Vec2 at(side * kMiniGameSizeDevice.width, title_->contentSize().height / 2);
    const ButtonLook look{"close", normal.c_str(), pressed.c_str()};
    addButton(title_.get(), look, at, [this] { closeView(this); })->setAnchor({side, 0.5f});
    // From here on only a button closes the layer, not a touch elsewhere.
    selfDismiss_ = false;
}

bool MiniGamePopLayer::onTouchBegan(const Touch&) {
    // A hidden layer lets touches through to what lies below.
    if (!isShown()) return false;
    touched_ = true;
    if (selfDismiss_) removeFromParent();
    return true;
}

void MiniGamePopLayer::onEnter() {
    if (onEnter_) onEnter_(this);
}

void MiniGamePopLayer::onExit() {
    if (onExit_) onExit_(this);
}

void MiniGamePopLayer::onCleanUp() {
    // As a child it goes with the layer anyway; the weak reference is empty if the sprite has
    // already gone.
    if (background_ && background_->parent() != this) background_->removeFromParent();
}

}  // namespace MINIGAMEUI
