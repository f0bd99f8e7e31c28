/*
 * Drives the dialogues over a loaded layout: initWithCSFile looks up the next button and attaches
 * the timeline, onEnter places the girl, and the show methods then switch nodes by name and mostly
 * play an animation. One girl factory serves both guides and must be installed before a guide
 * enters.
 */
#include "Common/Guides/NurseGuides.h"

#include "Toolkit/Base/Localized.h"

using namespace engine;

KB_REGISTER_READER(MiniGameGuideLayer);
KB_REGISTER_READER(NurseGuideLayer);

namespace {

constexpr float kGirlScale = 0.5f;
constexpr Vec2 kGirlPlace(0.2f, 0.13f);

// A static inside a function is built on first use, so the factory can be installed while
// constants in other sources are still being initialised.
NurseDialogueLayer::GirlFactory& girlFactory() {
    static NurseDialogueLayer::GirlFactory factory;
    return factory;
}

}  // namespace

bool NurseDialogueLayer::setGirlFactory(GirlFactory factory) {
    girlFactory() = std::move(factory);
    return true;
}

void NurseDialogueLayer::initWithCSFile() {
    nextButton_ = find<Button>("secenButton");
    timeline_ = kb::attachTimeline(this, layoutFile());
}

void NurseDialogueLayer::onEnter() {
    Node* holder = find("charactor");
    if (!girlFactory()) return log::error("the nurse guides have no girl");
    const Ref<Node> girl = girlFactory()(kGirlScale);
    // A missing factory is logged above, but a missing holder or girl just leaves the guide
    // without her.
    if (!holder || !girl) return;
    girl->setPosition(holder->contentSize().at(kGirlPlace));
    holder->addChild(girl);
}

void NurseDialogueLayer::setText(std::string_view label, const std::string& text) {
    if (auto* node = find<Label>(label)) node->setText(text);
}

void NurseDialogueLayer::awaitNext() {
    setShown("secenButton", true);
    setShown("covershade", true);
}

void NurseDialogueLayer::appear(bool thenIdle) {
    if (!timeline_) return;
    // The opening plays once, and its end starts the endless idle loop only if that was asked for.
    // The callback is set before playing so that the end cannot be missed.
    timeline_->setEndCallback("animation", [this, thenIdle] {
        if (thenIdle) timeline_->play("runLoop", true);
    });
    timeline_->play("animation");
}

Ref<MiniGameGuideLayer> MiniGameGuideLayer::layerWithCSLoader() {
    return kb::loadLayout<MiniGameGuideLayer>(kLayout, windowSize());
}

void MiniGameGuideLayer::initWithCSFile() {
    NurseDialogueLayer::initWithCSFile();
    setText("dialogue", kb::localized("Reach this score!", "达到这个分数吧！", "このスコアをめざそう！"));
    setText("congratulationsText", kb::localized("Well done! A new room is open!", "太棒了！新房间开放啦！",
                                                 "やったね！あたらしいおへやがひらいたよ！"));
}

void MiniGameGuideLayer::showCongratulationDiolague() {
    setShown("dialogue", false);
    setShown("targetScore", false);
    setShown("congratulations", true);
    awaitNext();
    appear(false);
}

Ref<NurseGuideLayer> NurseGuideLayer::layerWithCSLoader() {
    return kb::loadLayout<NurseGuideLayer>(kLayout, windowSize());
}

void NurseGuideLayer::showTargetDiolague() {
    awaitNext();
    appear(true);
}

// Unlike showTargetDiolague, this plays no animation; it shows the button and shade and hides two
// nodes of the layout.
void NurseGuideLayer::showWithoutTargetDiolague() {
    awaitNext();
    setShown("FileNode_1", false);
    setShown("Sprite_56", false);
}
