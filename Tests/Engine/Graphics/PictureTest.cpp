/*
 * Follows pictures from file to screen: loading, caching, sheets of trimmed frames, animation, and
 * loading ahead of use. The tests write their own pictures into the data folder, mostly a square
 * of four coloured quarters, so a count of one colour tells which part was drawn and how large.
 * Cache tests compare texture pointers: the same pointer means that the file was not loaded again.
 * The last tests feed in cut and damaged files.
 */
#include "Engine/Backend/ImageCodec.h"
#include "Engine/Graphics/Renderer.h"
#include "Tests/Engine/Graphics/Pixels.h"

using namespace engine;
using namespace pixels;

namespace {

using Pictures = driver::EngineTest;

/// One frame, "part": the given quarter of the picture, trimmed out of 30 x 30 units.
std::string sheetWith(const std::string& name, int x, int y) {
    saved(quarters(), name + ".png");
    // All in pixels, two to a unit. A quarter is 20 pixels wide, so x = 20, y = 0 picks the green
    // one, and the source size of 60 gives a sprite of 30 units.
    const ValueMap part{{"x", x},       {"y", y},       {"width", 20},       {"height", 20},
                        {"offsetX", 4}, {"offsetY", 8}, {"sourceWidth", 60}, {"sourceHeight", 60}};
    return saved(ValueMap{{"texture", name + ".png"}, {"frames", ValueMap{{"part", part}}}}, name + ".plist");
}

TEST_F(Pictures, AFileResizesASpriteAndATextureDoesNot) {
    const auto sprite = spriteAt(quarters());
    const std::string wide = saved(Image(100, 10, kRed), "wide.png");
    sprite->setTexture(Texture::load(wide));
    EXPECT_EQ(sprite->contentSize(), Size(20, 20));
    // The new texture is stretched over the old size: 20 units are 40 pixels each way.
    EXPECT_EQ(count(drawn({sprite}), kRed), 40 * 40);

    EXPECT_TRUE(sprite->setTexture(wide));
    EXPECT_EQ(sprite->contentSize(), Size(50, 5));
    EXPECT_EQ(sprite->anchor(), Vec2(0, 0));

    driver::expectError("absent.png");
    EXPECT_FALSE(sprite->setTexture("absent.png"));
    // A failed load leaves the former picture in place.
    EXPECT_EQ(sprite->file(), wide);
}

TEST_F(Pictures, TrimmedFramesKeepTheirPlaceAndALaterSheetReplacesThem) {
    ASSERT_TRUE(SpriteFrame::addSheet(sheetWith("first", 0, 0)));
    const auto first = Sprite::createFromSheet("part");
    EXPECT_EQ(first->contentSize(), Size(30, 30));
    first->setAnchor({0, 0});
    const Image image = drawn({first});
    EXPECT_EQ(count(image, kRed), 400);
    // The offsets count from the upper left, 2 units across and 4 down. The part is 10 units wide
    // and high, so it spans x from 2 to 12 and y from 16 to 26; these two points are its opposite
    // corners.
    EXPECT_EQ(at(image, 2, 16), kRed);
    EXPECT_EQ(at(image, 11.5f, 25.5f), kRed);

    ASSERT_TRUE(SpriteFrame::addSheet(sheetWith("second", 20, 0)));
    // Both sheets call their frame "part", and the name now leads to the later one.
    first->setFrame("part");
    EXPECT_EQ(count(drawn({first}), kGreen), 400);
}

TEST_F(Pictures, DroppingReallyDropsWhatNothingHolds) {
    SpriteFrame::addSheet(sheetWith("sheet", 0, 0));
    auto sprite = Sprite::createFromSheet("part");
    // A weak reference, so that the test itself doesn't keep the page alive.
    const WeakRef<Texture> page = sprite->texture();
    const auto dropUnused = [] {
        // Frames go first, because a frame holds its texture, which would otherwise still count as
        // used.
        SpriteFrame::dropUnused();
        Texture::dropUnused();
    };
    dropUnused();
    EXPECT_EQ(SpriteFrame::find("part"), sprite->frame());
    EXPECT_EQ(Texture::load(page->file()), page.get());

    sprite = nullptr;
    dropUnused();
    EXPECT_EQ(SpriteFrame::find("part"), nullptr);
    EXPECT_FALSE(page);
}

TEST_F(Pictures, PicturesLoadedAheadReachTheDriverOneAFrame) {
    std::vector<std::string> files;
    for (const char* name : {"first.png", "absent.png", "second.png", "third.png"}) {
        files.push_back(std::string(name) == "absent.png" ? name : saved(quarters(), name));
    }
    driver::expectError("absent.png");
    const std::vector<Ref<Texture>> loaded = Texture::loadAhead(files);
    ASSERT_EQ(loaded.size(), 3u);
    // The absent file is left out and the rest move up, so loaded[1] comes from files[2].
    EXPECT_EQ(loaded[1], Texture::load(files[2]));

    const auto uploaded = [&] {
        return std::ranges::count_if(
            loaded, [](const auto& each) { return each->isUploaded() || Renderer::instance().isOnSharedPage(*each); });
    };
    EXPECT_EQ(uploaded(), 0);
    // Done here, since how soon the workers come to it depends on the machine.
    std::vector<Texture*> decoded;
    std::ranges::transform(loaded, std::back_inserter(decoded), &Ref<Texture>::get);
    Texture::decodeAll(decoded);
    for (int frame = 1; frame <= 4; ++frame) {
        driver::step();
        // One more picture for each frame, 1, 2, 3, and then still 3, as there is nothing left to
        // send.
        EXPECT_EQ(uploaded(), std::min(frame, 3));
    }
    const auto sprite = Sprite::create(loaded[2]);
    sprite->setAnchor({0, 0});
    EXPECT_EQ(count(drawn({sprite}), kRed), 400);
}

TEST_F(Pictures, ASmallPictureLoadedAheadIsOnTheSharedPageBeforeItsFirstDraw) {
    const auto rowOf = [](int count) {
        const auto row = Node::create();
        for (int i = 0; i < count; ++i) {
            // 320 pixels are 160 units, so this scale makes each picture 2 units wide. 36 of them
            // take 72 of the 100 units, and each has a texture of its own.
            row->addChild(spriteAt(Image(320, 320, Color(5 * i, 0, 0)), {2.f * i, 0}))->setScale(2.f / 160);
        }
        return row;
    };
    // The page lasts the process. Filled with 36 large pictures and then asked for one more, it starts anew with room.
    drawn({rowOf(36)});
    drawn({rowOf(1)});
    const std::string file = saved(quarters(), "ahead.png");
    const Ref<Texture> small = Texture::loadAhead(std::span(&file, 1)).at(0);
    Texture::decodeAll(std::array{small.get()});
    EXPECT_FALSE(Renderer::instance().isOnSharedPage(*small));
    driver::step();
    EXPECT_TRUE(Renderer::instance().isOnSharedPage(*small));
    // It lives on the shared page and has no upload of its own.
    EXPECT_FALSE(small->isUploaded());

    const auto sprite = Sprite::create(small);
    sprite->setAnchor({0, 0});
    EXPECT_EQ(count(drawn({sprite}), kRed), 400);
}

TEST_F(Pictures, AFileSavedAgainLoadsAnew) {
    const auto before = Texture::load(saved(Image(2, 2, kRed), "screen.png"));
    const auto after = Texture::load(saved(Image(2, 2, kBlue), "screen.png"));
    EXPECT_EQ(before->readPixels().at(0, 0), kRed);
    EXPECT_EQ(after->readPixels().at(0, 0), kBlue);
}

TEST_F(Pictures, APictureThatAnotherWriterReplacesLoadsAnew) {
    const std::string path = driver::dataFolder() + "downloaded.png";
    const auto replace = [&path](Color color) {
        // In a lambda, ASSERT_TRUE leaves the lambda and not the test.
        ASSERT_TRUE(files::write(path, codec::encodePng(Image(2, 2, color))));
    };
    replace(kRed);
    const Ref<Texture> first = Texture::load(path);
    EXPECT_EQ(Texture::load(path), first);

    replace(kBlue);
    const Ref<Texture> second = Texture::load(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->readPixels().at(0, 0), kBlue);
    // The replaced file doesn't change a texture that is already held.
    EXPECT_EQ(first->readPixels().at(0, 0), kRed);
    EXPECT_EQ(Texture::load(path), second);

    files::remove(path);
    driver::expectError("downloaded.png");
    EXPECT_EQ(Texture::load(path), nullptr);
}

TEST_F(Pictures, AnAnimationShowsEachFrameForItsTime) {
    const std::vector files{saved(quarters(), "1.png"), saved(quarters(), "2.png"), saved(quarters(), "3.png")};
    auto* sprite = emptyScene().addChild(Sprite::create());
    sprite->run(act::repeat(act::animateFiles(files, 0.1f), 2));
    std::string shown;
    for (int i = 0; i < 8; ++i) {
        // A picture lasts 6 frames. Starting with 3 puts each look into the middle of one, at
        // frames 3, 9, 15 and so on. Two rounds end at frame 36, so the looks at 39 and 45 find
        // the last picture still there.
        driver::step(i == 0 ? 3 : 6);
        // The character after the folder is the digit of the file name.
        shown += sprite->file()[driver::dataFolder().size()];
    }
    EXPECT_EQ(shown, "12312333");
}

TEST_F(Pictures, ACutPictureIsRefusedInOneLine) {
    for (const std::string name : {"cut.png", "cut.jpg"}) {
        const std::string path = saved(quarters(), name), bytes = files::read(path).value();
        // A PNG ends in a chunk of 12 bytes, so losing 20 reaches into the chunk before it.
        files::write(path, bytes.substr(0, bytes.size() - 20));
        driver::expectError(name);
        EXPECT_EQ(Sprite::create(path), nullptr);
        EXPECT_EQ(driver::timesLogged(name), 1);
    }
}

TEST_F(Pictures, DamagedPicturesAndSheetsAreSurvived) {
    for (const std::string name : {"good.png", "good.jpg"}) {
        driver::forDamagedCopies(saved(quarters(), name), "copy", [](const std::string& path) {
            // Clears what is held under this path, so that the copy itself is decoded.
            Texture::forget(path);
            drawn({Sprite::create(path)});
        });
    }
    driver::forDamagedCopies(sheetWith("sheet", 0, 0), "copy.plist", [](const std::string& path) {
        if (SpriteFrame::addSheet(path)) drawn({Sprite::create(SpriteFrame::find("part"))});
    });
}

}  // namespace
