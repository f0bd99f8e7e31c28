/*
 * Draws small trees of nodes, reads the picture back and checks single points, counts of pixels or
 * the number of draw calls. Points and sizes of nodes are in units with y running upwards, while
 * count() gives pixels, two to a unit each way: an Image of 8 x 8 covers 4 x 4 units, and 10 x 10
 * units count as 400. The quarters() picture is 20 x 20 units, red and green above, blue and white
 * below. Renderer::drawCalls() is read right after the drawing it is about, before another one
 * changes it.
 */
#include "Engine/Graphics/Renderer.h"
#include "Tests/Engine/Graphics/Pixels.h"

using namespace engine;
using namespace pixels;

namespace {

using Drawing = driver::EngineTest;

TEST_F(Drawing, ASpriteShowsUprightAndFlipsInPlace) {
    auto* sprite = emptyScene().addChild(spriteAt(quarters(), {100, 200}));
    Image screen = takeScreenshot();
    EXPECT_EQ(at(screen, 105, 215), kRed);
    EXPECT_EQ(at(screen, 115, 205), kWhite);
    EXPECT_EQ(at(screen, 121, 205), kBlack);

    sprite->setFlippedX(true);
    EXPECT_EQ(at(takeScreenshot(), 105, 215), kGreen);
    sprite->setFlippedY(true);
    EXPECT_EQ(at(takeScreenshot(), 105, 215), kWhite);
}

TEST_F(Drawing, BlendFactorsRuleColourAndAlphaAlike) {
    // The half-transparent red over blue gives 255 * 128 / 255 = 128 of red and leaves 127 of
    // blue. Over nothing it must come back as full red with alpha 128, not as a darkened red. The
    // last two cases scale the source by the alpha below it, so red shows on white but not on an
    // empty ground.
    const struct {
        Color below, above;
        Blend blend;
        Color result;
    } cases[] = {
        {kBlue, kRed.withAlpha(128), kBlendNormal, {128, 0, 127}},
        {kTransparent, kRed.withAlpha(128), kBlendNormal, kRed.withAlpha(128)},
        {kBlue, kRed, kBlendAdditive, {255, 0, 255}},
        {kBlue, kTransparent, kBlendReplace, kTransparent},
        {kBlue, kRed, kBlendErase, kTransparent},
        {kWhite, kRed, {BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha}, kRed},
        {kTransparent, kRed, {BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha}, kTransparent},
    };
    for (const auto& [below, above, blend, result] : cases) {
        const auto top = spriteAt(Image(8, 8, above));
        top->setBlend(blend);
        EXPECT_THAT(at(drawn({spriteAt(Image(8, 8, below)), top}), 2, 2), IsNear(result));
    }
}

TEST_F(Drawing, TintOpacityAndGrayApply) {
    const auto sprite = spriteAt(Image(8, 8, kWhite));
    sprite->setColor(kGreen);
    sprite->setOpacity(128);
    EXPECT_THAT(at(drawn({ColorLayer::create(kRed), sprite}), 2, 2), IsNear(Color(127, 128, 0)));
    sprite->setGray(true);
    // Green counts for 0.7152 of the brightness, and 0.7152 * 255 is about 182. The opacity set
    // before stays at 128.
    EXPECT_THAT(at(drawn({sprite}), 2, 2), IsNear(Color(182, 182, 182, 128)));
}

TEST_F(Drawing, SpritesOfOneTextureShareADrawCall) {
    Scene& scene = emptyScene();
    const auto texture = Texture::create(quarters());
    // At four corners each these are 80,000 corners, more than a 16-bit index can tell apart. The
    // sprite added last must still show, in the same call.
    for (int i = 0; i < 20000; ++i) scene.addChild(Sprite::create(texture, Rect(0, 0, 1, 1)));
    scene.addChild(Sprite::create(texture))->setPosition(50, 50);
    EXPECT_EQ(at(takeScreenshot(), 45, 55), kRed);
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);
}

TEST_F(Drawing, SmallPicturesShareADrawCallAndDoNotBleedIntoEachOther) {
    const auto red = spriteAt(Image(2, 2, kRed)), green = spriteAt(Image(2, 2, kGreen), {40, 0});
    red->setScale(40);
    green->setScale(40);
    const Image picture = drawn({red, green});
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);
    EXPECT_EQ(count(picture, kRed), 80 * 80);
    EXPECT_EQ(count(picture, kGreen), 80 * 80);
}

TEST_F(Drawing, MoreSmallPicturesThanTheSharedPageHoldsAllShow) {
    constexpr int kPictures = 50;  // The page holds 36 of them.
    const auto lasting = spriteAt(Image(4, 4, kBlue), {0, 10});
    // The page outlives a test, and what earlier ones left on it, too little to be worth freeing, would crowd the first
    // round; a round drawn first and dropped leaves the page as each round leaves it for the next.
    for (int round = -1; round < 3; ++round) {
        const auto row = Node::create();
        for (int i = 0; i < kPictures; ++i) {
            // 320 pixels are 160 units, so the scale makes each picture 2 units wide. They stand
            // side by side, and 2 * i + 1 below is the middle of picture i.
            row->addChild(spriteAt(Image(320, 320, Color(5 * i, 100 * round, 0)), {2.f * i, 0}))->setScale(2.f / 160);
        }
        const Image picture = drawn({row, lasting});
        if (round < 0) continue;
        for (int i = 0; i < kPictures; ++i) EXPECT_EQ(at(picture, 2 * i + 1, 1), Color(5 * i, 100 * round, 0));
        EXPECT_EQ(at(picture, 1, 11), kBlue);
        EXPECT_LT(Renderer::instance().drawCalls(), kPictures / 2);
    }
}

TEST_F(Drawing, ADrawJoinsAnEarlierCallOnlyPastWhatItDoesNotTouch) {
    const auto first = spriteAt(Image(20, 20, kRed)), last = spriteAt(Image(20, 20, kGreen), {50, 50});
    const auto between = ColorLayer::create(kBlue, {20, 20});
    // `last` shares no point with the blue layer, so it can join the call of `first` ahead of it:
    // two calls for three nodes. Once moved to the origin it overlaps the layer and has to be
    // drawn after it.
    EXPECT_EQ(at(drawn({first, between, last}), 5, 5), kBlue);
    EXPECT_EQ(Renderer::instance().drawCalls(), 2);
    last->setPosition(0, 0);
    EXPECT_EQ(at(drawn({first, between, last}), 5, 5), kGreen);
}

TEST_F(Drawing, GlobalZOrderComesBeforeTheTree) {
    const auto root = Node::create();
    // By local order the blue layer, 5 against -1, would cover the red one; the global order alone
    // puts red on top.
    root->addChild(ColorLayer::create(kRed), -1)->setGlobalZOrder(1);
    root->addChild(ColorLayer::create(kBlue), 5);
    EXPECT_EQ(at(drawn({root}), 5, 5), kRed);
}

TEST_F(Drawing, ClipsNestAndEnd) {
    const auto outer = ClippingNode::create({20, 20});
    outer->setPosition(10, 10);
    outer->setScale(2);
    auto* inner = outer->addChild(ClippingNode::create({50, 50}));
    // The outer clip spans 10 to 50 both ways. Its scale of 2 also applies to the inner one, which
    // spans 30 to 130 across and -10 to 90 up. They share 20 x 40 units, or 40 x 80 pixels.
    inner->setPosition(10, -10);
    inner->addChild(ColorLayer::create(kRed));
    // The blue sprite lies outside the outer clip and is drawn after it, so it shows only if the
    // clip has ended.
    const Image image = drawn({outer, spriteAt(Image(8, 8, kBlue), {80, 80})});
    EXPECT_EQ(count(image, kRed), 40 * 80);
    EXPECT_EQ(at(image, 31, 11), kRed);
    EXPECT_EQ(at(image, 82, 82), kBlue);
}

TEST_F(Drawing, PanelsAndScrollViewsClipTheirChildren) {
    const auto panel = Panel::create({20, 30});
    panel->setPosition(10, 10);
    panel->addChild(ColorLayer::create(kRed));
    EXPECT_EQ(count(drawn({panel}), kRed), 180 * 180);
    panel->setClips(true);
    EXPECT_EQ(count(drawn({panel}), kRed), 40 * 60);

    const auto view = ScrollView::create({20, 10});
    view->setPosition(50, 50);
    // The content is twice as high as the view, which starts at its top: the red and green half
    // shows. Inner position 0, 0 lines up the bottom edges and brings up blue and white.
    view->setInnerSize({20, 20});
    view->addChild(spriteAt(quarters()));
    const Image top = drawn({view});
    EXPECT_EQ(count(top, kRed), 400);
    EXPECT_EQ(count(top, kBlue), 0);
    view->setInnerPosition({0, 0});
    const Image bottom = drawn({view});
    EXPECT_EQ(count(bottom, kRed), 0);
    EXPECT_EQ(at(bottom, 55, 55), kBlue);
}

TEST_F(Drawing, ATextureRepeatsTrulyMillionsOfUnitsAlong) {
    // 3,000,000 is a whole number of 20-unit repeats, so a new repeat starts at x = 0 and red
    // spans 0 to 10, 20 to 30 and so on. Floats of that size are 0.25 apart, which is why
    // precision is at stake here.
    const auto strip = spriteAt(quarters(), {-3'000'000, 0});
    strip->setTextureRect({0, 0, 3'200'000, 20});
    const Image image = drawn({strip});
    for (float x : {1, 9, 21, 89}) EXPECT_EQ(at(image, x, 15), kRed) << x;
    for (float x : {11, 19, 99}) EXPECT_EQ(at(image, x, 5), kWhite) << x;
    EXPECT_EQ(at(image, 5, 21), kTransparent);
}

TEST_F(Drawing, NineSliceCornersKeepTheirSize) {
    const auto panel = NineSlice::create(saved(quarters(), "quarters.png"));
    // This leaves borders of 12 on the left, 6 on the right, 2 above and 16 below. The point 11,
    // 11 is inside the bottom left corner piece and 9 units below the picture's top, so it is
    // green only if that corner is not stretched.
    panel->setCenter({12, 2, 2, 2});  // In the green quarter.
    panel->setContentSize({100, 100});
    panel->setPosition(50, 50);
    const Image image = drawn({panel});
    EXPECT_EQ(at(image, 9, 99), kRed);
    EXPECT_EQ(at(image, 9, 9), kBlue);
    EXPECT_EQ(at(image, 11, 11), kGreen);
    EXPECT_EQ(at(image, 99, 9), kWhite);
    EXPECT_EQ(count(image, kTransparent), 0);
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    const auto shown = [](ProgressTimer::Type type, Vec2 rate, float percentage) {
        const auto timer = ProgressTimer::create(spriteAt(quarters()), type);
        timer->setPosition(10, 10);
        timer->setMidpoint({0, 0});
        timer->setBarChangeRate(rate);
        timer->setPercentage(percentage);
        const Image image = drawn({timer});
        return std::array{count(image, kRed), count(image, kGreen), count(image, kBlue), count(image, kWhite)};
    };
    using enum ProgressTimer::Type;
    // A quarter of the width is 5 of 20 units, so red and blue each show 5 x 10 units, or 200
    // pixels. A rate of 0 along an axis leaves that axis at its full length.
    EXPECT_THAT(shown(Bar, {1, 0}, 25), testing::ElementsAre(200, 0, 200, 0));
    EXPECT_THAT(shown(Bar, {0, 1}, 75), testing::ElementsAre(200, 200, 400, 400));
    EXPECT_THAT(shown(Radial, {}, 0), testing::Each(0));
    // Half a turn shows the right half, green and white, although the midpoint is set to a corner.
    // A share above 100 counts as full.
    EXPECT_THAT(shown(Radial, {}, 50), testing::ElementsAre(0, 400, 0, 400));
    EXPECT_THAT(shown(Radial, {}, 140), testing::Each(400));
}

TEST_F(Drawing, ATiltedLayerNarrowsTowardsTheTop) {
    const auto layer = ColorLayer::create(kRed, {100, 100});
    layer->setTilt(-20);
    const Image image = drawn({layer, spriteAt(Image(8, 8, kBlue), {0, 96})});
    EXPECT_EQ(at(image, 1, 45), kRed);
    EXPECT_EQ(at(image, 3, 85), kTransparent);
    EXPECT_EQ(at(image, 50, 85), kRed);
    EXPECT_EQ(at(image, 50, 95), kTransparent);
    // The sprite drawn after the layer stands where it would without a tilt, so the tilt does not
    // carry over to the next node.
    EXPECT_EQ(at(image, 1, 99), kBlue);
}

TEST_F(Drawing, ARenderTextureCapturesEachVisitAtOnceAndKeepsIt) {
    const auto parent = Node::create();
    parent->setPosition(500, 500);
    auto* brush = parent->addChild(spriteAt(Image(8, 8, kWhite)));
    // The size is cut to whole units before it is turned into pixels: 40.9 gives 40 units and 80
    // pixels, not 81.
    const auto canvas = RenderTexture::create({40.9f, 40});
    canvas->begin();
    // The parent's offset of 500 is left out; the brush lands at its own position on the canvas.
    // Each capture must draw at once, because the brush moves and changes colour before the next.
    // The last one comes after end() and still adds to what is there.
    canvas->capture(brush);
    brush->setPosition(10, 0);
    brush->setColor(kRed);
    canvas->capture(brush);
    canvas->end();
    brush->setPosition(0, 30);
    canvas->capture(brush);

    const Image image = canvas->toImage();
    EXPECT_EQ(image.width(), 80);
    EXPECT_EQ(at(image, 2, 2), kWhite);
    EXPECT_EQ(at(image, 12, 2), kRed);
    EXPECT_EQ(at(image, 2, 32), kRed);
    EXPECT_EQ(count(image, kTransparent), 80 * 80 - 3 * 64);
    canvas->clear(kBlue);
    EXPECT_EQ(count(canvas->toImage(), kBlue), 80 * 80);
    canvas->capture(spriteAt(Image(80, 80, kRed)).get(), Rect(10, 5, 5, 10));
    EXPECT_EQ(count(canvas->toImage(), kRed), 10 * 20) << "only inside the area";
}

TEST_F(Drawing, ARenderTextureShowsUprightAndCentredWhileItsRowsRunBottomUp) {
    const auto canvas = RenderTexture::create({20, 20});
    // The sprite is gone after this statement, so the canvas has to hold its pixels and not the
    // node.
    canvas->capture(spriteAt(quarters()).get());
    canvas->setPosition(50, 50);
    EXPECT_EQ(at(drawn({canvas}), 45, 55), kRed);

    // On a loaded picture this area would be the red quarter; here the first rows are the bottom
    // ones, hence blue.
    const auto firstRows = Sprite::create(canvas->texture(), Rect(0, 0, 10, 10));
    EXPECT_EQ(at(drawn({firstRows}), 2, 2), kBlue);
}

TEST_F(Drawing, ARenderTextureSavesUpright) {
    const auto canvas = RenderTexture::create({30, 20});
    canvas->capture(spriteAt(quarters()).get());
    std::string reported;
    canvas->save("shot.jpg", [&](const std::string& path) { reported = path; });
    ASSERT_TRUE(canvas->save("shot.png"));
    // The callback writes to `reported`, which is read only after this step.
    driver::step();

    ASSERT_EQ(reported, driver::dataFolder() + "shot.jpg");
    const Image jpeg = Image::load(reported).value(), png = Image::load(driver::dataFolder() + "shot.png").value();
    EXPECT_THAT(at(jpeg, 3, 17), IsNear(kRed));
    // The canvas is 10 units wider than the sprite, and this point is in the empty part. JPEG has
    // no alpha, so it turns white there, while the PNG keeps it transparent. JPEG is also lossy,
    // hence IsNear.
    EXPECT_THAT(at(jpeg, 28, 10), IsNear(kWhite));
    EXPECT_EQ(at(png, 3, 17), kRed);
    EXPECT_EQ(at(png, 28, 10), kTransparent);

    // shot.png is a file by now, so nothing can be written beneath it. The callback must stay
    // silent then, and the step gives it the chance to be called wrongly.
    driver::expectError("shot.png/under-a-file.png");
    canvas->save("shot.png/under-a-file.png", [](const std::string&) { ADD_FAILURE() << "nothing was saved"; });
    driver::step();
}

}  // namespace
