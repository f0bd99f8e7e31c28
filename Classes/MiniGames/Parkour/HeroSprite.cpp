/*
 * Loads the rider's animated character and plays a clip for each action. One-shot clips run to
 * their last frame, whose callback returns her to running while she has blood left.
 */
#include "MiniGames/Parkour/HeroSprite.h"

#include "Toolkit/Toolkit.h"

using namespace engine;
using enum HeroActions;

namespace {

constexpr const char* kCharacter = "Ccs/Charactor/HoverBoardCharactor.csb";
constexpr float kCharacterScale = 0.25f;
/// Her outstretched arms hit nothing.
constexpr float kSolidWidth = 0.7f;
constexpr float kTurnClipSpeed = 2;

}  // namespace

HeroSprite::HeroSprite()
    : Rider({.pictureFolder = "Images/gameplay/Parkour/",
             .soundFolder = "sound/Parkour/",
             .landscapes = 4,
             .hitHeight = 0.65f,
             .pullGrowth = 1,
             .takesTouchesAtRest = true}) {}

bool HeroSprite::init() {
    const Ref<Node> character = kb::KBCSLoader::createNode(kCharacter);
    if (!character) return false;
    timeline_ = kb::attachTimeline(character, kCharacter);
    timeline_->setLastFrameCallback([this] { onFrameEvent(); });
    addChild(character)->setScale(kCharacterScale);
    const Size size = character->boundingBox().size;
    // Only the width is narrowed: a character 100 wide gets a body of 70, at full height.
    setContentSize({kSolidWidth * size.width, size.height});
    // Placed by the narrowed body, so the arms reach out equally on both sides.
    character->setPosition(contentSize().at({0.5f, 1 / 3.f}));
    return true;
}

void HeroSprite::show(HeroActions action) {
    const bool isBump = action == BumpLeft || action == BumpRight;
    timeline_->setSpeed(action == TurnLeft || action == TurnRight ? kTurnClipSpeed : 1);
    // Only waiting and running loop. The bump clips carry the suffix "_1" in their names.
    timeline_->play("animation_" + clipOf(action) + (isBump ? "_1" : ""), action == Wait || action == Run);
}

void HeroSprite::onFrameEvent() {
    // Without blood no new clip starts here, so the run does not resume after her last bump.
    if (getBlood() > 0) show(Run);
}
