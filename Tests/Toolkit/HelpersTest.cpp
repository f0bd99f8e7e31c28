// Loading, finding, fitting, sound and the skeleton helpers.
#include "Common/Layers/DisplayUILayer.h"
#include "Tests/Driver/EngineTest.h"
#include "Toolkit/Base/LineCutOut.h"
#include "Toolkit/Base/Utilities.h"
#include "Toolkit/Layers/BaseLayer.h"
#include "Toolkit/Layers/KBAutoRollBackground.h"
#include "Toolkit/Skeleton/KBSkeletonAnimation.h"
#include "Toolkit/Skeleton/SlotFade.h"
#include "Toolkit/Toolkit.h"

using namespace driver;
using namespace engine;
using namespace kb;

namespace {

using HelpersTest = EngineTest;

// Shared by the probes as a log of who was called and in what order. It outlives a test, so it is
// cleared before use.
std::string heard;

// Both names lead to the same method here, which lets the subclass replace one of them and leave
// the other as inherited.
struct Probe : LayoutBacked<Probe, Node> {
    Probe() { answerClicks({{"one", &Probe::one}, {"two", &Probe::one}}); }
    void initWithCSFile() override { heard += name(); }
    void one() { heard += "1"; }
};

struct SubProbe : LayoutBacked<SubProbe, Probe> {
    SubProbe() { answerClicks({{"two", &SubProbe::two}}); }
    // Takes the sender, unlike one(), so both callback shapes are covered. It writes its digit
    // only for a null sender, which shows that the argument is passed on.
    void two(Node* sender) { heard += sender ? "" : "2"; }
};

TEST_F(HelpersTest, HooksRunChildrenFirstAndAClassAddsToItsBasesCallbacks) {
    heard.clear();
    const Ref<SubProbe> root = SubProbe::create();
    root->setName("c");
    root->addChild(Probe::create())->setName("a");
    // The plain node between root and probe has no hook of its own, yet the walk must go through
    // it to reach "b".
    root->addChild(Node::create())->addChild(Probe::create())->setName("b");
    KBCSLoader::initCSFileNodes(root);
    root->onLocateClickCallback("one")(nullptr);
    root->onLocateClickCallback("two")(nullptr);
    // The children "a" and "b" come before their root "c". Then "one" runs the base's callback and
    // adds 1, while "two" runs the subclass's and adds 2; the base's "two" would have added
    // another 1.
    EXPECT_EQ(heard, "abc12");
    EXPECT_FALSE(root->onLocateClickCallback("three"));
}

TEST_F(HelpersTest, WhatALayoutLacksIsLoggedWithItsFile) {
    EXPECT_FALSE(KBCSLoader::createNode("Ccs/StartScene/StartScene.CSB"));
    const auto display = loadLayout<DisplayUILayer>(DisplayUILayer::kLayout, {200, 300});
    // Half of the 200 given as the layout's width, so the button has been placed for the requested
    // size.
    EXPECT_EQ(display->getNextButton()->worldPosition().x, 100);
    // Each error is announced before the call that logs it.
    expectError("DisplayUILayer.csb has no node \"absent\"");
    EXPECT_FALSE(display->find("absent"));
    expectError("is a engine::Button, not a engine::Label");
    EXPECT_FALSE(display->find<Label>("Button_next"));
}

TEST_F(HelpersTest, FitsPinsAndClips) {
    using Mode = KBUIHelper::ContentMode;
    const auto node = Node::create();
    node->setContentSize({100, 50});
    const std::pair<Mode, Vec2> scales[] = {
        {Mode::Stretch, {3, 6}}, {Mode::AspectFit, {3, 3}}, {Mode::AspectFill, {6, 6}}};
    for (const auto& [mode, scale] : scales) {
        // The node is 100 by 50, so filling 300 by 300 takes factors of 3 and 6. Stretch uses each
        // on its own axis, fit the smaller on both and fill the larger on both.
        KBUIHelper::fixNodeWithContentMode(node, Size(300, 300), mode);
        EXPECT_EQ(Vec2(node->scaleX(), node->scaleY()), scale);
    }
    director().setDesignSize({640, 480});
    // The factors are 640 / 160 = 4 and 480 / 240 = 2, and the smaller is taken. The layer is then
    // 320 wide, so its left edge goes to 640 - 320 = 320 to touch the right side.
    Utilities::scaleLayerToRightTop(node, {160, 240});
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->position(), Vec2(320, 0));

    const Rect box(0, 0, 10, 10);
    // The result is the bounding box of the part of the line inside the box. This line enters at
    // (0, 5) and ends at (5, 10), hence 5 by 5.
    EXPECT_EQ(LineCutOut::lineClip(box, {-5, 0}, {5, 10}), Rect(0, 5, 5, 5));
    // An upright line keeps its length but has a box of zero width, which differs from the empty
    // result of a line that misses.
    EXPECT_EQ(LineCutOut::lineClip(box, {5, -5}, {5, 5}), Rect(5, 0, 0, 5));
    EXPECT_EQ(LineCutOut::lineClip(box, {-5, 0}, {-1, 9}), Rect());
}

TEST_F(HelpersTest, ALoopRestsWhileItsSceneIsCoveredAndEndsWithIt) {
    // The sound is a member of the scene, so it is destroyed together with it.
    struct Humming : Scene {
        LoopingSound hum;
    };
    const Scene& root = emptyScene();
    director().pushScene(make<Humming>());
    Humming& humming = waitFor<Humming>();
    humming.hum.start(&humming, "sound/comb.mp3");
    const Ref<Scene> cover = Scene::create();
    director().pushScene(cover);
    waitUntil([&] { return cover->isRunning(); }, "the cover");
    EXPECT_FALSE(audio::isLooping("sound/comb.mp3"));
    director().popScene();
    waitUntil([&] { return humming.isRunning(); }, "the humming scene again");
    EXPECT_TRUE(audio::isLooping("sound/comb.mp3"));
    // The humming scene leaves the stack here, so from now on the root is watched and the
    // reference to humming is no longer used.
    director().popToRootScene();
    waitUntil([&] { return root.isRunning(); }, "the root scene");
    EXPECT_FALSE(audio::isLooping("sound/comb.mp3"));
}

TEST_F(HelpersTest, TheSoundManagerStopsEffectsAfterOneItPlayedAndStartsNothingWhileOff) {
    SoundManager& sounds = *SoundManager::getInstance();
    const auto looping = [](const char* file) { return audio::isLooping(file); };
    audio::playEffect("sound/comb.mp3", true);  // Started elsewhere.
    sounds.playSound("sound/touch.mp3", true);
    sounds.stopCurSound();
    EXPECT_FALSE(looping("sound/comb.mp3")) << "every effect stops, also one started elsewhere";

    sounds.playSound("sound/touch.mp3", true);
    expectError("sound/none.mp3");
    // The failed request still replaces the remembered effect, so the stop that follows has
    // nothing to stop and the touch sound goes on looping.
    sounds.playSound("sound/none.mp3", true);  // The engine plays nothing, and names no effect.
    sounds.stopCurSound();
    EXPECT_TRUE(looping("sound/touch.mp3")) << "the last effect asked for was none";

    sounds.enabled = false;
    sounds.playSound("sound/comb.mp3", true);
    sounds.playButtonSound();
    sounds.playBgSound();
    EXPECT_FALSE(looping("sound/comb.mp3"));
    EXPECT_EQ(audio::timesPlayed("sound/sub_button.mp3"), 0);
    EXPECT_FALSE(audio::isMusicPlaying());
    // Had a refused request been remembered, this stop would end the touch loop. The remembered
    // effect is still the missing one.
    sounds.stopCurSound();
    EXPECT_TRUE(looping("sound/touch.mp3")) << "what it did not play leaves the last effect as it was";
    sounds.enabled = true;
    // This sound becomes the remembered effect, so the next stop has something to act on and ends
    // the touch loop as well.
    sounds.playButtonSound();
    EXPECT_EQ(audio::timesPlayed("sound/sub_button.mp3"), 1);
    sounds.stopCurSound();
    EXPECT_FALSE(looping("sound/touch.mp3"));
}

TEST_F(HelpersTest, TheCoverBlocksOnlyWhileItIsShown) {
    BaseLayer* base = emptyScene().addChild(BaseLayer::create());
    // A name that is already in use gives back its existing layer, even when the number passed
    // with it differs.
    EXPECT_EQ(base->createLayer(1, "menu"), base->createLayer(2, "menu"));
    EXPECT_NE(base->createLayer(1, ""), base->createLayer(1, ""));
    Node* cover = base->openCutTaIn(120);
    press(pointOn(cover, {10, 10}));
    EXPECT_THAT(takersOfTouch(), testing::ElementsAre(cover));
    release();
    // After closing, a touch at the same point finds no taker, so the cover must stop listening as
    // well as disappear.
    base->closeCutTaIn();
    press(anyNodeAt({10, 10}));
    EXPECT_THAT(takersOfTouch(), testing::IsEmpty());
    release();
}

TEST_F(HelpersTest, ASlotFadesAloneAndBackToWhereItWas) {
    const std::string folder = "Images/animation/SceneTransition/";
    auto* curtain = emptyScene().addChild(
        KBSkeletonAnimation::createWithFile(folder + "skeleton.json", folder + "curtain.atlas", 0.5f));
    // Starts below full alpha, so a way back that simply went to 1 would be noticed. Halfway
    // through the one second fade 0.7 has become 0.35, and the other slot stays at 1.
    curtain->setSlotAlpha("left", 0.7f);
    const SpineSlotFadeOut fade = SpineSlotFadeOut::create(1, "left");
    curtain->run(act::sequence(fade, fade.reverse()));
    wait(0.5f);
    EXPECT_NEAR(curtain->slotAlpha("left"), 0.35f, 0.02f);
    EXPECT_EQ(curtain->slotAlpha("rightHalf"), 1);
    // The fade and its reverse take 2 seconds together, and 2.5 have passed after this wait, so
    // the value read is the final one.
    wait(2);
    EXPECT_NEAR(curtain->slotAlpha("left"), 0.7f, 0.001f);

    curtain->setPosition(1000, 0);
    curtain->setScale(2);
    EXPECT_EQ(curtain->getSlotRect("left"), Rect::around({500, 0}, {328, 1420}));
    EXPECT_EQ(curtain->getSlotRect("absent"), Rect());
}

// Asks at compile time whether a fade can be reversed. As the expression depends on a template
// parameter, a type without reverse() gives false instead of a build error.
template <class Fade>
constexpr bool hasAWayBack = requires(const Fade& fade) {
    fade.reverse();
};

TEST_F(HelpersTest, AFadeInOrOutHasAWayBackAndAPlainSlotFadeHasNone) {
    // These are checked when the test is built, so giving the plain fade a reverse() stops the
    // build before any test runs.
    static_assert(!hasAWayBack<SpineSlotFadeTo>);
    static_assert(hasAWayBack<SpineSlotFadeIn> && hasAWayBack<SpineSlotFadeOut>);
    const std::string folder = "Images/animation/SceneTransition/";
    auto* curtain = emptyScene().addChild(
        KBSkeletonAnimation::createWithFile(folder + "skeleton.json", folder + "curtain.atlas", 0.5f));
    curtain->setSlotAlpha("left", 0.2f);
    const SpineSlotFadeIn fade = SpineSlotFadeIn::create(1, "left");
    // The alpha goes from 0.2 to 1, back to 0.2 and then to 0.6, one second each. The way back
    // must recall the alpha from before the fade in, which is known only once that fade starts.
    curtain->run(act::sequence(fade, fade.reverse(), SpineSlotFadeTo::create(1, 0.6f, "left")));
    // The extra hundredth puts each reading just past the end of its step, and the tolerance of
    // 0.02 covers what the next step has changed by then.
    wait(1.01f);
    EXPECT_NEAR(curtain->slotAlpha("left"), 1, 0.02f);
    wait(1);
    EXPECT_NEAR(curtain->slotAlpha("left"), 0.2f, 0.02f);
    wait(1);
    EXPECT_NEAR(curtain->slotAlpha("left"), 0.6f, 0.001f);
}

TEST_F(HelpersTest, RollingTilesStayJoined) {
    Scene& scene = emptyScene();
    Node* first = scene.addChild(Node::create());
    Node* second = scene.addChild(Node::create());
    // Only the first tile gets a size, so its width of 480 sets the distance between the two.
    first->setContentSize({480, 10});
    KBAutoRollBackground::setBackgroundRoll(first, second, 100);
    wait(6);
    // In 6 seconds at 100 units a second the second tile goes from 480 to -120. The first passed
    // -480 on the way and was moved behind the second, so it is now at 360.
    EXPECT_NEAR(second->position().x, -120, 4);
    EXPECT_NEAR(first->position().x, second->position().x + 480, 0.1f);
}

}  // namespace
