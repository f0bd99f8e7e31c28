/*
 * Plays the handbook page and the activities that it starts, from unlocking an entry to the scene
 * that follows. The tests prepare HandBookService first, since the page is built from its state,
 * then act by touch and read the result from the nodes on screen and from the service. Errand is a
 * tiny activity under the title of the Pharmacy entry, and an empty scene named "place" is where
 * closing the page or leaving the errand leads. Each wait between two taps lets a scene, card or
 * list come to rest.
 */
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Layers/DisplayUILayer.h"
#include "Common/Scenes/ActivityScene.h"
#include "Common/Scenes/HandBookScene.h"
#include "Progress/GameDataService.h"
#include "Tests/Progress/HandBookPlay.h"
#include "Tests/Progress/RewardsFixture.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre, testing::SizeIs;

namespace {

using HandBook = GameTest;

HandBookService& handBook() {
    return *HandBookService::getInstance();
}

// The scene has nothing to show, so its name is what the tests wait for to know that they have
// arrived.
Ref<Scene> place() {
    const Ref<Scene> scene = kb::sceneAround(Layer::create());
    scene->setName("place");
    return scene;
}

/// An activity that one tap finishes.
class Errand : public kb::LayoutBacked<Errand, ActivityScene> {
public:
    // Static, so it outlives each errand: a test can see that a second errand, started from the
    // handbook, left the count at 1.
    static inline int daysAdvanced = 0;

    static Ref<Scene> scene() {
        const Ref<Errand> errand = create();
        for (const auto& [name, file] :
             {std::pair{"CommonUILayer", CommonUILayer::kLayout}, {"DisplayUILayer", DisplayUILayer::kLayout}}) {
            errand->addChild(kb::KBCSLoader::createNodeWithVisibleSize(file))->setName(name);
        }
        return kb::sceneAround(errand);
    }

private:
    // The title ties the errand to the handbook's entry, so finishing it unlocks that entry. A
    // retry goes through scene and thus builds a new Errand, and leaving leads to place.
    ActivityInfo activityInfo() const override { return {.title = "Pharmacy", .restart = scene, .place = place}; }
    void onFirstEntry() override {
        setShown("nextButton", true);
        onClick("nextButton", [this] { showDisplay(); });
    }
    void advanceDay() override { ++daysAdvanced; }
};

// Takes two taps: the first, on the button that onFirstEntry wires up, shows the display, and the
// second leaves it. The wait asks for both the end of the scene change and the errand's absence,
// so a caller may replace the scene right after.
void finishErrand() {
    waitFor<Errand>();
    tap("nextButton");
    tap("Button_next");
    waitUntil([] { return !director().isChangingScene() && !find<Errand>(); }, "the errand to be left");
}

// Gives null when no cell on the page has that title. Callers that use the result at once count on
// the entry being there, while scrollTo tests for null.
HandBookNode* cellOf(const std::string& title) {
    for (HandBookNode* cell : findAll<HandBookNode>()) {
        if (cell->title() == title) return cell;
    }
    return nullptr;
}

/// Waits until an activity's card has come, with its close button popped up to its full size.
TEST_F(HandBook, ListsEveryEntryAndForgetsWhatWasNewWhenLeft) {
    // These four are unlocked before the marks are cleared and the next three after it, so 4 + 3 =
    // 7 entries are open but just the last three count as new.
    for (const char* title : {"Dressing Room", "Sprained Foot", "Smelly Foot", "Spa"}) handBook().unlock(title);
    handBook().cleanAllHandBookNode();
    for (const char* title : {"Splinter Trouble", "Hover-board Racing", "Wake Up"}) handBook().unlock(title);
    handBook().pushSceneFun(HandBookService::kSceneAfterClosing, place, false);
    launchGameAt(HandBookScene::scene);
    screenshot("handbook");
    tap(anyNodeAt(centerOf(*cellOf("Pharmacy")->findByName("button"))));  // Locked.
    wait(0.5f);  // Time for an activity to begin to open, which it must not.
    EXPECT_FALSE(find<CommonInstructionScene>());

    // Sets, because a cell stays on the page over several strokes and must count once. They are
    // sorted too, which gives the order of the marked titles expected below.
    std::set<std::string> listed, open, marked;
    for (int stroke = 0; stroke < 12; ++stroke) {
        for (HandBookNode* cell : findAll<HandBookNode>()) {
            listed.insert(cell->title());
            if (cell->getEnable()) open.insert(cell->title());
            if (cell->findByName("new")->isVisible()) marked.insert(cell->title());
        }
        drag(anyChildOf(pointOn(find<ScrollView>(), {160, 100})), Vec2(160, 190), 2);
        // A list still gliding would shift under the next stroke.
        waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the list to rest");
    }
    screenshot("handbook-end");
    EXPECT_THAT(listed, SizeIs(14));
    EXPECT_THAT(open, SizeIs(7));
    EXPECT_THAT(marked, ElementsAre("Hover-board Racing", "Splinter Trouble", "Wake Up"));
    EXPECT_EQ(handBook().dirtyHandBookNodeCount(), 3);
    for (const HandBookData& entry : handBook().getAllHandBookData()) EXPECT_TRUE(Sprite::create(entry.introResources));

    tap("closeButton");
    waitUntil([] { return find("place") != nullptr; });
    // Leaving the page is what clears the new marks: the count was still 3 while the page was
    // open.
    EXPECT_EQ(handBook().dirtyHandBookNodeCount(), 0);
    EXPECT_FALSE(progress().isEnterFromHandBook());
}

TEST_F(HandBook, AnActivityCountsForTheDayOnlyWhenItWasNotStartedHere) {
    launchGameAt(Errand::scene);
    // The weak reference turns null once the first errand is destroyed, which tells the restarted
    // errand from the one it replaces.
    const WeakRef<Errand> first = find<Errand>();
    tap("backButton");
    tap("retryButton");
    waitUntil([&] { return !first && find<Errand>(); }, "the errand to start again");
    tap("backButton");
    tap("quitButton");
    waitUntil([] { return find("place") != nullptr; }, "the place");
    // An errand that was quit unlocks nothing; the finished one below raises this count to 1 and
    // advances the day.
    EXPECT_EQ(handBook().dirtyHandBookNodeCount(), 0);

    director().replaceScene(Errand::scene());
    finishErrand();
    EXPECT_TRUE(find("place"));
    EXPECT_EQ(Errand::daysAdvanced, 1);
    EXPECT_EQ(handBook().dirtyHandBookNodeCount(), 1);

    // Makes the Pharmacy card start the errand, so that the same activity is now played from the
    // handbook.
    handBook().pushSceneFun("Pharmacy", Errand::scene, false);
    director().replaceScene(HandBookScene::scene());
    waitFor<HandBookScene>();
    tap(play::handBookRow(cellOf("Pharmacy")->findByName("button")));
    waitUntilSettled("Button_close");
    screenshot("handbook-instruction");
    tap("Button_play");
    finishErrand();
    // Started here, the errand returns to the handbook instead of place, and the day count stays
    // at 1.
    EXPECT_TRUE(find<HandBookScene>());
    EXPECT_EQ(Errand::daysAdvanced, 1);
}

TEST_F(HandBook, ClosesAfterTheLastTapOnCloseAndOpensACardTappedMeanwhile) {
    handBook().unlock("Pharmacy");
    handBook().pushSceneFun(HandBookService::kSceneAfterClosing, place, false);
    launchGameAt(HandBookScene::scene);
    waitUntilSettled("closeButton");
    tap("closeButton");
    wait(0.1f);  // Before the button pops out.
    // Comparing against this count shows that the second tap was taken as a press too, not
    // swallowed.
    const int touches = audio::timesPlayed("sound/touch.mp3");
    tap("closeButton");
    EXPECT_EQ(audio::timesPlayed("sound/touch.mp3"), touches + 1);
    // The time is measured from the second tap, so that tap begins the delay before closing anew.
    EXPECT_NEAR(waitUntil([] { return find("place") != nullptr; }, "the place"), 0.6f, 0.1f);

    director().replaceScene(HandBookScene::scene());
    waitFor<HandBookScene>();
    waitUntilSettled("closeButton");
    tap("closeButton");
    tap(play::handBookRow(cellOf("Pharmacy")->findByName("button")));
    waitUntilSettled("Button_close");
    wait(1);  // The handbook waits beneath the card to close.
    EXPECT_TRUE(find<CommonInstructionScene>());
    tap("Button_close");
    waitUntil([] { return find("place") != nullptr; }, "the place, once the handbook shows again");
}

// Strokes towards the end of the list only, so the page should be freshly opened. An entry whose
// button is already above height 50 costs no stroke, and the loop ends after 20 strokes at the
// latest.
void scrollTo(const std::string& title) {
    const auto isInView = [&] { return cellOf(title) && centerOf(*cellOf(title)->findByName("button")).y > 50; };
    for (int stroke = 0; stroke < 20 && !isInView(); ++stroke) {
        drag(anyChildOf(pointOn(find<ScrollView>(), {160, 100})), Vec2(160, 190), 2);
        waitUntil([] { return !find<ScrollView>()->isScrolling(); }, "the list to rest");
    }
}

// An entry's title is written twice, in the table and in its activity, and nothing else holds the two together.
TEST_F(HandBook, EveryEntryOpensAnActivityOfItsOwn) {
    launchGame();
    std::set<std::string> opened;
    for (const HandBookData& entry : handBook().getAllHandBookData()) {
        SCOPED_TRACE(entry.title);
        handBook().unlock(entry.title);
        // A new page for each entry puts the list back at its start, as scrollTo needs.
        director().replaceScene(HandBookScene::scene());
        waitFor<HandBookScene>();
        scrollTo(entry.title);
        tap(play::handBookRow(cellOf(entry.title)->findByName("button")));
        waitUntilSettled("Button_close");
        screenshot("handbook-card-" + std::to_string(entry.no));
        tap("Button_play");
        waitUntil([] { return !director().isChangingScene() && !find<CommonInstructionScene>(); }, "the activity");
        EXPECT_FALSE(find<HandBookScene>());
        // Collects the class of each activity. Two entries that opened the same class would leave
        // fewer than 14 names in the set.
        opened.insert(nameOf(typeid(*director().runningScene()->children().front())));
    }
    EXPECT_THAT(opened, SizeIs(14));
}

}  // namespace
