// The driver's finger against made-up screens: it presses only what a child sees, and waits for what covers it.
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Particles.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Transition.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/TileMap/TileMap.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Panel.h"
#include "Engine/Widgets/ScrollView.h"
#include "Tests/Driver/EngineTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Driver/Sight.h"
#include "Tests/Engine/Graphics/Pixels.h"
#include "Tests/Engine/Showcase.h"
#include "Toolkit/Tools/GameTool.h"

using namespace engine;
using namespace driver;
using testing::HasSubstr;

namespace {

// Most rows put the node under test here, and the failures that quote (160, 200) depend on it.
constexpr Vec2 kMiddle{160, 200};
// Far enough from the middle that a tool 60 units wide lying here does not touch what lies there.
constexpr Vec2 kAside{80, 300};

// One case: build lays out the screen, act is what the driver then does, and the last two fields
// say how that must end. Leaving out heard means that the game must have heard nothing.
struct Row {
    const char* screen;
    std::function<void(Scene&)> build;
    std::function<void()> act;
    /// What the failure says; empty where the act succeeds.
    const char* failure;
    /// What the game heard by the end.
    std::vector<std::string> heard;
};

class Finger : public EngineTest {
protected:
    /// Builds the row's screen, acts on it, and checks how that failed, if at all, and what the game heard.
    void play(const Row& row) {
        // Names the row in a failed check, as all rows of a test share the same lines below.
        SCOPED_TRACE(row.screen);
        // The rows of a test run on one fixture, so what the row before heard would otherwise
        // count here.
        heard.clear();
        row.build(sceneWithBackdrop());
        step();
        std::string failure;
        try {
            // The driver reports a failure by throwing std::runtime_error, whose text the row
            // compares. An exception of another type is not caught here and fails the whole test.
            row.act();
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
        // An act that threw may have left the finger down. Letting go before heard is compared
        // counts what the lift causes, and keeps the press out of the next row.
        release();
        // A success needs its own exact check, because HasSubstr with an empty text would match
        // any failure.
        if (*row.failure) {
            EXPECT_THAT(failure, HasSubstr(row.failure));
        } else {
            EXPECT_EQ(failure, "");
        }
        // Compares order and number too, so a click heard twice fails as surely as one never
        // heard.
        EXPECT_EQ(heard, row.heard);
    }

    Button* button(Node& parent, const std::string& name, Vec2 position = kMiddle) {
        Button* widget = parent.addChild(Button::create());
        widget->setName(name);
        widget->setContentSize({40, 40});
        widget->setPosition(position);
        // The name is captured by value, since the callback outlives the caller's string.
        widget->setOnClick([this, name](Widget*) { heard.push_back(name); });
        return widget;
    }

    /// A picture 60 units wide, opaque on its left half and clear on its right, with no listener.
    static Sprite* picture(Node& parent, const std::string& name, Vec2 position = kMiddle) {
        // At two pixels to a unit this is 60 by 30 units. Centred on x = 160 it is opaque from 130
        // to 160; moved by +10 it is opaque from 140 to 170 and covers the middle, and moved by
        // -20 its clear half, 140 to 170, lies there instead.
        Image image(120, 60, kWhite);
        for (int row = 0; row < image.height(); ++row) {
            for (int column = image.width() / 2; column < image.width(); ++column) image.at(column, row) = kTransparent;
        }
        Sprite* sprite = parent.addChild(Sprite::create(Texture::create(std::move(image))));
        sprite->setName(name);
        sprite->setPosition(position);
        return sprite;
    }

    /// A window-wide layer that keeps every touch and dims what lies below, as a pop-up does.
    static Layer* popUp(Node& parent) {
        struct PopUp : Layer {
            // Taking every touch is what blocks the button below. The dimming does not hide it:
            // alpha 100 lets 155 of 255 through, about 61%.
            bool onTouchBegan(const Touch&) override { return true; }
        };
        Layer* layer = parent.addChild(make<PopUp>());
        layer->setName("popUp");
        layer->setTouchEnabled(true);
        layer->addChild(ColorLayer::create(kBlack.withAlpha(100)));
        return layer;
    }

    /// A panel 100 units wide with an opaque background and no listener, as a dialog's frame is.
    static Panel* panel(Node& parent, const std::string& name, Vec2 position = kMiddle) {
        Panel* frame = parent.addChild(Panel::create({100, 100}));
        frame->setName(name);
        // With the anchor in its middle the frame spans 110 to 210 across and 150 to 250 up, so it
        // covers a button of 40 units on all sides.
        frame->setAnchor({0.5f, 0.5f});
        frame->setPosition(position);
        frame->setBackgroundColor(kBlack);
        return frame;
    }

    /// A window-wide layer that dims what lies below and listens to nothing.
    static ColorLayer* veil(Node& parent, const std::string& name) {
        // One veil lets 155/255, or 0.61, through, which is still seen. Two let 0.61 * 0.61 = 0.37
        // through, less than the half or so that kHidingOpacity asks for, and the failure then
        // quotes 37%.
        ColorLayer* layer = parent.addChild(ColorLayer::create(kBlack.withAlpha(100)));
        layer->setName(name);
        return layer;
    }

    /// A picture that follows the finger that picked it up.
    Sprite* tool(Node& parent, Vec2 position = kAside) {
        Sprite* sprite = picture(parent, "tool", position);
        // It answers only where the picture lies, and moves by the finger's steps instead of
        // jumping to it, so the finger keeps its hold at the point where it pressed. The closures
        // hold the sprite by a plain pointer, which is enough as the listener is the sprite's own.
        sprite->addTouchListener(
            {.began = [sprite](const Touch& touch) { return sprite->containsWorldPoint(touch.location); },
             .moved = [sprite](const Touch& touch) { sprite->setPosition(sprite->position() + touch.delta()); },
             .ended = [this](const Touch&) { heard.push_back("dropped"); },
             .swallows = true});
        return sprite;
    }

    /// A page of the window's size with one button in its middle.
    Button* page(Scene& scene) {
        // The page has no listener of its own, so a press on its middle goes to the button inside
        // it. The rows differ in whether the caller allowed for that.
        Node* page = scene.addChild(Node::create());
        page->setName("page");
        page->setContentSize(windowSize());
        return button(*page, "room", windowSize().center());
    }

    /// A window-wide listener that draws nothing and keeps every touch, as a game's layer that blocks input does.
    Node* cover(Node& parent) {
        Node* node = parent.addChild(Node::create());
        node->setName("cover");
        // The counts belong to the fixture, so a cover starts them afresh or it would inherit
        // those of an earlier row.
        coverHeard = {};
        // The comma counts the press and then returns true, which claims the touch. With no size
        // and no picture, the cover can be noticed only by asking who listens.
        node->addTouchListener({.began = [this](const Touch&) { return ++coverHeard.began, true; },
                                .ended = [this](const Touch&) { ++coverHeard.ended; },
                                .cancelled = [this](const Touch&) { ++coverHeard.cancelled; },
                                .swallows = true});
        return node;
    }

    /// Lifts the cover after a time, and notes whether each press that went into it ended there, as a child's tap.
    void liftLater(Node& cover) {
        later(cover, [this, &cover] {
            // A press that is still down when the cover lifts has begun but not ended, so 1
            // against 0 counts as taken back. With no press at all the answer is the same, which
            // makes a driver that merely waits for the cover fail the row.
            const bool tapped = coverHeard.began > 0 && coverHeard.ended == coverHeard.began;
            heard.push_back(tapped && coverHeard.cancelled == 0 ? "cover tapped" : "cover took a press back");
            // Comes last, after the verdict is noted, because removing the node may end a touch on
            // it or free the closure that is running.
            cover.removeFromParent();
        });
    }

    /// A guide's tap on the middle that the game stops showing once its button is clicked.
    void guideTo(Scene& scene, Button& button) {
        auto* guide = scene.addChild(make<GameClickGuideLayer>(kMiddle));
        guide->show();
        // Takes the place of the callback that button() set, so it has to note the name itself.
        // Hiding the guide is the sign that the game has done what was asked.
        button.setOnClick([this, guide](Widget* clicked) {
            heard.push_back(clicked->name());
            guide->hide();
        });
    }

    /// A box on the middle that a tool is taken from: the tool's own picture lies in it, transparent until picked up.
    static void holder(Node& parent, int boxOpacity = 255) {
        // The box is what a child sees in place of the transparent tool. At opacity 0 nothing
        // stands in for the tool, and following the guide must fail.
        Sprite* box = parent.addChild(Sprite::create(Texture::create(Image(80, 80, kWhite))));
        box->setName("box"), box->setPosition(kMiddle), box->setOpacity(boxOpacity);
        Sprite* tissue = box->addChild(Sprite::create(Texture::create(Image(80, 80, kWhite))));
        // Anchored at its corner, the tissue lies exactly over the box, which has the same size.
        // It is faint by its own opacity, not by the box's.
        tissue->setName("tissue"), tissue->setAnchor({0, 0}), tissue->setOpacity(0), tissue->setCascadesOpacity(true);
        kb::MovableGameTool::createWithBaseNode(tissue);
    }

    /// The sample cat, its body over the middle.
    static void skeleton(Node& parent) {
        // Comes first, since the sample's files are named by paths that the fixtures provide.
        sample::useFixtures();
        Skeleton* cat = parent.addChild(Skeleton::create("Sample/cat.json", "Sample/cat.atlas"));
        cat->setName("cat");
        cat->setPosition(kMiddle - Vec2(0, 40));
    }

    /// Still white squares heaped on the middle.
    static void particles(Node& parent) {
        // Written before the recipe is loaded, which looks for the texture by this name.
        pixels::saved(Image(4, 4, kWhite), "dot.png");
        // Speed 0 keeps the squares where they are born, a life of 100 outlasts the row, and equal
        // start and end sizes keep them from shrinking, so the middle stays covered once the first
        // are out.
        const ValueMap recipe{{"texture", "dot.png"}, {"maxParticles", 20}, {"life", 100},       {"speed", 0},
                              {"startSize", 80},      {"endSize", 80},      {"emissionRate", 60}};
        Particles* snow = parent.addChild(Particles::create(pixels::saved(recipe, "snow.plist")));
        snow->setName("snow");
        snow->setPosition(kMiddle);
    }

    /// A map of one opaque tile layer, "floor", about the middle.
    static void tileMap(Node& parent) {
        pixels::saved(Image(20, 20, kWhite), "tile.png");
        // Five by five tiles of 20 pixels, all with the number 1. Numbers in a tile map start at
        // the set's firstgid, so 1 is the set's first tile, while 0 would leave a gap. The image
        // is named relative to the map, so both go into the same folder.
        files::write(dataFolder() + "room.tmx", R"(<map width="5" height="5" tilewidth="20" tileheight="20">
  <tileset firstgid="1" tilewidth="20" tileheight="20"><image source="tile.png"/></tileset>
  <layer name="floor"><data encoding="csv">1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1</data></layer>
</map>)");
        Node* map = parent.addChild(TileMap::create(dataFolder() + "room.tmx"));
        // The map is placed by its lower left corner, so half its size is taken off to centre it.
        map->setPosition(kMiddle - Vec2(map->contentSize().width, map->contentSize().height) / 2);
    }

    /// An opaque square of that side with no listener.
    static Sprite* square(Node& parent, const std::string& name, Vec2 position, float side = 40) {
        Sprite* sprite = parent.addChild(Sprite::create(Texture::create(Image(4, 4, kWhite))));
        sprite->setName(name);
        // Scaling by the content's own width makes the side come out in the parent's units,
        // however many pixels make up a unit. Inside a scaled parent it is scaled once more.
        sprite->setScale(side / sprite->contentSize().width);
        sprite->setPosition(position);
        return sprite;
    }

    /// A window-wide listener that takes every touch on its field, as a game's layer does, over which a picture is
    /// drawn at the middle.
    Layer* game(Node& parent) {
        Layer* field = parent.addChild(Layer::create());
        field->setName("game");
        // The listener sits on the layer while the picture has none, so a tap aimed at the picture
        // is heard by "game". It does not swallow touches.
        field->addTouchListener(
            {.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { heard.push_back("game"); }});
        square(*field, "odd", kMiddle);
        return field;
    }

    /// A cover that lifts only once a touch that went into it is taken back, which a child's tap never is.
    void curtain(Node& parent) {
        Node* node = parent.addChild(Node::create());
        node->setName("curtain");
        node->addTouchListener({.began = [](const Touch&) { return true; },
                                .cancelled = [node](const Touch&) { node->removeFromParent(); },
                                .swallows = true});
    }

    /// Does the change every frame.
    static void everyFrame(Node& node, const std::function<void()>& change) {
        // A default Timing runs the change each frame for as long as the node is scheduled.
        node.schedule("every frame", Timing{}, [change](float) { change(); });
    }

    static void later(Node& node, const std::function<void()>& change) {
        // One second on, which is longer than the glance of half a second that some rows allow and
        // within what the driver waits by default.
        node.scheduleOnce("later", 1, [change](float) { change(); });
    }

    // What listeners and acts note, in the order in which it happened; play() empties it before a
    // row and compares it after.
    std::vector<std::string> heard;
    /// What the cover's listener heard.
    struct {
        // Equal began and ended with no cancelled means that the presses on the cover were whole
        // taps.
        int began = 0;
        int ended = 0;
        int cancelled = 0;
    } coverHeard;
};

// Rows that expect a failure quote the driver's words for the reason, since a press refused for a
// wrong reason would be as misleading as one let through. Rows with a name in heard show that the
// press reached the game.
TEST_F(Finger, PressesOnlyWhatAChildSeesAndWaitsForWhatCoversIt) {
    const Row rows[] = {
        {"a button at opacity 0", [&](Scene& s) { button(s, "ghost")->setOpacity(0); }, [] { tap("ghost"); },
         "\"ghost\" is too faint to be seen, at opacity 0"},
        {"a button scaled to a speck", [&](Scene& s) { button(s, "dot")->setScale(0.01f); }, [] { tap("dot"); },
         "\"dot\" is a speck"},
        {"a button that fades in",
         [&](Scene& s) {
             Button* late = button(s, "late");
             // Starts unseen. An even fade of one second passes kSeenOpacity, 40 of 255, after
             // about 0.16 s, and the finger has to wait for that instead of giving up at once.
             late->setOpacity(0);
             late->run(act::fadeIn(1));
         },
         [] { tap("late"); },
         "",
         {"late"}},
        {"a button that slides from under the finger",
         [&](Scene& s) { button(s, "going")->run(act::moveTo(0.1f, kMiddle + Vec2(200, 0))); }, [] { tap("going"); },
         "\"going\" was tapped, but \"going\", a engine::Button moved from under the finger before it lifted"},
        {"a button that has slid in",
         [&](Scene& s) { button(s, "come", kAside)->run(act::moveTo(0.1f, kMiddle)); },
         [] { waitUntilStill("come"), tap("come"); },
         "",
         {"come"}},
        {"an opaque picture over a button",
         [&](Scene& s) { button(s, "play"), picture(s, "sticker", kMiddle + Vec2(10, 0)); }, [] { tap("play"); },
         "\"play\" is hidden under \"sticker\", a engine::Sprite"},
        {"the clear half of a picture over a button",
         [&](Scene& s) { button(s, "play"), picture(s, "sticker", kMiddle - Vec2(20, 0)); },
         [] { tap("play"); },
         "",
         {"play"}},
        {"an opaque panel over a button", [&](Scene& s) { button(s, "play"), panel(s, "frame"); }, [] { tap("play"); },
         "\"play\" is hidden under \"frame\", a engine::Panel"},
        {"a render texture filled black over a button",
         [&](Scene& s) {
             button(s, "play");
             RenderTexture* board = s.addChild(RenderTexture::create({100, 100}));
             // What hides the button is the texture's content: clearing it to opaque black fills
             // its 100 units around the middle.
             board->setName("board"), board->setPosition(kMiddle), board->clear(kBlack);
         },
         [] { tap("play"); }, "\"play\" is hidden under \"board\", a engine::RenderTexture"},
        {"a large letter over a button",
         [&](Scene& s) {
             button(s, "play");
             // A letter this large has a stroke wide enough to cover the middle, so the row tests
             // the ink of a label.
             Label* letter = s.addChild(Label::create("I", "ArialMT", 400));
             letter->setName("letter"), letter->setPosition(kMiddle);
         },
         [] { tap("play"); }, "\"play\" is hidden under \"letter\", a engine::Label"},
        {"two veils over a button", [&](Scene& s) { button(s, "play"), veil(s, "dusk"), veil(s, "night"); },
         [] { tap("play"); },
         "\"play\" is hidden under \"night\", a engine::ColorLayer and \"dusk\", a engine::ColorLayer, which "
         "together let through 37% of its light"},
        {"one veil over a button",
         [&](Scene& s) { button(s, "play"), veil(s, "dusk"); },
         [] { tap("play"); },
         "",
         {"play"}},
        {"a button under a listener cover that lifts",
         [&](Scene& s) { button(s, "play"), liftLater(*cover(s)); },
         [] { tap("play"); },
         "",
         {"cover tapped", "play"}},
        {"a button under a listener cover that comes later at a higher z-order and stays",
         [&](Scene& s) {
             // Added before the button, so in tree order the cover on it lies below. Only its
             // global z-order of 1 brings it in front.
             Node* back = s.addChild(Node::create());
             Button* play = button(s, "play");
             play->setVisible(false);
             // The button shows and the cover arrives in the same frame, so the finger, which was
             // waiting for the button, meets a cover that was not there when it began.
             later(s, [this, back, play] { play->setVisible(true), cover(*back)->setGlobalZOrder(1); });
         },
         [] { tap("play"); }, "\"play\" was pressed, but the touch went to \"cover\", a engine::Node"},
        {"a drag of a tool under a listener cover that lifts",
         [&](Scene& s) { tool(s), picture(s, "bin"), liftLater(*cover(s)); },
         [] { drag("tool", "bin"); },
         "",
         {"cover tapped", "dropped"}},
        {"a button under a skeleton", [&](Scene& s) { button(s, "play"), skeleton(s); }, [] { tap("play"); },
         "\"play\" is hidden under \"cat\", a engine::Skeleton"},
        {"a button under particles", [&](Scene& s) { button(s, "play"), particles(s); }, [] { tap("play"); },
         "\"play\" is hidden under \"snow\", a engine::Particles"},
        {"a button under a tile map", [&](Scene& s) { button(s, "play"), tileMap(s); }, [] { tap("play"); },
         "\"play\" is hidden under \"floor\", a engine::TileLayer"},
        {"a pop-up's layer over a button", [&](Scene& s) { button(s, "play"), popUp(s); }, [] { tap("play"); },
         "\"play\" lies under \"popUp\""},
        {"a pop-up that goes",
         [&](Scene& s) { button(s, "play"), later(s, [layer = popUp(s)] { layer->removeFromParent(); }); },
         [] { tap("play"); },
         "",
         {"play"}},
        {"a drag onto a hidden goal", [&](Scene& s) { tool(s), picture(s, "bin")->setVisible(false); },
         [] { drag("tool", "bin"); }, "the goal \"bin\" is hidden"},
        {"a drag onto a covered goal",
         [&](Scene& s) { tool(s), picture(s, "bin"), picture(s, "lid", kMiddle + Vec2(10, 0)); },
         [] { drag("tool", "bin"); }, "the goal \"bin\" is hidden under \"lid\""},
        {"a drag onto a goal under an opaque panel", [&](Scene& s) { tool(s), picture(s, "bin"), panel(s, "frame"); },
         [] { drag("tool", "bin"); }, "the goal \"bin\" is hidden under \"frame\", a engine::Panel"},
        {"a drag onto a goal that is gone",
         [&](Scene& s) { tool(s), later(s, [bin = picture(s, "bin")] { bin->removeFromParent(); }); },
         [] { drag("tool", "bin", 0.1f); }, "the goal \"bin\" is gone"},
        {"a drag onto a goal that is uncovered",
         [&](Scene& s) {
             // The picture is made at once, while the closure's capture is set up; only the hiding
             // waits a second. The lid's opaque half, 140 to 170, therefore covers the goal from
             // the start.
             tool(s), picture(s, "bin"),
                 later(s, [lid = picture(s, "lid", kMiddle + Vec2(10, 0))] { lid->setVisible(false); });
         },
         [] { drag("tool", "bin"); },
         "",
         {"dropped"}},
        {"a page whose button takes the press", [&](Scene& s) { page(s); }, [] { tap("page"); },
         "\"page\" was pressed, but the touch went to \"room\", a engine::Button"},
        {"a page that says which button takes it",
         [&](Scene& s) { page(s); },
         [] { tap(Target("page").takenBy("room")); },
         "",
         {"room"}},
        {"a page that lets any button take it",
         [&](Scene& s) { page(s); },
         [] { tap(anyChildOf("page")); },
         "",
         {"room"}},
        {"a guide over empty space, with a window-wide listener",
         [&](Scene& s) {
             // Takes every touch but draws nothing, so it must not pass for the thing that the
             // guide points at.
             s.addChild(Node::create())
                 ->addTouchListener({.began = [](const Touch&) { return true; }, .swallows = true});
             s.addChild(make<GameMoveGuideNode>(kMiddle, kAside))->show();
         },
         [] { followGuide(); }, "nothing that shows under the guide at (160, 200) answers"},
        {"a guide from a tool",
         [&](Scene& s) {
             // Moved by 10 so that the guide's start at x = 160 falls inside the opaque half, 140
             // to 170, and not on its edge.
             tool(s, kMiddle + Vec2(10, 0)), s.addChild(make<GameMoveGuideNode>(kMiddle, kAside))->show();
         },
         [] { followGuide(); },
         "",
         {"dropped"}},
        {"a guide's tap onto a button at opacity 0",
         [&](Scene& s) { guideTo(s, *button(s, "ghost")), find<Button>()->setOpacity(0); }, [] { followGuide(); },
         "\"ghost\" at (160, 200) or a node inside it is too faint to be seen, at opacity 0"},
        {"a guide's tap onto a button under an opaque picture",
         [&](Scene& s) { guideTo(s, *button(s, "play")), picture(s, "sticker", kMiddle + Vec2(10, 0)); },
         [] { followGuide(); },
         "\"play\" at (160, 200) or a node inside it is hidden under \"sticker\", a engine::Sprite"},
        {"a guide's tap onto a button under a listener cover that lifts",
         [&](Scene& s) { guideTo(s, *button(s, "play")), liftLater(*cover(s)); },
         [] { followGuide(); },
         "",
         {"cover tapped", "play"}},
        {"a guide from a tool that its holder stands in for",
         [&](Scene& s) { holder(s), s.addChild(make<GameMoveGuideNode>(kMiddle, kAside))->show(); },
         [this] {
             followGuide();
             // The tool has no listener that notes anything, so its place tells the outcome:
             // within one unit of the guide's end it was carried there.
             heard.push_back(centerOf(node("tissue")).distanceTo(kAside) < 1 ? "carried" : "left");
         },
         "",
         {"carried"}},
        {"a guide's tap onto a tool that nothing stands in for",
         [&](Scene& s) { holder(s, 0), s.addChild(make<GameClickGuideLayer>(kMiddle))->show(); }, [] { followGuide(); },
         "\"tissue\" at (160, 200) or a node inside it is too faint to be seen, at opacity 0"},
        {"a guide onto a button that does nothing",
         [&](Scene& s) { button(s, "play"), s.addChild(make<GameClickGuideLayer>(kMiddle))->show(); },
         [] { followGuide(); },
         "waited 2 s for the game to do what the guide",
         {"play"}},
        {"a drag onto a point where nothing is seen but a goal at opacity 0",
         [&](Scene& s) { node("backdrop").setVisible(false), tool(s), square(s, "bin", kMiddle)->setOpacity(0); },
         [] { drag("tool", kMiddle); }, "the goal (160, 200) shows nothing that a child sees"},
        {"a guide's stroke onto a goal at opacity 0",
         [&](Scene& s) {
             // The backdrop would itself be something to see at the goal, so it is hidden to leave
             // only the transparent square there.
             node("backdrop").setVisible(false), tool(s), square(s, "bin", kMiddle)->setOpacity(0);
             // Begins 10 units left of the tool's centre, at x = 70, inside its opaque half from
             // 50 to 80, so that only the goal is at fault.
             s.addChild(make<GameMoveGuideNode>(kAside - Vec2(10, 0), kMiddle))->show();
         },
         [] { followGuide(); }, "the goal (160, 200) shows nothing that a child sees"},
        {"a picture pressed through the game's layer that answers for it",
         [&](Scene& s) { game(s); },
         [] { tap(Target("odd").heardBy(node("game"))); },
         "",
         {"game"}},
        {"a picture under its booth pressed through the game's layer",
         [&](Scene& s) { picture(*game(s), "booth", kMiddle + Vec2(10, 0)); },
         [] { tap(Target("odd").heardBy(node("game"))); }, "\"odd\", heard by \"game\" is hidden under \"booth\""},
        {"a button under a cover with a hole a third of a pixel wide",
         [&](Scene& s) {
             // Window units per screen pixel, divided by three. The squashed button further down
             // shows the scale: 40 * 0.01 = 0.4 units are 0.67 pixels, so a pixel is about 0.6
             // units and the gap about 0.2.
             const float gap = windowSize().width / director().frameSize().width / 3;
             // Each square is 40 wide, so centres 20 + gap / 2 from the middle leave exactly the
             // gap between their edges. So thin a slit must not count as the button showing.
             button(s, "play"), square(s, "left", kMiddle - Vec2(20 + gap / 2, 0));
             square(s, "right", kMiddle + Vec2(20 + gap / 2, 0));
         },
         [] { tap("play"); }, "\"play\" is hidden under"},
        {"a button under a cover blended with destination alpha",
         [&](Scene& s) {
             button(s, "play");
             // The button's light is multiplied by one minus the square's alpha, which is 0 for
             // opaque white. What the square adds hangs on the alpha already on the screen, so the
             // cover has to be judged by what it lets through.
             square(s, "glaze", kMiddle)->setBlend({BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha});
         },
         [] { tap("play"); }, "\"play\" is hidden under \"glaze\""},
        {"a button under an additive white flash",
         [&](Scene& s) {
             button(s, "play");
             Sprite* flash = square(s, "flash", kMiddle);
             // Additive light dims nothing but washes out what lies below: adding 150 of 255
             // drives a channel above 105 to full white. It has to count as hiding although no
             // light is taken away.
             flash->setBlend(kBlendAdditive), flash->setOpacity(150);
         },
         [] { tap("play"); }, "\"play\" is hidden under \"flash\""},
        {"a button under a veil at the hiding opacity",
         [&](Scene& s) { button(s, "play"), s.addChild(ColorLayer::create(kBlack.withAlpha(kHidingOpacity))); },
         [] { tap("play"); }, "\"play\" is hidden under"},
        {"an overlay's button under a picture of a higher global z-order",
         [&](Scene& s) {
             // The overlay is drawn above the scene, so the poster in the scene covers the
             // overlay's button only through its higher global z-order. A search of the overlay
             // alone would miss it.
             director().setOverlay(Node::create());
             button(*director().overlay(), "play");
             square(s, "poster", kMiddle)->setGlobalZOrder(1);
         },
         [] {
             // A shared_ptr calls its deleter even when it holds null, so this clears the overlay
             // on leaving the block. The tap is expected to throw, and a plain call after it would
             // be skipped, leaving the overlay to the rows that follow.
             const std::shared_ptr<void> leaveNoOverlay(nullptr, [](void*) { director().setOverlay(nullptr); });
             tap("play");
         },
         "\"play\" is hidden under \"poster\""},
        {"a button in a tilted layer, pressed where it shows",
         [&](Scene& s) {
             ColorLayer* world = s.addChild(ColorLayer::create());
             // Under the tilt the button shows away from where it lies. The finger presses where
             // it shows, and the button does not answer at that point.
             world->setTilt(-30);
             button(*world, "play", {60, 450});
         },
         [] { tap("play"); }, "\"play\" does not listen there"},
        {"a button squashed below a pixel's height", [&](Scene& s) { button(s, "banner")->setScaleY(0.01f); },
         [] { tap("banner"); }, "\"banner\" is a speck, 0.67 pixels across"},
        {"a listener without a size pressed where nothing of it draws",
         [&](Scene& s) {
             Node* listener = s.addChild(Node::create());
             listener->setName("bell"), listener->setPosition(kMiddle);
             listener->addTouchListener({.began = [](const Touch&) { return true; }});
             // The only drawing lies 100 units to the right, from x = 240 to 280, while the press
             // goes to the bell's own position. A listener must not pass for seen there because of
             // a child drawn elsewhere.
             square(*listener, "clapper", {100, 0});
         },
         [] { tap("bell"); }, "\"bell\" draws nothing at (160, 200)"},
        {"a button under a curtain that lifts only when a touch is taken back",
         [&](Scene& s) { button(s, "play"), curtain(s); }, [] { tap("play"); },
         "\"play\" was pressed, but the touch went to \"curtain\""},
        {"a button under a shutter that is away one frame in thirty",
         [&](Scene& s) {
             button(s, "play");
             Sprite* shutter = square(s, "shutter", kMiddle, 100);
             // Away on frames whose number divides by 30, so any 60 frames in a row hold two of
             // them, which gives the 58 of 60 in the failure. A gap of one frame is no chance that
             // a child could take.
             everyFrame(*shutter, [shutter] { shutter->setVisible(director().frameCount() % 30 != 0); });
         },
         [] {
             // Starts the tap while the shutter is there, so that it cannot begin on a frame when
             // the button happens to be open.
             waitUntil([] { return node("shutter").isVisible(); });
             tap("play");
         },
         "\"play\" is hidden under \"shutter\", a engine::Sprite in 58 of the last 60 frames"},
        {"a guide finger under a dialog",
         [&](Scene& s) {
             Button* play = button(s, "play");
             // The button's global z-order of 1 lifts it over the dialog and the guide stays
             // beneath. The button thus shows and could be pressed, but no guide finger is seen,
             // and waitForGuide must throw before followGuide runs.
             guideTo(s, *play), square(s, "dialog", kMiddle, 200), play->setGlobalZOrder(1);
         },
         [] { waitForGuide(0.5f), followGuide(); }, "waited 0.5 s for a guide finger"},
        {"a guide that rides on a moving button that does nothing",
         [&](Scene& s) {
             Button* play = button(s, "play");
             // One unit a second, slow enough to tap, yet the guide is never quite still.
             play->run(act::moveBy(100, {100, 0}));
             auto* guide = s.addChild(make<GameClickGuideLayer>(kMiddle));
             guide->show();
             // Keeps the guide on the button. Its drifting must not pass for the game's answer:
             // the click is heard, the guide stays, and the wait runs out.
             everyFrame(*guide, [guide, play] { guide->setWorldPos(centerOf(*play)); });
         },
         [] { followGuide(); },
         "waited 2 s for the game to do what the guide",
         {"play"}},
    };
    // The checks in play() do not stop the test, so a row that fails leaves the others to run.
    for (const Row& row : rows) play(row);
}

/// A picture as large as a panel, opaque all over, with no listener.
Sprite* sheet(Node& parent, const std::string& name) {
    // At two pixels to a unit this is 100 units, so it spans 110 to 210 across and 150 to 250 up
    // and covers a button at the middle wholly, unlike picture().
    Sprite* sprite = parent.addChild(Sprite::create(Texture::create(Image(200, 200, kWhite))));
    sprite->setName(name);
    sprite->setPosition(kMiddle);
    return sprite;
}

// Waiting for a node needs it to show somewhere, which is less than a press asks for. So a button
// whose middle is covered passes here, while one that shows nowhere must be refused with its
// reason.
TEST_F(Finger, LooksOnlyAtWhatAChildSees) {
    constexpr float kGlance = 0.5f;
    // Makes the act for a row. The closure keeps the bare pointer, which is fine for the string
    // literals given here, as these live as long as the program.
    const auto lookFor = [](const char* path) { return [path] { waitFor(path, kGlance); }; };
    // Settling asks for more than being seen: fades must be over and covers lifted as well.
    const auto settle = [](const char* path) { return [path] { waitUntilSettled(path); }; };
    const Row rows[] = {
        {"a button at opacity 1", [&](Scene& s) { button(s, "ghost")->setOpacity(1); }, lookFor("ghost"),
         "waited 0.5 s for \"ghost\", but it is too faint to be seen, at opacity 1"},
        {"a button under an opaque picture", [&](Scene& s) { button(s, "play"), sheet(s, "curtain"); }, lookFor("play"),
         "but it is hidden under \"curtain\", a engine::Sprite"},
        {"a button under two veils", [&](Scene& s) { button(s, "play"), veil(s, "dusk"), veil(s, "night"); },
         lookFor("play"),
         "but it is hidden under \"night\", a engine::ColorLayer and \"dusk\", a engine::ColorLayer, which "
         "together let through 37% of its light"},
        {"a button under one veil", [&](Scene& s) { button(s, "play"), veil(s, "dusk"); }, lookFor("play"), ""},
        {"a button scrolled out of its scroll view",
         [&](Scene& s) {
             ScrollView* list = s.addChild(ScrollView::create({100, 100}));
             // The view starts at the top of its content, showing 300 to 400 of the inner 400
             // units. The button at 250 reaches from 230 to 270, wholly below that.
             list->setName("list"), list->setPosition(kMiddle - Vec2(50, 50)), list->setInnerSize({100, 400});
             button(*list->inner(), "row", {50, 250});
         },
         lookFor("row"), "but it is cut off by \"list\""},
        {"a button scrolled half into its scroll view",
         [&](Scene& s) {
             ScrollView* list = s.addChild(ScrollView::create({100, 100}));
             list->setPosition(kMiddle - Vec2(50, 50)), list->setInnerSize({100, 400});
             // Reaches from 280 to 320, so its upper half lies in the shown part from 300 up. Its
             // centre is right on the edge, and points off the centre have to find it.
             button(*list->inner(), "row", {50, 300});
         },
         lookFor("row"), ""},
        {"a button clipped away",
         [&](Scene& s) {
             // Shows only 0 to 100 each way from the corner of the scene, while the button begins
             // at 140.
             ClippingNode* window = s.addChild(ClippingNode::create({100, 100}));
             window->setName("porthole");
             button(*window, "play", {160, 160});
         },
         lookFor("play"), "but it is cut off by \"porthole\""},
        {"a button off screen",
         [&](Scene& s) {
             // Reaches from -120 to -80, so no part of it is in the window.
             button(s, "far", {-100, 200});
         },
         lookFor("far"), "but it is off screen, at (-100, 200)"},
        {"a button scaled to a speck", [&](Scene& s) { button(s, "dot")->setScale(0.01f); }, lookFor("dot"),
         "but it is a speck"},
        {"a button partly covered, showing around the picture",
         [&](Scene& s) { button(s, "play"), picture(s, "sticker", kMiddle + Vec2(10, 0)); }, lookFor("play"), ""},
        {"a group whose pictures are all covered",
         [&](Scene& s) {
             Node* group = s.addChild(Node::create());
             group->setName("group");
             // The opaque halves run from 110 to 140 and from 150 to 180, and the sheet covers
             // both. The group has no size, so it is looked for where its pictures draw.
             picture(*group, "left", kMiddle - Vec2(20, 0)), picture(*group, "right", kMiddle + Vec2(20, 0));
             sheet(s, "curtain");
         },
         lookFor("group"), "but it is hidden under \"curtain\", a engine::Sprite"},
        {"a group with nothing drawn at its middle",
         [&](Scene& s) {
             Node* group = s.addChild(Node::create());
             group->setName("group");
             // The opaque halves run from 70 to 100 and from 190 to 220, which leaves the group's
             // middle bare. It must still be found at one of its pictures.
             picture(*group, "left", kMiddle - Vec2(60, 0)), picture(*group, "right", kMiddle + Vec2(60, 0));
         },
         lookFor("group"), ""},
        {"a button whose picture is lifted",
         [&](Scene& s) {
             // The sheet is there from the start, as the capture makes it, and goes after a
             // second. The act therefore uses the default wait and not the glance.
             button(s, "play"), later(s, [curtain = sheet(s, "curtain")] { curtain->setVisible(false); });
         },
         [] { waitFor("play"); }, ""},
        {"a button that fades in under a picture lifted later",
         [&](Scene& s) {
             Button* late = button(s, "late");
             // The fade is over after 0.2 s but the sheet stays for a second, so for most of that
             // time the button is fully opaque and still unseen.
             late->setOpacity(0), late->run(act::fadeIn(0.2f));
             later(s, [curtain = sheet(s, "curtain")] { curtain->setVisible(false); });
         },
         [] {
             waitUntilSettled("late");
             // Settling too early raises no failure by itself, so the act throws one of the type
             // that play() catches.
             if (node("curtain").isVisible()) throw std::runtime_error("settled under the curtain");
         },
         ""},
        {"a button mostly in view, with a dot over each point of a grid on it",
         [&](Scene& s) {
             const Rect box = button(s, "play")->worldBoundingBox();
             for (int row = 0; row < 5; ++row) {
                 for (int column = 0; column < 5; ++column) {
                     // The centres of a five by five grid: on a button 40 wide they lie at 4, 12,
                     // 20, 28 and 36.
                     const Vec2 at(box.size.width * (column + 0.5f) / 5, box.size.height * (row + 0.5f) / 5);
                     // The 25 dots of 1.6 units cover 64 of the button's 1600 square units, or 4%.
                     // A search on this grid alone would find every point covered, so a second
                     // grid that shares no point with it has to find the rest.
                     square(s, "dot", box.origin + at, 1.6f);
                 }
             }
         },
         lookFor("play"), ""},
        {"a button under the still of a cross-fade to its scene",
         [&](Scene&) {
             // The scene from play() is not used; it is only what the fade starts from. The button
             // is in the scene that comes next, beneath the fading still.
             const Ref<Scene> next = Scene::create();
             button(*next, "play");
             director().replaceScene(transition::crossFade(1, next));
         },
         [] {
             // A tenth of a second into a fade of one second the still is nearly opaque, so it
             // hides the button although that is already in the running scene.
             wait(0.1f);
             const std::string why = whySeenNowhere(node("play"));
             // The reason is kept and thrown only after the fade has ended, because a throw during
             // it would start the next row in the middle of a change of scene.
             waitUntil([] { return !director().isChangingScene(); });
             if (!why.empty()) throw std::runtime_error(why);
         },
         "is hidden under"},
        {"a picture at opacity 0 with a picture inside it far away",
         [&](Scene& s) {
             Sprite* ghost = square(s, "ghost", kMiddle);
             // The inner picture shows, as the ghost does not hand its opacity down. Its position
             // is scaled with the ghost, which puts it far above, so it does not make the ghost
             // seen at its own place.
             ghost->setOpacity(0), square(*ghost, "far", {2, 20}, 1);
         },
         lookFor("ghost"), "but it draws nothing at (160, 200)"},
        {"a box whose picture inside it is at opacity 5",
         [&](Scene& s) {
             Node* box = s.addChild(Node::create());
             box->setName("box"), box->setContentSize({40, 40}), box->setAnchor({0.5f, 0.5f}),
                 box->setPosition(kMiddle);
             // The box draws nothing itself, and this lies at its centre. Opacity 5 is below
             // kSeenOpacity, so the box counts as faint and not as empty.
             square(*box, "faint", {20, 20})->setOpacity(5);
         },
         lookFor("box"), "but it is too faint to be seen at (160, 200), at opacity 5"},
        {"a button partly covered that has faded in",
         [&](Scene& s) {
             Button* late = button(s, "late");
             // The sticker leaves the strip from 170 to 180 open, as the button reaches from 140
             // to 180. Settling must accept a button that shows only there and not wait for its
             // middle to be free.
             late->setOpacity(0), late->run(act::fadeIn(0.2f)), picture(s, "sticker", kMiddle + Vec2(10, 0));
         },
         settle("late"), ""},
    };
    for (const Row& row : rows) play(row);
}

}  // namespace
