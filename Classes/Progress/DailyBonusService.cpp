/*
 * Decides once a day whether the bonus is due, and leads the player from the badge or the
 * automatic pop-up to a video. DailyBonusServiceAux keeps the record in the stored settings; the
 * pop-up's two buttons end in its `decline` or `claim`, and both outcomes that change the record
 * post a status notification. The badge listens for that and asks again whether to be visible.
 * Claiming marks the day before the video starts, so the badge is already gone by then.
 */
#include "Progress/DailyBonusService.h"

#include "AppShell/AppShell.h"
#include "Progress/Rewards/VideoOffer.h"
#include "Progress/Stored.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(DailyBonusNode);

namespace {

// The default can never equal a string from `getTodaysString`, so a new player's bonus is due at
// once.
const Stored<std::string> kLastRewardedDay{"lastRewardedDay", "firstday"};
// Despite its key it does not lapse at midnight: a decline sets it, and only a claim clears it.
const Stored<bool> kPopupShown{"isShowDailyBonusBoxToday"};
const Stored<bool> kWantsReminders{"DailyBonusShowNotification", true};

constexpr char kStatusChanged[] = "DAILYBONUS_STATUS_REFRESH";
constexpr int kReminderId = 1107;
constexpr long kSecondsPerHour = 3600;
constexpr Size kIconTouchArea(65, 65);

}  // namespace

std::string DailyBonusServiceAux::getTodaysString() {
    // Whole days since the epoch: 1,700,000,000 seconds divided by 86,400 gives 19675, hence
    // "DailyBonusAt19675". The cast comes before the division, so the fraction is cut off.
    return format("DailyBonusAt%ld", static_cast<long>(Clock::now()) / kSecondsPerDay);
}

bool DailyBonusServiceAux::getHaveDailyBonus() {
    // Compares for difference, not for a later day, so a clock that is set back also makes the
    // bonus due.
    return kLastRewardedDay.get() != getTodaysString();
}

void DailyBonusServiceAux::setGotDailyBonus() {
    kLastRewardedDay.put(getTodaysString());
    kPopupShown.set(false);
}

bool DailyBonusServiceAux::getDailyBonusAlertNodeHasBeenShowed() {
    return kPopupShown.get();
}

void DailyBonusServiceAux::setDailyBonusAlertNodeHasBeenShowed() {
    kPopupShown.set(true);
}

void DailyBonusServiceAux::remindIn(long seconds) {
    if (!kWantsReminders.get()) return;
    QNSpread::setNotification("Time to get your daily bonus!", seconds, "TipsForDailyBonus", kReminderId);
}

// The day is not marked as rewarded, so the badge stays up and can still open the pop-up; only the
// automatic one is held back.
void DailyBonusServiceAux::decline() {
    remindIn(kSecondsPerHour);
    setDailyBonusAlertNodeHasBeenShowed();
    director().notifications().post(kStatusChanged);
}

void DailyBonusServiceAux::claim(offer::Reward reward, const std::function<void()>& showVideo) {
    // Holds `showVideo` by reference, so it has to run before `claim` returns. The record is
    // written before the post because the badges read it as soon as they hear the notification.
    const auto start = [&showVideo] {
        setGotDailyBonus();
        director().notifications().post(kStatusChanged);
        showVideo();
        remindIn(kSecondsPerDay);
    };
    // Nothing is recorded here, so the player can try again the same day, and the next reminder
    // comes after an hour instead of a day.
    const auto apologise = [] {
        platform::showMessageBox("The Bonus have not been loaded. Please try again later!", "Please Wait...");
        remindIn(kSecondsPerHour);
    };
    offer::requestVideo(reward, "DailyBonus", start, apologise);
}

bool DailyBonusTitleIconNode::init() {
    // `picture` is virtual and is asked here, not in the constructor, so a subclass can supply its
    // own image.
    Sprite* icon = addChild(Sprite::create(picture()));
    if (!icon) return false;
    Label* count = icon->addChild(Label::create("1", "NTAILUB.TTF", 12 * sizeScale));
    count->setPosition(icon->contentSize().center() - Vec2(0, sizeScale));
    offer::addTouchArea(this, "dailyBonusButton", kIconTouchArea * sizeScale, [this] { checkAndShowDailyBonus(); });
    refreshShowingStatus();
    return true;
}

void DailyBonusTitleIconNode::onEnter() {
    // `onExit` drops this subscription, so the captured `this` is not called while the badge is
    // off the stage.
    statusListener_ = director().notifications().subscribe(kStatusChanged, [this](auto&) { refreshShowingStatus(); });
    // The bonus may have been claimed in a scene that lay on top, while this badge heard nothing: left up, it would
    // offer a bonus that is gone, and its tap would do nothing.
    refreshShowingStatus();
}

void DailyBonusTitleIconNode::checkAndShowDailyBonus() {
    // Asked again at the tap, because the visibility dates from the last refresh and the day may
    // have been claimed since.
    if (isDue()) showPopup();
}

void DailyBonusTitleIconNode::showPopup() const {
    kb::showPopover(DailyBonusNode::nodeWithCSLoader());
}

DailyBonusNode::DailyBonusNode() {
    answerClicks({{"canceVideo", &DailyBonusNode::canceVideo}, {"wathcVideo", &DailyBonusNode::wathcVideo}});
}

void DailyBonusNode::show() {
    timeline_->play("animation1");
}

void DailyBonusNode::hide() {
    // A double tap must not ask for a second video.
    for (Button* button : {getCanceButton(), getWatchButton()}) button->setTouchEnabled(false);
    // The callback is set before the animation plays, so its end cannot be missed; the pop-up is
    // taken away only then.
    timeline_->setEndCallback("animation2", [this] { finishHiding(); });
    timeline_->play("animation2");
}

void DailyBonusNode::canceVideo() {
    DailyBonusServiceAux::decline();
    hide();
}

void DailyBonusNode::wathcVideo() {
    // Hiding comes first because it disables both buttons before the video is requested.
    hide();
    DailyBonusServiceAux::claim(offer::Reward::DailyBonus,
                                [] { offer::showTrackedVideo(TrackDailyBonusVideoFirst, TrackDailyBonusVideoSecond); });
}

namespace kb {

bool DailyBonusService::checkAndShowDailyBonus() {
    // Only this automatic path respects an earlier decline; the badge looks at the day alone.
    if (!DailyBonusServiceAux::getHaveDailyBonus() || kPopupShown.get()) return false;
    return showPopover(DailyBonusNode::nodeWithCSLoader()) != nullptr;
}

bool DailyBonusService::getShowNotification() const {
    return kWantsReminders.get();
}

void DailyBonusService::setShowNotification(bool show) {
    kWantsReminders.set(show);
}

}  // namespace kb
