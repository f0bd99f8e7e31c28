#include "Tests/Journey/Monkey/WayOn.h"

#include <gtest/gtest.h>

#include "Game/Scenes/Level/StoryLevel.h"
#include "GamePlay/MiniScene.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Journey/Monkey/Dice.h"
#include "Tests/Journey/Monkey/Sight.h"

using namespace driver;
using namespace engine;

namespace monkey {
namespace {

constexpr int kMostMoves = 1500;
constexpr float kSecondsBetweenMoves = 0.35f;
constexpr float kSpeed = 24;
constexpr float kFarInOneMove = 1000;
constexpr float kSweepGap = 30;

constexpr const char* kLeadingOn[] = {"back",  "close", "done", "next", "ok",   "over",
                                      "pause", "play",  "quit", "skip", "start"};
/// These open something on top, which would only have to be left again.
constexpr const char* kLeadingAside[] = {"mini", "coin", "counter", "diamond", "more", "restart", "retry"};

bool isNamedLike(const Thing& thing, std::span<const char* const> words) {
    std::string name = thing.name;
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(words, [&name](const char* word) { return name.find(word) != name.npos; });
}

bool leadsAside(const Thing& thing) {
    return isNamedLike(thing, kLeadingAside);
}

/// Taps as a child does who does not wait for a list to stop: a button that glides from under the finger lets the tap
/// go, and the player tries again later.
void tapWhileItMayGlide(Vec2 point) {
    press(anyNodeAt(point));
    release();
}

class CalmPlayer {
public:
    CalmPlayer(unsigned seed, bool isInStoryLevel) : dice_(seed), isInStoryLevel_(isInStoryLevel) {}

    void move() {
        noteDetour();
        std::vector<Thing> things = controls();
        std::erase_if(things, [this](const Thing& thing) { return leadsAside(thing); });
        if (isInStoryLevel_ && find<MiniScene>()) return helpMiniScene();
        if (dice_.chance(80) && tapExit(things)) return;
        if (dice_.chance(70) && useTool()) return;
        if (dice_.chance(50) && doAsShown()) return;
        if (dice_.chance(50) && !things.empty()) return tapWhileItMayGlide(inReach(dice_.oneOf(things).point));
        tryPictures();
    }

private:
    /// Backing out of it would bring the level no further.
    void helpMiniScene() {
        if (!doAsShown() && dice_.chance(10)) useTool();
    }

    bool tapExit(std::vector<Thing> things) {
        std::erase_if(things, [](const Thing& thing) { return !isNamedLike(thing, kLeadingOn); });
        if (things.empty()) return false;
        const Thing& exit = dice_.oneOf(things);
        std::erase_if(exitsTaken_, [](const Exit& taken) { return taken.from.get() == director().runningScene(); });
        exitsTaken_.push_back({exit.name, director().runningScene()});
        tapWhileItMayGlide(inReach(exit.point));
        return true;
    }

    /// An exit that only led to another screen and back, such as an offer's way into the arcade, is not taken again.
    void noteDetour() {
        std::erase_if(exitsTaken_, [](const Exit& taken) { return !taken.from; });
        for (Exit& taken : exitsTaken_) {
            if (taken.from.get() != director().runningScene()) {
                taken.wentAway = true;
            } else if (taken.wentAway) {
                detours_.insert(taken.name);
            }
        }
        std::erase_if(exitsTaken_, [this](const Exit& taken) { return detours_.contains(taken.name); });
    }

    bool leadsAside(const Thing& thing) const { return monkey::leadsAside(thing) || detours_.contains(thing.name); }

    bool useTool() {
        const std::vector<Tool> ready = tools();
        if (ready.empty()) return false;
        const Tool tool = dice_.oneOf(ready);
        press(anyNodeAt(inReach(tool.point)));
        if (tool.goals.empty() || dice_.chance(15)) {
            sweep();
        } else {
            for (const Vec2 goal : tool.goals) rubAt(goal);
        }
        release();
        return true;
    }

    bool doAsShown() {
        const std::optional<Gesture> guide = shownGuide();
        if (!guide) return false;
        press(anyNodeAt(inReach(guide->from)));
        if (!guide->isTap()) rubAt(guide->to);
        release();
        return true;
    }

    /// Whatever answers is carried over the whole screen, or just tapped.
    void tryPictures() {
        std::vector<Vec2> points = pictures();
        points.push_back(dice_.point());
        for (const Thing& thing : controls()) {
            std::erase_if(points, [&](Vec2 point) { return leadsAside(thing) && thing.point.distanceTo(point) < 40; });
        }
        for (int tries = 0; tries < 8 && !points.empty(); ++tries) {
            press(anyNodeAt(inReach(dice_.oneOf(points))));
            const bool answers = !takersOfTouch().empty();
            if (answers && dice_.chance(40)) sweep();
            release();
            if (answers) return;
        }
    }

    /// In a widening spiral, since some tools work with their tip.
    void rubAt(Vec2 goal) {
        moveTo(inReach(goal), kSpeed);
        const int turns = dice_.between(5, 100);
        for (int turn = 0; turn < turns; ++turn) {
            moveTo(inReach(goal + Vec2(std::cos(turn), std::sin(turn)) * (0.6f * turn)), kFarInOneMove);
        }
    }

    void sweep() {
        const Size window = windowSize();
        for (float y = dice_.below(kSweepGap); y < window.height; y += kSweepGap) {
            moveTo(Vec2(finger().x < window.width / 2 ? window.width : 0, y), kSpeed);
        }
    }

    struct Exit {
        std::string name;
        WeakRef<Scene> from;
        bool wentAway = false;
    };

    Dice dice_;
    bool isInStoryLevel_;
    /// The last exit taken from each screen that is still open.
    std::vector<Exit> exitsTaken_;
    std::set<std::string> detours_;
};

bool isStoryLevel(const Scene* scene) {
    return scene && dynamic_cast<kb::StoryLevel*>(scene->children().front().get());
}

void playUntil(const std::function<bool()>& isOut, CalmPlayer player) {
    // Counted for each screen, so that straying into the arcade does not use up a level's moves.
    std::map<std::string, int> moves;
    while (!isOut()) {
        if (++moves[runningSceneName()] > kMostMoves) fail("there is no way on after " + testing::PrintToString(moves));
        player.move();
        wait(kSecondsBetweenMoves);
    }
}

}  // namespace

void findWayOn(const Watch& watch, unsigned seed) {
    if (director().input().isTouching()) release();
    waitUntil([] { return !director().isChangingScene(); }, "the scene to change");
    step();
    playUntil([&] { return watch.lowestScene().get(); }, {seed, false});
    const WeakRef<Scene> lowest = watch.lowestScene();
    playUntil([&] { return !lowest; }, {seed, isStoryLevel(lowest.get())});
}

}  // namespace monkey
