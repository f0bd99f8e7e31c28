/*
 * Loads the sample layouts in binary and JSON form and checks what they become: positions, pixels,
 * touches, animation and log lines. A test usually shows a file in an emptied scene, looks nodes
 * up by name, and steps frames where something moves. After a size is changed by hand,
 * layout::arrange has to run before positions are read. The last tests load damaged copies, and
 * give some of them a fresh checksum so that the damage gets past that check.
 */
#include <zlib.h>

#include "Engine/Graphics/Screenshot.h"
#include "Engine/Widgets/ListView.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Engine/Showcase.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

constexpr Color kInk = Color::hex(0x432f55);

class Layouts : public EngineTest {
protected:
    // Runs before each test's body, so the layouts can be loaded there and their nodes cast to the
    // sample's own types.
    Layouts() {
        sample::useFixtures();
        sample::registerReaders();
    }

    // The scene owns the node; the pointer is good until the scene is emptied or the node removed.
    static Node* show(const std::string& file) { return emptyScene().addChild(layout::load(file)); }

    static int countPixels(const Image& shot, const Rect& box, Color color) {
        int count = 0;
        for (int row = 0; row < shot.height(); ++row) {
            for (int column = 0; column < shot.width(); ++column) {
                // Rows count down from the top in pixels, while boxes are in units with y going
                // up. Row 0 therefore lies at the full height.
                const Vec2 point = Vec2(column, shot.height() - row) / kContentScale;
                count += box.contains(point) && shot.at(column, row) == color;
            }
        }
        return count;
    }
};

TEST_F(Layouts, TheShowcaseDrawsAndAnswersInBothForms) {
    for (const char* file : {"Sample/Showcase.csb", "Sample/Showcase.json"}) {
        SCOPED_TRACE(file);
        auto* root = dynamic_cast<sample::Showcase*>(show(file));
        ASSERT_TRUE(root);
        const auto timeline = Timeline::load(file);
        // The timeline is tied to the root before it plays. At the start of "enter" the badge is
        // still off the screen.
        timeline->runOn(root);
        timeline->play("enter");
        EXPECT_FALSE(isOnScreen("badge"));
        step(80);
        screenshot("showcase");

        const Image shot = takeScreenshot();
        const auto around = [](const char* name, Vec2 offset) {
            // A box of 20 x 10 units holds about 40 * 20 = 800 pixels, so more than 700 means that
            // it is nearly filled. The sparks are held to a lower number.
            return Rect::around(node(name).worldPosition() + offset, {20, 10});
        };
        EXPECT_GT(countPixels(shot, around("tile2", {}), Color::hex(0x52c79b)), 700);
        EXPECT_GT(countPixels(shot, around("cat", {0, 30}), Color::hex(0x8f74e8)), 700);
        EXPECT_GT(countPixels(shot, around("cat", {55, 60}), Color::hex(0xff9f43)), 700);
        EXPECT_GT(countPixels(shot, around("sparks", {}), Color::hex(0xffd166)), 100);
        for (const char* text : {"english", "chinese"}) {
            EXPECT_GT(countPixels(shot, node(text).worldBoundingBox(), kInk), 1000) << text;
            EXPECT_GT(countPixels(shot, node(text).worldBoundingBox(), kWhite), 1000) << text;
        }

        tap("playButton");
        tap("badgeButton");
        EXPECT_EQ(root->plays, 1);
        EXPECT_THAT(node<sample::Badge>("badge").pokes, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    }
}

TEST_F(Layouts, AClickListenerReplacesTheOneThatTheLayoutBound) {
    auto* root = dynamic_cast<sample::Showcase*>(show("Sample/Showcase.csb"));
    int mine = 0;
    node<Button>("playButton").setOnClick([&] { ++mine; });
    tap("playButton");
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(root->plays, 0);
}

TEST_F(Layouts, BackdropsStagesAndEdgesFollowTheRoot) {
    Node* root = show("Sample/Showcase.csb");
    // The heights lie on both sides of the limits: the stage stays 568 high and centred even in a
    // lower root, and the background keeps scale 1 up to 694. At 800 it grows to 800 / 694, about
    // 1.15.
    for (const float height : {480, 693, 0, 800}) {
        root->setContentSize({320, height});
        layout::arrange(root);
        EXPECT_EQ(node("stage").worldBoundingBox(), Rect::around({160, height / 2}, {320, 568}));
        EXPECT_EQ(node("english").position(), Vec2(96, height - 50));
        EXPECT_EQ(node("playButton").position(), Vec2(270, 50));
        EXPECT_FLOAT_EQ(node("bg").scale(), std::max(1.f, height / 694));
    }
}

TEST_F(Layouts, BarsAndViewsLayOutTheirChildren) {
    show("Sample/Views.csb");
    EXPECT_EQ(node("coin").worldPosition(), Vec2(290, windowSize().height - 30));
    node("bar").setContentSize({320, 50});
    layout::arrange(&node("bar"));
    // A bar height of 50 pushes the coin down by as much, from 30 to 80 below the top.
    EXPECT_EQ(node("coin").worldPosition(), Vec2(290, windowSize().height - 80));

    // Pages stand side by side, 280 wide: the third starts at 2 * 280 = 560, and three make 840.
    EXPECT_EQ(node("page3").boundingBox(), Rect(560, 0, 280, 100));
    EXPECT_EQ(node<PageView>("pages").innerSize(), Size(840, 100));
    EXPECT_EQ(node("first").worldPosition(), Vec2(160, 130));
}

TEST_F(Layouts, AListStacksItsRowsBitmapTextShowsAndANestedFileLoops) {
    show("Sample/Shelf.csb");
    // Three rows of 40 with two gaps of 10 make 140. From row to row it is 50 down, hence 110 and
    // 10 for the first and the third.
    EXPECT_EQ(node<ListView>("list").innerSize(), Size(100, 140));
    EXPECT_EQ(node("row1").worldBoundingBox(), Rect(50, 110, 100, 40));
    EXPECT_EQ(node("row3").worldBoundingBox(), Rect(50, 10, 100, 40));
    EXPECT_GT(countPixels(takeScreenshot(), node("score").worldBoundingBox(), Color::hex(0x52c79b)), 300);
    // No timeline is started here; the nested file moves its node by itself.
    step(23);
    EXPECT_FLOAT_EQ(node("a").position().x, 30);
}

TEST_F(Layouts, MissingAndSelfHoldingFilesAreLogged) {
    expectError("Sample/None.csb");
    EXPECT_FALSE(layout::load("Sample/None.csb"));
    EXPECT_EQ(timesLogged("Sample/None.csb"), 1);
    expectError("Sample/Ouroboros.csb holds itself");
    // The node that would hold the file again is kept, but without children, which ends the
    // recursion.
    EXPECT_EQ(show("Sample/Ouroboros.csb")->childByName("tail")->childCount(), 0);
}

TEST_F(Layouts, ThePicturesOfAFileAndOfTheFilesInItAreLoadedAheadAndHeld) {
    const layout::Pictures pictures = layout::loadPictures("Sample/Showcase.csb");
    // From here `pictures` has to keep the textures loaded. If it didn't, the load below would
    // give a different pointer.
    SpriteFrame::dropUnused();
    Texture::dropUnused();
    for (const char* name : {"/sky.png", "/play.png", "/card.png", "/pink.png", "/green.png", "/yellow.png"}) {
        // The slash makes the whole file name match, so "/play.png" doesn't accept "replay.png".
        const auto shows = [&](const Ref<SpriteFrame>& frame) { return frame->texture()->file().ends_with(name); };
        const auto found = std::ranges::find_if(pictures.frames, shows);
        ASSERT_NE(found, pictures.frames.end()) << name;
        EXPECT_EQ(Texture::load((*found)->texture()->file()), (*found)->texture()) << name;
    }
    EXPECT_EQ(layout::loadPictures("Sample/Shelf.csb").fonts.size(), 1u);
    EXPECT_TRUE(layout::loadPictures("Sample/Ouroboros.csb").frames.empty());
}

TEST_F(Layouts, ADamagedBinaryGivesNullAndOneLine) {
    int copies = 0;
    forDamagedCopies("Sample/Showcase.csb", "damaged.csb", [&](const std::string& path) {
        EXPECT_FALSE(layout::load(path));
        // The log adds up over the copies, so the total must grow by exactly one with each.
        EXPECT_EQ(timesLogged("damaged.csb"), ++copies);
    });
}

TEST_F(Layouts, DamageThatNoChecksumCatchesIsSurvived) {
    const auto play = [](const std::string& path) {
        const auto root = layout::load(path);
        if (!root) return;
        const auto timeline = Timeline::load(path);
        timeline->runOn(emptyScene().addChild(root));
        // Loops over 20 frames and steps 30, so that playback also passes the jump back to the
        // start.
        timeline->playFrames(0, 20, true);
        step(30);
    };
    const auto reseal = [&](const std::string& path) {
        std::string bytes = *files::read(path);
        // Takes off the old checksum, the last 4 bytes. The max keeps the unsigned subtraction
        // from wrapping: a file of 3 bytes gives 4 - 4 = 0.
        bytes.resize(std::max<size_t>(bytes.size(), 4) - 4);
        const uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
        files::write(path, bytes.append(reinterpret_cast<const char*>(&checksum), 4));
        play(path);
    };
    forDamagedCopies("Sample/Showcase.json", "damaged.json", play);
    for (const char* file : {"Sample/Showcase.csb", "Sample/Moves.csb", "Sample/Views.csb"}) {
        forDamagedCopies(file, "damaged.csb", reseal);
    }
}

}  // namespace
