/*
 * Lets the player choose a family member and then opens the matching clothes scene. The factory
 * loads the layout and hands it the change type, which settles the level number for the mission
 * reports and the scene to open. A tap on a role writes it straight into the player's record, and
 * the next button reads it from there after a delay set by the ads.
 */
#include "Game/UICommon/ChooseUserLayer/ChooseUserLayer.h"

#include "AppShell/AppShell.h"
#include "Game/Story.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(ChooseUserLayer);

namespace {

using story::Stage;

constexpr char kMission[] = "GamePlay-CharacterSelect";
constexpr int kMarkTag = 1;
constexpr std::pair<const char*, Role> kRoleButtons[] = {
    {"Man_Button", Role::Man},
    {"Woman_Button", Role::Woman},
    {"Boy_Button", Role::Boy},
    {"Girl_Button", Role::Girl},
};

Role roleOf(const Node& button) {
    for (const auto& [name, role] : kRoleButtons) {
        if (button.name() == name) return role;
    }
    // A button whose name is not in the table gives no role, and `SwitchTheInterface` then refuses
    // to go on.
    return Role::None;
}

}  // namespace

Ref<ChooseUserLayer> ChooseUserLayer::layerWithCSLoader(int changeType) {
    const auto layer = loadLayout<ChooseUserLayer>(kLayout, windowSize());
    if (layer) layer->setChangeType(changeType);
    return layer;
}

ChooseUserLayer::ChooseUserLayer() {
    answerClicks({
        {"chooseCallBack", &ChooseUserLayer::chooseCallBack},
        {"nextCallBack", &ChooseUserLayer::nextCallBack},
    });
}

void ChooseUserLayer::initWithCSFile() {
    KBUIHelper::fixNodeWithContentMode(find("Bg"), this, KBUIHelper::ContentMode::Stretch);
    if (auto* title = find<Label>("Text")) title->setText(story::text("StaticText_34"));
    story::setLocalizedPicture(find<Button>("Next_Button"), "Images/ui/ui_xr_next.png");
}

void ChooseUserLayer::setChangeType(int changeType) {
    // The type is stored first because `level()` reads it. Type 1 completes "GamePlay-Level-1-0"
    // and begins "GamePlay-Level-1-1"; type 2 only begins "GamePlay-Level-18-1".
    changeType_ = changeType;
    if (changeType == kUndress) story::completeMission(Stage::Drama, level());
    story::beginMission(Stage::Intro, level());
}

int ChooseUserLayer::level() const {
    // Any type but `kUndress` counts as going home here; an unknown one is turned away only in
    // `SwitchTheInterface`.
    return changeType_ == kUndress ? story::kUndressLevel : story::kGoHomeLevel;
}

void ChooseUserLayer::onEnter() {
    story::hideSticker();
    story::hideBanner();
    QNAnalytics::onMissionBegin(kMission);
}

void ChooseUserLayer::onExit() {
    QNAnalytics::onMissionCompleted(kMission);
}

void ChooseUserLayer::chooseCallBack(Widget* button) {
    story::playButtonSound();
    for (const Ref<Node>& each : find("UserPanel")->children()) {
        // Every mark is set on each tap, so the earlier choice loses its mark as the new one gains
        // it. Children without a tagged mark are passed over.
        if (Node* mark = each->childByTag(kMarkTag)) mark->setVisible(each.get() == button);
    }
    story::player().setRoleType(roleOf(*button));
}

void ChooseUserLayer::nextCallBack() {
    story::playButtonSound();
    QNADManager::willShowHBanner(kHbannerLocationChooseRoleToChangeClothes,
                                 QNAnalytics::getToken(TrackChooseUserHBanner, -1));
    // The change of scene waits for the delay that the ad manager gives. The role is checked only
    // after it, so a choice made in the meantime still counts.
    scheduleOnce("SwitchTheInterface", QNADManager::getHBannerButtonDelay(), [this] { SwitchTheInterface(); });
}

void ChooseUserLayer::SwitchTheInterface() {
    // The check reads the player's record, so a role set before this screen opened is enough.
    // Without one the screen stays and its mission is not completed.
    if (story::player().getRoleType() == Role::None) return;
    if (changeType_ != kUndress && changeType_ != kGoHome) return log::warning("r u a pig? choose one role plz!");
    story::completeMission(Stage::Intro, level());
    SceneManager::getInstance()->replaceSceneByID(changeType_ == kUndress ? eSceneID::ChangeClothes
                                                                          : eSceneID::GoHomeChangeClothes);
}

}  // namespace kb
