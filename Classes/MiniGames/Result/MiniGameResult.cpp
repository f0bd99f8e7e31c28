/*
 * Builds the page in two stages: `scene` creates it, which takes the game's id and lays the veil,
 * and then stores the scores and lays out either the free page or the target page. On the free
 * page a `MedalBar` leads the flow, since its callbacks add a bonus to the reward and bring the
 * quit button in. `reward_` and `paid_` together decide what reaches the balance, and `upLoadData`
 * is the one place that pays. On the target page the buttons stand from the start, and `Quit`
 * hands `reached_` to the waiting request.
 */
#include "MiniGames/Result/MiniGameResult.h"

#include "MiniGames/Common/MiniGameRecords.h"
#include "MiniGames/Common/Pieces.h"
#include "MiniGames/Common/Reports.h"
#include "MiniGames/MiniGameService.h"
#include "MiniGames/Result/MedalBar.h"
#include "MiniGames/Result/PromotionSticker.h"

using namespace engine;
using namespace arcade;

namespace {

constexpr int kVeilOpacity = 196;
/// Above the sticker, whose large hidden button would otherwise take the taps meant for the panel's.
constexpr int kPanelZ = 1;
constexpr float kSmallButton = 0.7f;
// Shared by `loadPicturesAhead` and the layouts, so that the pictures loaded ahead are the ones
// the page then shows.
constexpr const char* kBackdrop = "ui_bg.png";
constexpr const char* kFreePanel = "gfbarnew.png";
constexpr const char* kTargetPanel = "resultBar.png";

const char* outcomePicture(bool reached) {
    return reached ? "success.png" : "failed.png";
}

/// A caption and, under it, a number; the heights are fractions of the panel's.
void addRow(Node* panel, const char* name, const char* caption, float captionY, int number, float numberY) {
    // The number is held at zero or above, because a game can take points away: a score of -5 is
    // shown as 0.
    addPicture(panel, caption, share(panel, 0.5f, captionY));
    addNumber(panel, "time_", std::max(number, 0), share(panel, 0.5f, numberY), Align::Center)->setName(name);
}

}  // namespace

Ref<Scene> MiniGameResult::scene(int score, int reward, int best) {
    const auto page = build<MiniGameResult>();
    page->score_ = score;
    // Meeting the target exactly counts as reaching it: 30 points against a target of 30 give
    // true.
    page->reached_ = score >= miniGames().getTargetScore();
    if (miniGames().isTargetMode()) {
        page->initTargerResultLayer();
    } else {
        // What `countPlay` returns, not the `reward` passed in, is shown, fed to the bar and paid.
        // It needs the id that `init` has set by now. In target mode this step is skipped and
        // `reward_` stays 0.
        page->reward_ = MiniGameRecords(page->gameId_).countPlay(score, reward);
        page->initResultLayer(best);
    }
    return Scene::createWith(page);
}

// Runs before a page exists, so it asks the service for the mode and the outcome instead of
// reading `reached_`.
std::vector<Ref<Texture>> MiniGameResult::loadPicturesAhead() {
    std::vector<std::string> files{pathOf(kBackdrop)};
    if (miniGames().isTargetMode()) {
        files.push_back(pathOf(kTargetPanel));
        files.push_back(pathOf(outcomePicture(miniGames().getReachTarger())));
    } else {
        files.push_back(pathOf(kFreePanel));
    }
    return Texture::loadAhead(files);
}

bool MiniGameResult::init() {
    hideBanner();
    gameId_ = miniGames().getGlobleGameId();
    veil_ = MINIGAMEUI::MiniGamePopLayer::addTo(this, kVeilOpacity);
    addPicture(veil_, kBackdrop, designPoint(0.5f, 0))->setAnchor({0.5f, 0});
    // A null sticker leaves `sticker_` null, which both layouts test. One that exists is added
    // empty here and filled later by `addStickee`.
    if (const auto sticker = PromotionSticker::create()) sticker_ = veil_->addChild(sticker);
    // Drives `update`, which counts the frames for `isReady`; without it the buttons would stay
    // dead.
    scheduleUpdate();
    return true;
}

void MiniGameResult::initResultLayer(int best) {
    reportMissionCompleted();
    Sprite* panel = veil_->addChild(picture(kFreePanel), kPanelZ);
    panel->setName("panel");
    const float height = panel->contentSize().height;
    // The sticker's room is kept even when there is none; with one, the panel stands 30% higher
    // still. For a height of 100 the floor is 100 or 130.
    const float floor = (sticker_ ? 1.3f : 1) * PromotionSticker::height();
    // Its middle stays where the whole panel would stand on the floor, however far a short page shrinks it.
    panel->setPosition(kMiniGameSizeDevice.width / 2, floor + height / 2);
    // Fits the panel between the floor and the advert, and never enlarges it. With a page of 700,
    // an advert of 50, a floor of 130 and a panel of 600, the scale is 520 / 600, about 0.87.
    popUp(panel, std::min(1.f, (contentSize().height - QNAD::getAdHeight() - floor) / height));
    addScores(panel, best);

    // The menu shrinks towards the window's centre, which lifts the button onto the foot of the panel.
    quitButton_ = addButton(panel, kQuitButton, share(panel, 0.5f, -0.1f), [this] { Quit(); });
    // The small size is set on the parent, so that the button's own scale is free to run from 0 to
    // 1 when `nomalCallBack` shows it.
    quitButton_->parent()->setScale(kSmallButton);
    quitButton_->setScale(0);

    // The bonus has to be added before paying, since `upLoadData` takes effect once. A reward of
    // 100 with a bonus of 50 is paid as 150 straight away, and `Quit` then pays nothing more.
    const auto payBonus = [this](int bonus) {
        reward_ += bonus;
        upLoadData();
    };
    MedalBar* bar = panel->addChild(make<MedalBar>(gameId_, payBonus, [this] { nomalCallBack(); }), 1);
    bar->setPosition(share(panel, 0.5f, 0.37f));
    // Comes last, because the bar's callbacks rely on `quitButton_` being there.
    bar->gain(reward_);
}

void MiniGameResult::addScores(Node* panel, int best) {
    addRow(panel, "finalScore", "sc.png", 0.89f, score_, 0.79f);
    addRow(panel, "best", "hs.png", 0.72f, best, 0.62f);
    addPicture(panel, "gem2.png", share(panel, 0.4f, 0.52f));
    // Shows the reward as it is before the bar can add a bonus to it.
    addNumber(panel, "hs_", reward_, share(panel, 0.48f, 0.47f))->setName("reward");
}

void MiniGameResult::nomalCallBack() {
    const auto showQuit = [this] { quitButton_->run(act::scaleTo(0.3f, 1)); };
    // With a sticker the button waits until that has come in; without one it grows at once.
    sticker_ ? sticker_->addStickee(showQuit) : showQuit();
}

void MiniGameResult::initTargerResultLayer() {
    reached_ ? reportMissionCompleted() : reportMissionFailed("Fail");
    Sprite* panel = addPicture(veil_, kTargetPanel, veil_->contentSize().center(), kPanelZ);
    addPicture(panel, outcomePicture(reached_), share(panel, 0.5f, 0.85f));
    addRow(panel, "finalScore", "score.png", 0.75f, score_, 0.6f);
    addRow(panel, "finalTarget", "targetscore.png", 0.52f, miniGames().getTargetScore(), 0.38f);
    addTargetButtons(panel);
    popUp(panel);
    if (!sticker_) return;
    // Lifts the panel off the page's centre so that its foot rests on top of the sticker: a panel
    // of 600 over a sticker of 100 gets its middle at 400.
    panel->setPositionY(panel->contentSize().height / 2 + PromotionSticker::height());
    // The callback is empty because nothing on this page waits for the sticker.
    sticker_->addStickee([] {});
}

void MiniGameResult::addTargetButtons(Node* panel) {
    if (reached_) {
        addButton(panel, {"done", "rdone1.png", "rdone2.png"}, share(panel, 0.5f, 0.2f), [this] { Quit(); });
        return;
    }
    addButton(panel, kQuitButton, share(panel, 0.3f, 0.15f), [this] { Quit(); })->setScale(kSmallButton);
    addButton(panel, kRestartButton, share(panel, 0.7f, 0.15f), [this] { Restart(); })->setScale(kSmallButton);
}

void MiniGameResult::Quit() {
    if (!isReady()) return;
    playButtonSound();
    // A request means that someone waits for the outcome: it is told first, and then all pages
    // down to the root are left. Without one the reward is paid, if a bonus has not already done
    // so, and just this page is closed.
    if (MiniGamePropInfo* request = miniGames().getPropInfo()) {
        request->TargerEnvenCallback(reached_);
        return director().popToRootScene();
    }
    upLoadData();
    director().popScene();
}

/// Only the target page has this button, so there is nothing to pay.
void MiniGameResult::Restart() {
    if (!isReady()) return;
    playButtonSound();
    reportMissionBegun();
    director().replaceScene(miniGames().createGameScene(gameId_));
}

void MiniGameResult::upLoadData() {
    // Sets the flag and reads its old value in one step, so that a second call returns here.
    // `reward_` must be complete by the first call.
    if (std::exchange(paid_, true)) return;
    miniGames().addToBalance(reward_);
    miniGames().setGetCoin(reward_);
}
