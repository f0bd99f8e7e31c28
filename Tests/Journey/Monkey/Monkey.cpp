/*
 * Plays the game with random input, one event for a call of act. The event is drawn by weight from
 * a table, and its aim comes from the controls and pictures found or, failing these, from a random
 * point. A drag may leave the finger down for the next event, so events that need a free finger
 * lift it first. The kind of event and the finger's place are folded into a fingerprint of the
 * run.
 */
#include "Tests/Journey/Monkey/Monkey.h"

#include "Application/GameApplication.h"
#include "Engine/Graphics/Screenshot.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Journey/Monkey/Sight.h"

using namespace driver;
using namespace engine;

namespace monkey {
namespace {

/// A small picture takes the same way through the renderer, and far less time.
constexpr float kDrawingScale = 0.1f;

void liftFinger() {
    if (director().input().isTouching()) release();
}

/// Down and up between two frames, as when the game has fallen behind.
void tapInNoTime(Vec2 point) {
    point = inReach(point);
    director().input().touchBegan(point);
    director().input().touchEnded(point);
}

}  // namespace

void Monkey::act() {
    struct Event {
        int perMille;
        void (Monkey::*happen)();
    };
    // The weights add up to 1000, the range of the roll; with a smaller sum some rolls would do
    // nothing. Order matters too, since it decides which event a roll picks and which number goes
    // into the fingerprint.
    static constexpr Event kEvents[] = {
        {133, &Monkey::tapAnywhere},    {200, &Monkey::tapControl},    {130, &Monkey::tapPicture},
        {80, &Monkey::doubleTap},       {50, &Monkey::tapTwoAtOnce},   {15, &Monkey::hold},
        {70, &Monkey::dragAnywhere},    {40, &Monkey::dragToolToTool}, {60, &Monkey::dragToolToGoal},
        {60, &Monkey::dragAlongGuide},  {25, &Monkey::scribble},       {60, &Monkey::pause},
        {10, &Monkey::linger},          {20, &Monkey::pressBackKey},   {10, &Monkey::lean},
        {20, &Monkey::goAwayAndReturn}, {15, &Monkey::switchVideos},   {2, &Monkey::draw},
    };
    int roll = dice_.below(1000);
    for (const Event& event : kEvents) {
        // The weights are taken off until the roll falls below zero: 350 becomes 217, then 17,
        // then -113, which picks tapPicture.
        if ((roll -= event.perMille) >= 0) continue;
        (this->*event.happen)();
        const auto kind = static_cast<unsigned>(&event - kEvents);
        const auto x = static_cast<unsigned>(std::lround(finger().x)),
                   y = static_cast<unsigned>(std::lround(finger().y));
        // With coordinates under 1024, y fills the low ten bits, x the next ten and the kind those
        // above: kind 2 at 100, 50 gives 2199602. Multiplying the old value first makes the order
        // of events count.
        fingerprint_ = (fingerprint_ * 1'000'003) ^ (kind << 20) ^ (x << 10) ^ y;
        return;
    }
}

// Aiming.

Vec2 Monkey::aControl() {
    const std::vector<Thing> things = controls();
    return things.empty() ? aPicture() : dice_.oneOf(things).point;
}

Vec2 Monkey::aPicture() {
    const std::vector<Vec2> points = pictures();
    return points.empty() ? dice_.point() : dice_.oneOf(points);
}

Vec2 Monkey::anyPlace() {
    if (dice_.chance(30)) return dice_.point();
    return dice_.chance(50) ? aControl() : aPicture();
}

// The finger.

void Monkey::putDown(Vec2 point) {
    liftFinger();
    press(anyNodeAt(inReach(point)));
}

void Monkey::stroke(Vec2 goal) {
    goal = inReach(goal);
    // A distance of 300 and a roll of 3 give 100; the floor of 1 keeps the value above zero when
    // the finger is already there.
    moveTo(goal, std::max(finger().distanceTo(goal), 1.f) / dice_.between(1, 6));
}

void Monkey::mostlyLetGo() {
    if (dice_.chance(75)) release();
}

// Events.

void Monkey::tapAnywhere() {
    putDown(dice_.point());
    release();
}

void Monkey::tapControl() {
    putDown(aControl());
    release();
}

void Monkey::tapPicture() {
    putDown(aPicture());
    release();
}

void Monkey::doubleTap() {
    // Chosen once, so that both taps land on the same spot even if things have moved in between.
    const Vec2 point = dice_.chance(75) ? aControl() : aPicture();
    liftFinger();
    tapInNoTime(point);
    step(dice_.below(6));
    tapInNoTime(point);
}

void Monkey::tapTwoAtOnce() {
    liftFinger();
    // Both aims are taken before the first tap, which therefore cannot influence the second.
    for (const Vec2 point : {aControl(), aControl()}) tapInNoTime(point);
    step();
}

void Monkey::hold() {
    putDown(anyPlace());
    step(dice_.between(10, 70));
    mostlyLetGo();
}

void Monkey::dragAnywhere() {
    putDown(anyPlace());
    stroke(anyPlace());
    mostlyLetGo();
}

void Monkey::dragToolToTool() {
    const std::vector<Tool> ready = tools();
    putDown(ready.empty() ? aControl() : dice_.oneOf(ready).point);
    stroke(aControl());
    mostlyLetGo();
}

void Monkey::dragToolToGoal() {
    const std::vector<Tool> ready = tools();
    if (ready.empty()) return dragAnywhere();
    const Tool tool = dice_.oneOf(ready);
    putDown(tool.point);
    do {
        stroke(tool.goals.empty() ? aPicture() : dice_.oneOf(tool.goals));
    } while (dice_.chance(50));
    mostlyLetGo();
}

void Monkey::dragAlongGuide() {
    const std::optional<Gesture> guide = shownGuide();
    // Falls back step by step: without a guide to a tool, and without a tool to a drag from
    // anywhere.
    if (!guide) return dragToolToGoal();
    putDown(guide->from);
    stroke(guide->to);
    mostlyLetGo();
}

/// With whatever the finger holds.
void Monkey::scribble() {
    if (!director().input().isTouching()) putDown(anyPlace());
    // Kept fixed, so that the finger shakes within 20 of it and does not wander off.
    const Vec2 middle = finger();
    for (int moves = dice_.between(5, 40); moves > 0; --moves) stroke(middle + Vec2(dice_.between(-20, 20), 0));
    mostlyLetGo();
}

void Monkey::pause() {
    step(dice_.between(1, 30));
}

void Monkey::linger() {
    step(dice_.between(30, 180));
}

void Monkey::pressBackKey() {
    pressBack();
}

void Monkey::lean() {
    tilt(dice_.between(-10, 10) / 10.f, 0.1f);
}

void Monkey::goAwayAndReturn() {
    application().enterBackground();
    if (dice_.chance(50)) liftFinger();
    // The clock jumps between leaving and returning, so the game meets the lost time when it comes
    // back.
    if (dice_.chance(10)) Clock::advance(dice_.below(100'000));
    application().enterForeground();
    step();
}

void Monkey::switchVideos() {
    // The type is named because it cannot be deduced from a braced list.
    setVideos(dice_.oneOf<Videos>({Videos::None, Videos::Finish, Videos::Skip}));
}

void Monkey::draw() {
    takeScreenshot(kDrawingScale);
}

}  // namespace monkey
