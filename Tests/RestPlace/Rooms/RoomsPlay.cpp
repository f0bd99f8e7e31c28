/*
 * Carries out the steps that the room and studio tests share, from opening a type to leaving by
 * the result overlay. The steps wait for the bar or a button before they go on, since a tap during
 * a movement may miss its target.
 */
#include "Tests/RestPlace/Rooms/RoomsPlay.h"

#include "Common/Scenes/HandBookScene.h"
#include "Engine/Engine.h"
#include "RestPlace/DressUp/DressUpScene.h"
#include "RestPlace/Makeup/MakeupScene.h"
#include "RestPlace/Photo/PhotoScene.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Progress/HandBookPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

constexpr int kTypes = 5;

ScrollView& bar() {
    return node<ScrollView>("ScrollView_2");
}

void waitForBar() {
    waitUntil([] { return !bar().isScrolling(); }, "the items to lie still");
}

void openShelf(const std::string& name) {
    waitUntilStill(name);
    tap(name);
    // The type's button does not answer while the bar moves, so its answering again marks the end
    // of the rise. The items may still be sliding then, hence the second wait.
    waitUntil([&] { return node<Widget>(name).isTouchEnabled(); }, "the bar to rise");
    waitForBar();
}

template <class Room>
void playRoom() {
    waitFor<Room>();
    tryEveryType();
    tapDone();
    leaveByOverlay();
}

}  // namespace

void openType(int type) {
    openShelf(format("Button_%d", type + 1));
}

void openBackdropType(int type) {
    openShelf(format("Button_2%d", type + 1));
}

void pickItem(int item) {
    Node* button = bar().childByTag(item);
    for (int strokes = 0; button && !isOnScreen(button) && strokes < 4; ++strokes) {
        // An item left of the window has a negative x, say -40, and the bar is dragged 100 to the
        // right; otherwise 100 to the left. Four strokes at most.
        swipe(pointOn(bar(), centerOf(bar())), {centerOf(*button).x < 0 ? 100.f : -100.f, 0});
        waitForBar();
    }
    tap(button);
}

void tryEveryType() {
    for (int type = 0; type < kTypes; ++type) {
        openType(type);
        // Picks items 1, 2, 3, 1 and 2 for the types 0 to 4, never the first item.
        pickItem(1 + type % 3);
    }
    waitFor("nextButton");
}

void tapDone() {
    tap("nextButton");
}

void shootPhoto() {
    waitFor<PhotoScene>();
    followGuide();
    tryEveryType();
    tapDone();
    followGuide();
    openBackdropType(0);
    pickItem(2);
    tapDone();
    followGuide();
    waitFor("Button_save");
}

void leaveByOverlay() {
    waitFor("Button_next");
    waitUntil([] { return node<Widget>("Button_next").isTouchEnabled(); }, "the next button to answer");
    tap("Button_next");
}

void openFromHandBook(const std::string& title) {
    openHandBookEntry(title);
    tap("Button_play");
}

void putOnMakeup() {
    playRoom<MakeupScene>();
}

void dressUp() {
    playRoom<DressUpScene>();
}

void takePhoto() {
    shootPhoto();
    tap("Button_save");
    leaveByOverlay();
}

}  // namespace play
