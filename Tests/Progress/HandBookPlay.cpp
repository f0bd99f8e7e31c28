/*
 * Finds a handbook entry by its title and taps it, scrolling the list until its button is in view.
 * Buttons are looked up anew after each stroke, once the list is at rest, so that positions are
 * steady when they are used.
 */
#include "Tests/Progress/HandBookPlay.h"

#include "Common/Scenes/HandBookScene.h"
#include "Engine/Engine.h"
#include "Tests/Driver/Driver.h"

using namespace driver;
using namespace engine;

namespace play {

constexpr int kMostStrokes = 20;
constexpr float kStroke = 90;

Node* handBookButton(const std::string& title) {
    const Rect view = find<TableView>()->worldBoundingBox();
    for (HandBookNode* cell : findAll<HandBookNode>()) {
        Node* button = cell->findByName("button");
        // The button's centre must lie inside the table's view, so a cell that is scrolled out
        // counts as not found.
        if (cell->title() == title && view.contains(centerOf(*button))) return button;
    }
    return nullptr;
}

Target handBookRow(Node* button) {
    constexpr Vec2 kBelowTitle{0.5f, 0.15f};
    // A null button is handed on as a null target, as there is no point to work out.
    if (!button) return button;
    return pointOn(button, button->toWorld(button->contentSize().at(kBelowTitle)));
}

namespace {

void waitForListToRest() {
    waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the list to rest");
}

}  // namespace

void openHandBookEntry(const std::string& title) {
    waitFor<HandBookScene>();
    waitForListToRest();
    // Strokes go upwards only, which brings up later rows; entries above the starting place are
    // not reached.
    for (int stroke = 0; stroke < kMostStrokes && !handBookButton(title); ++stroke) {
        drag(anyChildOf(pointOn(find<ScrollView>(), windowSize().center())), windowSize().center() + Vec2(0, kStroke),
             2);
        waitForListToRest();
    }
    if (!handBookButton(title))
        fail(format("the handbook did not show \"%s\" in %d strokes", title.c_str(), kMostStrokes));
    tap(handBookRow(handBookButton(title)));
}

}  // namespace play
