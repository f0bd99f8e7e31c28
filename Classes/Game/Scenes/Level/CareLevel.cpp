/*
 * Closes a care level in four stages: the next button springs in, the display shows the result,
 * the rating pop-up may open, and the checkpoint is passed before the scene changes. Each stage
 * starts the following one from a click handler or a callback, so their order rests on those
 * links. `ending()` decides when the rating's mission begins and whether a woman is asked to rate.
 */
#include "Game/Scenes/Level/CareLevel.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "Game/UICommon/DisplayInterface/DisplayInterface.h"
#include "Game/UICommon/RatingLayer/RatingLayer.h"
#include "Toolkit/Base/SceneManager.h"

using namespace engine;

namespace kb {

using story::Stage;
using enum LevelEnding::RatingBegins;

// The pop-up is added one above the display, so it covers it.
constexpr int kDisplayOrder = 999;
constexpr int kRatingOrder = 1000;
constexpr int kWithMissionList = 1;

void CareLevel::showNextButton() {
    if (ending().ratingBegins == WithNextButton) story::beginMission(Stage::Rating);
    auto* next = kb::find<Button>(find("UICommonNode"), "nextButton");
    if (!next) return;
    springIn(next);
    next->setOnClick([this] { doneBtnCallBack(); });
}

void CareLevel::bindTestReset(const char* button) {
    onClick(button, [this] { SceneManager::getInstance()->replaceSceneByID(plan().scene); });
}

void CareLevel::doneBtnCallBack() {
    // The play mission completes between these two checks, so `BeforePlayEnds` reports the
    // rating's start ahead of that and `AfterPlayEnds` behind it. `WithNextButton` was reported in
    // `showNextButton` and matches neither.
    if (ending().ratingBegins == BeforePlayEnds) story::beginMission(Stage::Rating);
    story::completeMission(Stage::Play);
    if (ending().ratingBegins == AfterPlayEnds) story::beginMission(Stage::Rating);
    story::hideBanner();
    story::playButtonSound();
    setShown("UICommonNode", false);
    clearAway();

    auto* display = find<DisplayInterface>("Display");
    if (!display) return;
    display->setZOrder(kDisplayOrder);
    display->showDisplayLayer(false);
    display->getNextButton()->setOnClick([this] { DisplayNextButton(); });
}

void CareLevel::DisplayNextButton() {
    // Only a woman can go unasked; for the other roles the first half is already true.
    const bool asks = role() != Role::Woman || ending().asksWomanToRate;
    const Ref<RatingLayer> rating = asks ? RatingLayer::layerWithCSLoader() : nullptr;
    // With no pop-up to close, its closing step is called directly, so the level still ends.
    if (!rating) return closeRatingLayerCallBack();
    addChild(rating, kRatingOrder)->initAndOpen([this] { closeRatingLayerCallBack(); });
}

void CareLevel::closeRatingLayerCallBack() {
    // A second call stops here, so the level's end is reported and the checkpoint passed only
    // once.
    if (std::exchange(hasEnded_, true)) return;
    if (!ending().soundsAfterReports) story::playButtonSound();
    QNAnalytics::onLevelEnd(story::currentLevel(), true);
    story::completeMission(Stage::Rating);
    if (ending().soundsAfterReports) story::playButtonSound();
    story::player().passCheckpoint(plan().scene);
    leave();
}

void CareLevel::leave() {
    SceneManager& scenes = *SceneManager::getInstance();
    const int id = UserInfo::checkpointID(role(), plan().scene);
    const CheckpointData* checkpoint = story::checkpointRow(id);
    if (!checkpoint) {
        story::logAssertion(plan().source, "closeRatingLayerCallBack",
                            format("GameData/Checkpoint.csv has no row %d", id));
    }
    // Outside the story the player returns to the start scene with the mission list, whether or
    // not a row was found. Only the story needs the row, for its next drama.
    if (!story::player().getInStory()) return scenes.replaceSceneByID(eSceneID::Start, kWithMissionList);
    if (!checkpoint) return scenes.replaceSceneByID(eSceneID::Start);
    scenes.replaceSceneByID(eSceneID::Drama, checkpoint->getNextDramaID());
}

}  // namespace kb
