#include "Town/Street/UpgradeScene.h"

#include "AppShell/AppShell.h"
#include "Progress/HandBookService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(UpgradeScene);
[[maybe_unused]] static const bool isInSceneRegistry =
    SceneRegistry::add("UpgradeScene", [] { return UpgradeScene::scene(nullptr, GameDataService::kShop); });

namespace {

/// Where a place's activities lie in the handbook.
struct HandBookSection {
    GameDataService::SCENE place;
    int firstEntry;
    int lastSubLevel;
};

constexpr HandBookSection kSections[] = {
    {GameDataService::kHospital, 0, 5},
    {GameDataService::kShop, 6, 2},
    {GameDataService::kPark, 8, 3},
};

/// Empty unless the next activity of the place that is due has been opened.
std::string newActivityName() {
    for (const HandBookSection& section : kSections) {
        if (section.place != progress().getCurrentMainLevel()) continue;
        const int subLevel = progress().getCurrentSubLevel(section.place);
        if (subLevel <= section.lastSubLevel && progress().isSubLevelUnlock(section.place, subLevel))
            return HandBookService::getInstance()->getDataAtIndex(section.firstEntry + subLevel).title;
    }
    return "";
}

/// Has the node wobble, again and again.
void callRepeatFunc(Node* node) {
    std::vector<Action> steps;
    for (const int degrees : {0, 10, 0, -10, 0}) steps.push_back(act::rotateTo(0.1f, degrees));
    steps.push_back(act::delay(1.5f));
    node->run(act::forever(act::sequence(steps)));
}

}  // namespace

Ref<Scene> UpgradeScene::scene(const Ref<Node>& content, GameDataService::SCENE street) {
    const auto cheer = kb::loadLayout<UpgradeScene>(kLayout, windowSize());
    if (!cheer) return nullptr;
    cheer->street_ = street;
    if (content) {
        cheer->find("node")->setScale(0.001f);
        cheer->find("node")->addChild(content);
    }
    return kb::sceneAround(cheer);
}

UpgradeScene::UpgradeScene() {
    answerClicks({{"playButton", &UpgradeScene::playCallback}, {"outButton", &UpgradeScene::outCallBack}});
}

void UpgradeScene::onEnter() {
    VXIAPScene::onEnter();
    QNAD::showAD(false, true, 0);
    if (!takeFirstEntry()) return;
    loopAnimation("animation0");
    find<Button>("outButton")->setPressZoom(0);
}

void UpgradeScene::onEnterTransitionFinished() {
    VXIAPScene::onEnterTransitionFinished();
    audio::playEffect("sound/crowd_happy.mp3");
    playAnimation("animation1", [this] { showButton(); });
}

void UpgradeScene::showButton() {
    showActivityName();
    Node* holder = find("node");
    holder->run(act::sequence(act::scaleTo(0.2f, 1), act::call([holder] { callRepeatFunc(holder); })));
    scheduleOnce("buttonAppear", 0.2f, [this] { playAnimation("animation2"); });
}

void UpgradeScene::showActivityName() {
    const std::string name = newActivityName();
    if (name.empty()) return;
    auto* label = find<Label>("Text_1");
    label->setText(name);
    label->setVisible(true);
    label->setZOrder(3);
}

void UpgradeScene::playCallback() {
    scheduleOnce("outCallBack", 0.6f, [this] {
        JSBCommonFunctions::getInstance()->setMopubBanner(true);
        outCallBack();
    });
}

void UpgradeScene::outCallBack() {
    kb::playTouchSound();
    if (std::exchange(closing_, true)) return;
    // The flag of the street that pushed the cheer, not that of the place where the town's figure stands: a walk cut
    // short by quitting leaves the figure at the place before, and a street whose flag stayed up would push the cheer
    // again each time it came back, so that it could never be played.
    progress().setNewMiniGame(street_, false);
    director().popScene();
}
