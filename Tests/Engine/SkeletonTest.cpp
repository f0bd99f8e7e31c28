/*
 * Plays the cat skeleton frame by frame and checks its pose, tracks, listeners, attachments and
 * drawn pixels. The fixture adds a cat at half scale to an empty scene, and note() gives listeners
 * that write what they hear into "heard". Time passes only through step(), so the tests count in
 * frames. The last test feeds damaged copies of both files to the loader.
 */
#include "Engine/Skeleton/Skeleton.h"

#include "Engine/Graphics/Screenshot.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Engine/Showcase.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

constexpr char kJson[] = "Sample/cat.json";
constexpr char kAtlas[] = "Sample/cat.atlas";

class Skeletons : public EngineTest {
protected:
    Skeletons() {
        sample::useFixtures();
        cat = emptyScene().addChild(Skeleton::create(kJson, kAtlas, 0.5f));
    }

    float bodyX() const { return cat->bonePosition("body")->x; }

    // The text is the given name, the track and the number of loops so far, as in "stand 0 2".
    TrackEntry::CompleteListener note(std::string who) {
        return [this, who](int track, int loops) { heard.push_back(format("%s %d %d", who.c_str(), track, loops)); };
    }

    // The point is measured from the bottom, but picture rows count from the top.
    static Color pixelAt(Vec2 point) {
        const Image shot = takeScreenshot(1);
        return shot.at(point.x, shot.height() - point.y);
    }

    // The scene owns the cat; this pointer is only for reaching it.
    Skeleton* cat;
    std::vector<std::string> heard;
};

TEST_F(Skeletons, TheCreationScaleGoesIntoTheData) {
    const auto large = Skeleton::create(kJson, kAtlas, 1);
    EXPECT_EQ(large->scale(), 1);
    EXPECT_EQ(large->slotBounds("arm"), Rect(40, 104, 120, 32));
    // Half of each number at scale 1: 40, 104, 120, 32 become 20, 52, 60, 16, while the node's own
    // scale stays 1.
    EXPECT_EQ(cat->slotBounds("arm"), Rect(20, 52, 60, 16));
    EXPECT_EQ(cat->bounds(), Rect(-32, 0, 112, 132));
    EXPECT_FALSE(cat->slotBounds("hat"));
    EXPECT_FALSE(cat->setAnimation(0, "fly", false));
}

TEST_F(Skeletons, AFinishedTrackHoldsUntilSomethingNewBegins) {
    cat->setAnimation(0, "stand", true);
    cat->setAnimation(1, "walk", false);
    step(40);
    // "walk" has ended on track 1, yet its last pose still covers "stand" on track 0.
    EXPECT_EQ(bodyX(), 100);
    cat->setAnimation(0, "stand", true);
    step();
    EXPECT_EQ(bodyX(), -50);
    cat->clearTracks();
    step();
    // Clearing the tracks does not reset the bones; they stay where they were.
    EXPECT_EQ(bodyX(), -50);
}

TEST_F(Skeletons, QueuedAnimationsFollowAndMix) {
    cat->setMix("walk", "stand", 10 * kFrameSeconds);
    cat->setAnimation(0, "walk", false);
    cat->addAnimation(0, "stand", true)->onComplete = note("stand");
    step(15);
    // Frame 15 is the middle of the ten frames of mixing, halfway between 100 and -50: (100 - 50)
    // / 2 = 25.
    EXPECT_NEAR(bodyX(), 25, 0.01);
    step(55);
    EXPECT_EQ(bodyX(), -50);
    EXPECT_THAT(heard, ElementsAre("stand 0 1", "stand 0 2"));

    cat->addAnimation(0, "walk", false);
    // Frame 70 was the end of a loop of "stand", which takes 30 frames. The queued "walk" waits
    // for the next end, so it is not yet there after 29 frames and comes with the 30th.
    step(29);
    EXPECT_EQ(cat->currentEntry(0)->animation, "stand");
    step();
    EXPECT_EQ(cat->currentEntry(0)->animation, "walk");
}

TEST_F(Skeletons, ListenersMaySetAndClearTracks) {
    cat->setCompleteListener(note("replaced listener"));
    cat->setCompleteListener(note("any"));
    cat->setAnimation(2, "walk", false)->onComplete = note("replaced entry");
    step(9);
    // Replaces the entry before it is complete, so "replaced entry" is never heard.
    TrackEntry* walk = cat->setAnimation(2, "walk", true);
    walk->onEvent = [&](int, const std::string& event) { heard.push_back(event); };
    walk->onComplete = [&](int, int loops) {
        if (loops < 2) return;
        // Clears the very entry whose listener is running and starts another from inside the call.
        // The skeleton's own listener must still hear "any 2 2".
        cat->clearTracks();
        cat->setAnimation(1, "dress", false);
    };
    step(60);
    EXPECT_THAT(heard, ElementsAre("lift", "land", "any 2 1", "lift", "land", "any 2 2", "any 1 1"));
}

TEST_F(Skeletons, AttachmentsAndAlphaLastUnlessKeyed) {
    EXPECT_FALSE(cat->setAttachment("hat", "hats/blue"));
    EXPECT_TRUE(cat->setAttachment("hat", "hats/pink"));
    cat->setSlotAlpha("hat", 0.5f);
    cat->setAnimation(0, "wave", false);
    step(10);
    // "wave" has no keys for the hat, so the values set by hand stay. "dress" has keys for both
    // and overwrites them.
    EXPECT_EQ(cat->attachment("hat"), "hats/pink");
    EXPECT_EQ(cat->slotAlpha("hat"), 0.5f);
    cat->setAnimation(0, "dress", false);
    step(10);
    EXPECT_EQ(cat->attachment("hat"), "hats/green");
    EXPECT_EQ(cat->slotAlpha("hat"), 1);
}

TEST_F(Skeletons, PagesBelongToTheInstanceAndTakeTheNodesLook) {
    Skeleton* twin = cat->parent()->addChild(Skeleton::create(kJson, kAtlas, 0.5f));
    cat->setPosition(60, 0);
    twin->setPosition(220, 0);
    const auto yellow = Texture::load("Sample/yellow.png");
    ASSERT_TRUE(cat->setPageTexture("body", "body.png", yellow));
    EXPECT_EQ(cat->slotBounds("body"), twin->slotBounds("body"));
    // The arm of the cat covers x 60 + 20 = 80 to 140 and y 52 to 68, so this point is on the arm
    // too, but shows the color of the body.
    EXPECT_EQ(pixelAt({85, 60}), Color::hex(0xffd166)) << "the arm lies behind the body";
    EXPECT_EQ(pixelAt({220, 30}), Color::hex(0x8f74e8));

    cat->setColor({255, 0, 0});
    cat->setOpacity(51);
    twin->setGray(true);
    // The red tint leaves only the red of the yellow page, 255, and the opacity makes it 255 * 51
    // / 255 = 51 over black.
    EXPECT_EQ(pixelAt({60, 30}), Color(51, 0, 0));
    const Color gray = pixelAt({220, 30});
    EXPECT_EQ(gray, Color(gray.r, gray.r, gray.r));
}

TEST_F(Skeletons, DamagedFilesAreSurvived) {
    const auto play = [](const Ref<Skeleton>& skeleton) {
        // A damaged file may be refused altogether, which is a proper outcome.
        if (!skeleton) return;
        emptyScene().addChild(skeleton);
        for (const char* animation : {"wave", "walk", "dress"}) skeleton->addAnimation(0, animation, true);
        step(70);
        skeleton->bounds();
    };
    forDamagedCopies(kJson, "damaged.json", [&](const std::string& path) { play(Skeleton::create(path, kAtlas)); });
    forDamagedCopies(kAtlas, "damaged.atlas", [&](const std::string& path) { play(Skeleton::create(kJson, path)); });
    // Makes sure that the damage was really noticed in many copies and that the test did not pass
    // on harmless ones.
    EXPECT_GT(timesLogged("damaged.json"), 20);
    EXPECT_GT(timesLogged("damaged.atlas"), 20);
}

}  // namespace
