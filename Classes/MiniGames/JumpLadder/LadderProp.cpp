/*
 * Builds a step from a cloud and an optional item as child sprites, and animates these children
 * rather than the step itself. The stairs scene can therefore slide the whole step while its cloud
 * wobbles or dips.
 */
#include "MiniGames/JumpLadder/LadderProp.h"

#include "MiniGames/Common/Pieces.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr auto path = MiniGameUtil::getGetJumpLadderPath;
constexpr int kClouds = 4;
constexpr int kBombCloud = 5;
constexpr int kTreats = 10;

Action wobble() {
    return act::forever(act::sequence(act::scaleTo(0.1f, 0.9f, 1), act::scaleTo(0.1f, 1), act::scaleTo(0.1f, 1, 0.9f),
                                      act::scaleTo(0.1f, 1)));
}

}  // namespace

LadderProp::LadderProp(Load load) : load_(load) {
    cloud_ = addChild(picture(path(format("yun%d.png", isBomb() ? kBombCloud : 1 + Random::below(kClouds)))));
    // The size must be taken from the cloud before anything is centred, as addItem() places the
    // item by it.
    setContentSize(cloud_->contentSize());
    cloud_->setPosition(contentSize().center());
    cloud_->run(wobble());
    if (load == Load::Treat) addItem(format("daoju%d.png", 1 + Random::below(kTreats)));
    if (!isBomb()) return;
    addItem("zd.png");
    item_->run(act::forever(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1))));
}

void LadderProp::addItem(const std::string& file) {
    item_ = addPicture(this, path(file), contentSize().center(), 1);
    item_->setAnchor({0.5f, 0.2f});
}

void LadderProp::propFadeOut() {
    if (item_) item_->run(act::fadeOut(0.1f));
    const Vec2 dip(0, dynamicValue(-5));
    // The two moves cancel out, so the cloud ends at the centre again.
    cloud_->run(act::sequence(act::moveBy(0.05f, dip), act::moveBy(0.05f, -dip)));
}
