// The calendar that slides over the town map when a day begins, and turns today's page. It opens at most once.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

class CalendarLayer : public kb::LayoutBacked<CalendarLayer, engine::Layer> {
public:
    static constexpr char kLayout[] = "Ccs/Map/Calendar/CalendarLayer.csb";
    /// Heard as the calendar comes, and as it goes.
    static constexpr char kPopSound[] = "sound/full_game_in.mp3";
    static constexpr char kCloseSound[] = "sound/full_game_out.mp3";

    /// Has the sounds decoded aside, so that the frames in which they are first heard need not decode them.
    static void loadSoundsAhead();

    CalendarLayer() { answerClicks({{"closeCalendar", &CalendarLayer::closeCalendarCallback}}); }

    void popLayer();
    bool isPopped() const { return popped_; }

    /// Runs once the calendar has slid away.
    const std::function<void()>& getCloseCallback() const { return closeCallback_; }
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

private:
    void onEnter() override;
    void onExit() override { stopAllActions(); }
    /// Ends a slide that leaving the map cut short, so that the calendar neither hangs over the map nor stays shut.
    void finishCutSlide();
    engine::Vec2 openPosition() const;

    void fillPage(int weekday);
    void turnTodaysPage();
    void closeCalendarCallback();

    Node* panel() const;
    Node* cell(int weekday) const;

    std::function<void()> closeCallback_;
    engine::Ref<engine::Timeline> pageTimeline_;
    bool popped_ = false;
    bool closing_ = false;
    bool closed_ = false;
};
