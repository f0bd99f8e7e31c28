/*
 * Takes a touch that lands inside one frame and outside another, and by default closes on it. A
 * page's background, title bar and buttons are optional, and a back or close button turns closing
 * by touch off. Touches and buttons both leave through closeView(), which also removes a
 * background that lives outside the layer.
 */
#include "Coloring/Books/CRPopLayer.h"

#include "Coloring/Common/Pieces.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;
using namespace PictorDraw;

namespace {

// The frame hangs down from its top left corner, while Rect grows upwards from its origin, so the
// origin is lowered by the height: {0, 480} with a height of 480 starts at 0.
bool holds(const Rect& frame, Vec2 point) {
    return Rect(frame.origin - Vec2(0, frame.size.height), frame.size).contains(point);
}

}  // namespace

// At first the whole window is taken, and the excluded frame is an empty one beyond the window's
// corner.
CRPopLayer::CRPopLayer()
    : touchFrame_({0, windowSize().height}, windowSize()), unTouchFrame_(windowSize().at({-1, -1}), Size()) {
    setTouchEnabled(true);
}

void CRPopLayer::dress(const Pictures& pictures, Node* scene) {
    if (!pictures.background.empty()) {
        Sprite* background = addAt(scene ? scene : this, picture(pictures.background), windowSize().center());
        if (scene) background->setScale(kb::Utilities::calculateFillScaleTimes(background->contentSize()));
        setBackgroundSprite(background);
    }
    if (!pictures.titleBar.empty()) addTitleBar(pictures);
}

void CRPopLayer::addTitleBar(const Pictures& pictures) {
    Sprite* bar = addAt(this, picture(pictures.titleBar), {0, windowSize().height});
    bar->setAnchor({0, 1});
    Menu* menu = bar->addChild(Menu::create());
    const auto addButton = [&](const std::string& normal, const std::string& pressed, Vec2 end) {
        if (normal.empty()) return;
        const auto button = MenuItem::createFromPictures(normal, pressed, [this](MenuItem*) { goBackCallBack(); });
        // One fraction serves as place and anchor, so {1, 0.5} sets the button's right edge flush
        // with the bar's.
        addAt(menu, button, bar->contentSize().at(end))->setAnchor(end);
        setIsSelfDismiss(false);
    };
    addButton(pictures.back, pictures.backPressed, {0, 0.5f});
    addButton(pictures.close, pictures.closePressed, {1, 0.5f});
    if (!pictures.icon.empty()) addAt(bar, picture(pictures.icon), bar->contentSize().center());
}

void CRPopLayer::closeView() {
    removeFromParent();
    if (backgroundSprite_) backgroundSprite_->removeFromParent();
}

void CRPopLayer::onEnter() {
    report(onEnter_);
}

void CRPopLayer::onExit() {
    report(onExit_);
}

bool CRPopLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.location);
    if (!isShown() || holds(unTouchFrame_, point) || !holds(touchFrame_, point)) return false;
    if (selfDismiss_) closeView();
    return true;
}
