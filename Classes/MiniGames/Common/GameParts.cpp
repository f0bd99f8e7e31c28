/*
 * Helpers for pictures, random numbers and hit tests that work on the nodes passed in and keep no
 * state.
 */
#include "MiniGames/Common/GameParts.h"

#include "AppShell/AppShell.h"

using namespace engine;

namespace arcade {

Action flipThrough(const std::string& pattern, std::initializer_list<int> numbers, float secondsEach) {
    std::vector<std::string> files;
    for (const int number : numbers) files.push_back(format(pattern.c_str(), number));
    return act::animateFiles(files, secondsEach);
}

Size pictureSize(const std::string& file) {
    return picture(file)->contentSize();
}

Sprite* addScenery(Node* parent, const std::string& file, int zOrder) {
    Sprite* scenery = addPicture(parent, file, {}, zOrder);
    scenery->setAnchor({});
    return scenery;
}

void addBooth(Node* parent, const std::string& booth, const std::string& host) {
    constexpr float kTopBarHeight = 64;
    constexpr float kSmallestHost = 0.4f;
    const Vec2 roof = share(addScenery(parent, booth), 0.5f, 1) - Vec2(0, 4);
    Sprite* figure = addPicture(parent, host, roof, -1);
    // With room for 100, a host 200 high is scaled to 0.5. With room for 70 it would be 0.35,
    // below the limit, and is hidden; so is one with no room at all.
    const float room = windowSize().height - QNAD::getAdHeight() - kTopBarHeight - roof.y;
    figure->setAnchor({0.5f, 0});
    figure->setScale(std::min(room / figure->contentSize().height, 1.f));
    figure->setVisible(figure->scale() >= kSmallestHost);
}

int drawBetween(float lowShare, float highShare, float length) {
    return createRandomInt(lowShare * length, highShare * length);
}

bool overlap(const Node& one, const Node& other, float share) {
    const Vec2 apart = one.position() - other.position();
    // Half sizes are added, so positions must be the boxes' middles, and node scale is not
    // counted. Widths 40 and 20 at share 0.5 reach 15; a distance of exactly 15 is no overlap.
    const Vec2 reach = (one.contentSize().center() + other.contentSize().center()) * share;
    return std::abs(apart.x) < reach.x && std::abs(apart.y) < reach.y;
}

}  // namespace arcade
