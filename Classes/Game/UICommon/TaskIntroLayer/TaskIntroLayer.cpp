/*
 * Presents one row of the task intro table and leads from it into the care level. setID picks the
 * row, makes its level the current one and begins the intro stage; the next button then switches
 * scene after a delay, while the back button completes the stage and closes the page. setID
 * belongs before the page enters the scene, since onEnter asks for a token of the current level.
 */
#include "Game/UICommon/TaskIntroLayer/TaskIntroLayer.h"

#include "AppShell/AppShell.h"
#include "Game/Scenes/DramaScene/DramaScene.h"
#include "Game/Story.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

KB_REGISTER_READER(TaskIntroLayer);

namespace {

using story::Stage;

constexpr char kSource[] = "Classes/Game/UICommon/TaskIntroLayer/TaskIntroLayer";
// A checkpoint id holds two numbers: 3012 stands for role 3 (3012 / 1000) and scene 12 (3012 %
// 1000).
constexpr int kCheckpointsPerRole = 1000;

// In units of `kb::scale`: how far the pictures make way for a native ad, and where that goes.
constexpr std::pair<const char*, float> kLiftsForAd[] = {
    {"SpriteImage", 200}, {"SpriteTask", 200}, {"SpriteRole", 318}};
constexpr Vec2 kAdOrigin(-276.5f, -440.5f);

std::string tokenOf(KelbraTrackConst place) {
    return QNAnalytics::getToken(place, story::currentLevel());
}

}  // namespace

TaskIntroLayer::TaskIntroLayer() {
    answerClicks({
        {"NextCallBack", &TaskIntroLayer::NextCallBack},
        {"BackCallBack", &TaskIntroLayer::BackCallBack},
    });
}

void TaskIntroLayer::initWithCSFile() {
    fitBackground("SpriteBG");
    // The panel is stretched to the page's width: a panel 640 wide on a page 960 wide is scaled by
    // 1.5, in height too.
    if (Node* top = find("SpriteTopPanel")) top->setScale(contentSize().width / top->contentSize().width);
}

void TaskIntroLayer::onEnter() {
    QNADManager::loadCB(kCBLocationTaskIntro, 0, {}, {{0, tokenOf(TrackTaskIntroInterstitial)}});
    story::hideBanner();
}

void TaskIntroLayer::onExit() {
    // This covers leaving by the back button, which does not hide the ad itself.
    QNADManager::hideNativeAD();
}

bool TaskIntroLayer::setID(int id) {
    row_ = story::taskIntroRow(id);
    const CheckpointData* checkpoint = row_ ? story::checkpointRow(row_->getCheckpointID()) : nullptr;
    // Both rows are checked before the player's level or the mission is touched, so a bad id
    // leaves those as they were.
    if (!checkpoint) {
        story::logAssertion(kSource, "setID", format("task intro %d or its checkpoint has no row", id));
        removeFromParent();
        return false;
    }
    // The level is stored ahead of the calls below that ask for the current level.
    story::player().currentLevel = checkpoint->getLevelID();
    QNAnalytics::onPlayLevel(story::currentLevel());
    story::beginMission(Stage::Intro);
    if (QNADManager::hasNativeAd(kNativeADLocationTaskIntro)) showNativeAd();
    showRow();
    return true;
}

void TaskIntroLayer::showRow() {
    find<Sprite>("SpriteRole")->setTexture(row_->getRoleImage());
    find<Sprite>("SpriteTask")->setTexture(row_->getTaskImage());
    auto* title = find<Label>("Text");
    title->setText(row_->getRoleName() + " - " + row_->getTaskName());
    // The scale is multiplied, not replaced, so showing a row twice on the same page would enlarge
    // the title twice.
    title->setScale(title->scale() * kb::scale);
}

void TaskIntroLayer::showNativeAd() {
    auto* card = find<Sprite>("SpriteImage");
    card->setTexture("Images/renwu/_0039_RWSM_dk.png");
    // Each lift is added to the present height, so this too is meant to run once per page. At a
    // scale of 2, a lift of 200 moves a picture up by 400.
    for (const auto& [name, lift] : kLiftsForAd) find(name)->setPositionY(find(name)->position().y + lift * kb::scale);
    // The ad is placed in world coordinates, so the origin is converted from the space of the
    // card's parent.
    const Vec2 origin = card->parent()->toWorld(kAdOrigin * kb::scale);
    QNADManager::showNativeAD(origin.x, origin.y, card->contentSize().width, card->contentSize().height,
                              kNativeADLocationTaskIntro, tokenOf(TrackTaskIntroNative));
}

void TaskIntroLayer::NextCallBack() {
    story::playButtonSound();
    QNADManager::willShowHBanner(kHbannerLocationTaskIntroToGame, tokenOf(TrackTaskIntroHBanner));
    scheduleOnce("SwitchTheInterface", QNADManager::getHBannerButtonDelay(), [this] { SwitchTheInterface(); });
}

void TaskIntroLayer::SwitchTheInterface() {
    QNADManager::hideNativeAD();
    // The row is null until setID has found one, and there is no scene to go to without it.
    if (!row_) return;
    story::player().setRoleType(static_cast<Role>(row_->getCheckpointID() / kCheckpointsPerRole));
    SceneManager::getInstance()->replaceSceneByID(static_cast<eSceneID>(row_->getCheckpointID() % kCheckpointsPerRole));
}

void TaskIntroLayer::BackCallBack() {
    QNAnalytics::onLevelEnd(story::currentLevel(), false);
    story::completeMission(Stage::Intro);
    story::playButtonSound();
    // Within the story the drama scene closes the page itself. Under any other parent, such as the
    // mission list, the cast gives null and the page removes itself.
    auto* drama = story::player().getInStory() ? dynamic_cast<DramaScene*>(parent()) : nullptr;
    drama ? drama->closeTaskIntroLayer() : removeFromParent();
}

}  // namespace kb
