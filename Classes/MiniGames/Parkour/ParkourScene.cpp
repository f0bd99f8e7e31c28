/*
 * Runs the hover-board race from its start to the alert that ends it. init adds the world, reads
 * the medals' table, lays out the displays and starts the run at once. From there the world drives
 * the scene through its listener: a coin raises the score and may earn a medal, onRun shows the
 * swipe hint, and onOver schedules GameOver. That stores the best score and opens the alert, whose
 * buttons close it and then either restart the world or leave the scene.
 */
#include "MiniGames/Parkour/ParkourScene.h"

#include "AppShell/AppShell.h"
#include "Common/Scenes/ActivityScene.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Parkour/HeroSprite.h"
#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "Progress/Stored.h"
#include "Toolkit/Toolkit.h"

using namespace engine;
using arcade::addPicture;
using arcade::share;

namespace {

constexpr const char* kTitle = "Hover-board Racing";
constexpr const char* kAlertLayout = "Ccs/GamePlay/ParkourNode.csb";
constexpr const char* kBestScoreKey = "racingBestScore";
// Names the delayed GameOver, so that goOnPlay can cancel it before the alert opens.
constexpr const char* kAlertTimer = "GameOver";
// closeAlert, restart and goOnPlay find the alert by this tag; no pointer to it is kept.
constexpr int kAlertTag = 1;
constexpr float kAlertDelay = 1;

constexpr float kWorldLift = 80;
constexpr float kWorldTilt = -20;
constexpr float kWorldScale = 1.2f;

/// The height of the score and the cups, as a share of the window's.
constexpr float kDisplayRow = 0.85f;
constexpr float kCupSpacing = 40;
/// How far the score moves away from the cups for each digit after the second.
constexpr float kDigitShift = 10;

}  // namespace

REGISTER_DEV_SCENE(ParkourScene);
REGISTER_HANDBOOK_ENTRY(kTitle, ParkourScene, true);

Ref<Scene> ParkourScene::scene() {
    const Ref<Scene> scene = Scene::create();
    if (const Ref<ParkourScene> race = build<ParkourScene>()) scene->addChild(race);
    return scene;
}

bool ParkourScene::init() {
    // The world comes first, so that a failure returns before the music is paused; it is ToResult
    // that resumes it.
    if (!addWorld()) return false;
    audio::pauseMusic();
    medals_.readConfig("GameData/parkourMedal.csv");
    addAdBar();
    // Must come before goStart, which writes to the label and the cups made here.
    initTapLayer();
    goStart();
    return true;
}

void ParkourScene::onEnter() {
    activity::settleIn(kStikeezLocationParkourScene);
}

bool ParkourScene::addWorld() {
    const RaceWorld::Listener listener = {
        .onCoin = [this] { AddGameScore(); },
        .onOver = [this] { scheduleOnce(kAlertTimer, kAlertDelay, [this] { GameOver(); }); },
        .onRun = [this] { hintShow(); },
    };
    const Ref<RaceWorld> world = build<RaceWorld>(build<HeroSprite>(), listener);
    if (!world) return false;
    world_ = addChild(world);
    world_->setPositionY(kWorldLift * sizeScale);
    world_->setTilt(kWorldTilt);
    world_->setScale(kWorldScale);
    return true;
}

void ParkourScene::addAdBar() {
    const float height = QNAD::getAdHeight();
    Sprite* bar = addPicture(this, "ui_ad.png", share(this, 0.5f, 1) - Vec2(0, height / 2), 1);
    bar->setContentSize({contentSize().width, height});
}

void ParkourScene::initTapLayer() {
    addPicture(this, "Images/gameplay/Parkour/parkourUI/scoreboard.png", share(this, 0.47f, kDisplayRow));
    scoreLabel_ = addChild(Label::create("0", "Helvetica-Bold", 30 * sizeScale));
    scoreLabel_->setOutline(kBlack, std::trunc(2.5f * sizeScale));
    scoreLabel_->setName("score");
    for (int i = 0; i < Medals::kCups; ++i) {
        const Vec2 place = share(this, 0.45f, kDisplayRow) + Vec2(i * kCupSpacing * sizeScale, 0);
        cups_[i] = addPicture(this, medals_.cupPicture(i), place);
        cups_[i]->setName(format("medal%d", i + 1));
    }
    cupPopUp_ = addPicture(this, "Images/gameplay/Parkour/parkourUI/ui_jb_1.png", contentSize().center());
    cupPopUp_->setVisible(false);
}

void ParkourScene::goStart() {
    score_ = 0;
    // Reset before showScore, which draws the cups from the medal count.
    medals_.restart();
    showScore();
    world_->start();
}

void ParkourScene::hintShow() {
    Sprite* finger = addPicture(this, "Images/gameplay/Parkour/parkourUI/ui_finger.png", share(this, 0.7f, 0.5f));
    finger->setScale(0.7f);
    finger->setVisible(false);
    const auto swipeAfter = [this](float delay, float width) {
        return act::sequence(act::delay(delay), act::show(), act::moveBy(0.4f, share(this, width, 0)), act::hide());
    };
    // The finger waits 0.5 seconds and swipes left from 0.7 to 0.3 of the width, then waits 1.5
    // seconds, swipes back and removes itself.
    finger->run(act::sequence(swipeAfter(0.5f, -0.4f), swipeAfter(1.5f, 0.4f), act::removeSelf()));
}

void ParkourScene::AddGameScore() {
    // cupShow needs at least one medal, which a true award guarantees. The cups' own pictures
    // change in showScore, so that call comes after the award.
    if (medals_.award(++score_)) cupShow();
    showScore();
}

void ParkourScene::showScore() {
    scoreLabel_->setText(std::to_string(score_));
    // Scores up to 99 stay in place; 1234 has two extra digits and moves 20 scaled units to the
    // left. From five digits on, the shift stays at 30.
    const int extraDigits = std::clamp<int>(std::ssize(scoreLabel_->text()) - 2, 0, 3);
    scoreLabel_->setPosition(share(this, 0.35f, kDisplayRow) - Vec2(extraDigits * kDigitShift * sizeScale, 0));
    for (int i = 0; i < Medals::kCups; ++i) cups_[i]->setTexture(medals_.cupPicture(i));
}

void ParkourScene::cupShow() {
    cups_[medals_.latestCup()]->run(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)));
    // A medal may come while the last one is still fading; the old sequence would go on scaling
    // the picture and hide it too early.
    cupPopUp_->stopAllActions();
    // Cup 0 is filled as soon as there is any medal, so its picture is always that of the current
    // tier.
    cupPopUp_->setTexture(medals_.cupPicture(0));
    cupPopUp_->setScale(4);
    cupPopUp_->setOpacity(128);
    cupPopUp_->run(act::sequence(act::show(), act::together(act::fadeOut(1), act::scaleTo(1, 10)), act::hide()));
}

void ParkourScene::GameOver() {
    QNADManager::loadCB(kCBLocationDisplayScene, 0, {}, {});
    const Stored<int> best{kBestScoreKey};
    // Flushed at once: the system may stop the app while the alert shows, which would lose the run's best.
    best.set(std::max(best.get(), score_));
    const Ref<Node> alert = kb::KBCSLoader::createNode(kAlertLayout);
    // Without the alert there would be no button to leave by, so the race leaves at once.
    if (!alert) return ToResult();
    addChild(alert, 0, kAlertTag)->setPosition(contentSize().center());
    fillAlert(alert);
    kb::playTimeline(alert, kAlertLayout, "showAlert");
}

// Parts are looked up by name, and one that the layout lacks is passed over.
void ParkourScene::fillAlert(Node* alert) {
    const auto write = [alert](const char* name, int number) {
        if (auto* label = kb::find<Label>(alert, name)) label->setText(std::to_string(number));
    };
    write("nowScore", score_);
    // Already takes in this run, since GameOver stores the best before it fills the alert.
    write("bestScore", Stored<int>{kBestScoreKey}.get());
    for (int i = 0; i < Medals::kCups; ++i) {
        if (auto* cup = kb::find<ImageView>(alert, format("cup%d", i + 1))) cup->setPicture(medals_.cupPicture(i));
    }
    const auto bind = [this, alert](const char* name, void (ParkourScene::*answer)()) {
        // The click outlives this method, so it captures the chosen answer by value.
        if (auto* button = kb::find<Widget>(alert, name)) button->setOnClick([this, answer] { (this->*answer)(); });
    };
    bind("next", &ParkourScene::ToResultCallBack);
    bind("closeButton", &ParkourScene::ToResultCallBack);
    bind("retry", &ParkourScene::restartCallBack);
}

void ParkourScene::ToResultCallBack() {
    closeAlert([this] { ToResult(); });
}

void ParkourScene::restartCallBack() {
    closeAlert([this] { restart(); });
}

// Hands the next step to the hiding timeline instead of calling it here. Without an alert, nothing
// happens and the step is dropped.
void ParkourScene::closeAlert(std::function<void()> then) {
    Node* alert = childByTag(kAlertTag);
    if (!alert) return;
    // The alert's buttons stay deaf while it leaves: a second tap would leave twice, and pop the park as well.
    alert->pauseListeners(true);
    kb::playTimeline(alert, kAlertLayout, "hideAlert", std::move(then));
}

void ParkourScene::restart() {
    // The hidden alert is still a child; left in place, it could be found by its tag instead of
    // the next one.
    removeChildByTag(kAlertTag);
    // The world is reset before goStart sets it going again.
    world_->restart();
    goStart();
}

// Works both before the alert opens, by cancelling its timer, and after, by removing it. It
// bypasses goStart, which would clear the score and the medals.
void ParkourScene::goOnPlay() {
    unschedule(kAlertTimer);
    removeChildByTag(kAlertTag);
    world_->goOn();
}

void ParkourScene::ToResult() {
    activity::reportCompleted();
    // The park's next room opens first, and then the handbook's entry.
    if (!progress().isEnterFromHandBook()) {
        // A race opened from the handbook skips this, and so changes no progress.
        progress().setSubLevelUp(GameDataService::kPark, 0);
        HandBookService::getInstance()->unlock(kTitle);
    }
    audio::resumeMusic();
    // Comes last, since it gives up the scene that holds this layer.
    director().popScene();
}
