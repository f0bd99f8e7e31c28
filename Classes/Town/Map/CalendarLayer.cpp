/*
 * Slides a week calendar in, turns today's page, and slides out to the left before telling its
 * owner through closeCallback_. Three flags, popped_, closing_ and closed_, let each stage happen
 * once, and a null pageTimeline_ means that today's page has not been turned yet. If the layer
 * enters a scene again with its slide lost, finishCutSlide uses them to jump to the end of that
 * slide.
 */
#include "Town/Map/CalendarLayer.h"

#include "Progress/GameDataService.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

KB_REGISTER_READER(CalendarLayer);

namespace {

constexpr char kDayLayout[] = "Ccs/Map/Calendar/CalendarDayNode.csb";
constexpr int kPanelTag = 1;
constexpr int kCellsTag = 1;
constexpr int kPageTag = 1;
enum PagePart { kHolidayMark = 1, kFace, kNumber };

/// The week's last day stays as the layout has it.
constexpr int kFilledDays = 6;
constexpr int kHoliday = 1;
/// The frame of the turn at which the page is seen edge-on.
constexpr int kEdgeOnFrame = 20;

}  // namespace

void CalendarLayer::loadSoundsAhead() {
    for (const char* sound : {kPopSound, kCloseSound}) audio::preloadEffect(sound);
}

void CalendarLayer::popLayer() {
    if (std::exchange(popped_, true)) return;
    find<Label>("weekNum")->setText(std::to_string(progress().getCurrentWeek()));
    for (int weekday = 1; weekday <= kFilledDays; ++weekday) fillPage(weekday);

    run(act::sequence(act::eased(ease::backOut, act::moveTo(0.5f, openPosition())),
                      act::after(0.5f, [this] { turnTodaysPage(); })));
}

// Resets the page to its unturned look; a holiday gets its mark, another face and a white number
// in place of a black one.
void CalendarLayer::fillPage(int weekday) {
    const bool holiday = progress().getDayType(weekday) == kHoliday;
    auto* page = cell(weekday)->childByTag<Sprite>(kPageTag);
    page->setTexture("Images/map/calendar/ui_rqp_1.png");
    page->childByTag(kHolidayMark)->setVisible(holiday);
    page->childByTag<Sprite>(kFace)->setTexture(holiday ? "Images/map/calendar/ui_rqp_4.png"
                                                        : "Images/map/calendar/ui_rqp_6.png");
    auto* number = page->childByTag<Label>(kNumber);
    number->setColor(holiday ? kWhite : kBlack);
    number->setText(std::to_string(weekday));
}

void CalendarLayer::turnTodaysPage() {
    Node* today = cell(progress().getCurrentWeekDay());
    // Without a cell for today there is no turn, and pageTimeline_ stays null.
    if (!today) return;
    today->setZOrder(1);
    pageTimeline_ = kb::attachTimeline(today, kDayLayout);
    // The holiday mark goes while the page is edge-on, so it is not seen to vanish.
    pageTimeline_->setFrameCallback("turnAround", kEdgeOnFrame, [today] {
        today->childByTag(kPageTag)->childByTag(kHolidayMark)->setVisible(false);
    });
    pageTimeline_->setEndCallback("turnAround", [this] { pageTimeline_->play("scaleLoop", true); });
    pageTimeline_->play("turnAround");
}

void CalendarLayer::closeCalendarCallback() {
    if (std::exchange(closing_, true)) return;
    const Vec2 away(-std::trunc(windowSize().width), 0);
    run(act::sequence(act::eased(ease::backIn, act::moveBy(0.5f, away)), act::after(0.5f, [this] {
                          // Set before the callback, so that entering again cannot report the
                          // closing twice.
                          closed_ = true;
                          if (closeCallback_) closeCallback_();
                      })));
    // The timeline may be null, as the calendar can be closed before today's page has begun to
    // turn.
    if (pageTimeline_) pageTimeline_->stop();
    scheduleOnce("delayCloseCalendarSound", 0.2f, [] { audio::playEffect(kCloseSound); });
}

void CalendarLayer::onEnter() {
    Layer::onEnter();
    finishCutSlide();
}

void CalendarLayer::finishCutSlide() {
    // With an action still running, the slide will reach its own end; before popLayer there is
    // nothing to finish.
    if (actionCount() > 0 || !popped_) return;
    if (closing_ && !closed_) {
        // The place where the closing slide would have ended: with a window 1000 wide and a panel
        // of 600, x goes from 200 to -800.
        setPosition(openPosition() - Vec2(std::trunc(windowSize().width), 0));
        closed_ = true;
        if (closeCallback_) closeCallback_();
    } else if (!closing_ && !pageTimeline_) {
        setPosition(openPosition());
        turnTodaysPage();
    }
}

Vec2 CalendarLayer::openPosition() const {
    return {(windowSize().width - panel()->contentSize().width) / 2, 0};
}

Node* CalendarLayer::panel() const {
    return childByTag(kPanelTag);
}

Node* CalendarLayer::cell(int weekday) const {
    return panel()->childByTag(kCellsTag)->childByTag(weekday);
}
