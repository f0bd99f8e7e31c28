/*
 * Runs medicine making in three stages, kept in `stage_`: recipe ingredients are dragged to the
 * bottle's mouth, the stick stirs, and the bottle is poured. Dragging goes through
 * `DragToRectTool`, which calls back with a tool's number; for an ingredient that number is also
 * its tag on the board and its entry in the recipe. Stirring and pouring belong to
 * `MakeMedicineNode`, which reports through `changeState` and `finished`. The idle finger follows
 * the stage.
 */
#include "GamePlay/Mixing/MakeMedicineScene.h"

#include "AppShell/AppShell.h"
#include "Common/Layers/Effects.h"
#include "GamePlay/Handling.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

REGISTER_MINI_SCENE(MakeMedicineScene);

namespace {

struct Ingredient {
    /// The number in the names of its pictures.
    int picture;
    bool liquid = false;
};

// Indexed by ingredient number less one, so ingredient 7 is the liquid with picture 1. The order
// must match the tags on the board.
constexpr Ingredient kIngredients[] = {{2}, {4}, {5}, {6}, {7}, {8}, {1, true}, {3, true}};
constexpr int kIngredientCount = std::size(kIngredients);
constexpr int kStick = kIngredientCount + 1;

constexpr float kGuideDelay = 2;
constexpr float kRecipeReadingSeconds = 2;
constexpr float kStickGuideDelay = 1;
constexpr int kHeldZOrder = 99;
constexpr float kBeat = 0.2f;
/// In fractions of the bottle's mouth.
constexpr Vec2 kPourPoint(0.5f, 0.7f);

const Ingredient& ingredientOf(int number) {
    return kIngredients[number - 1];
}

// The turns cancel out, -90 and 90 here, 15 and -15 twice in `shaking`, so the ingredient ends at
// the angle it began with. In both, `land` runs right after the first turn.
Action tipping(const Action& land) {
    const Action drip = handling::sound("sound/drop.mp3");
    return act::sequence(act::rotateBy(kBeat, -90), land, drip, act::delay(kBeat), drip, act::delay(kBeat), drip,
                         act::rotateBy(kBeat, 90));
}

Action shaking(const Action& land) {
    const Action patter = handling::sound("sound/solidDrops.mp3");
    const Action there = act::rotateBy(kBeat, 15);
    const Action back = act::rotateBy(kBeat, -15);
    return act::sequence(there, land, patter, back, patter, there, patter, back);
}

}  // namespace

void MakeMedicineScene::showAds() {
    QNADManager::showBanner(true, true, "");
    QNADManager::showMCAdStickee(false, "", 0);
}

void MakeMedicineScene::setUp() {
    fitBackground("bg");
    createFruitGroup();
    startIdleGuide(kGuideDelay);
    // `startIdleGuide` leaves the guide armed, so it is disarmed until `recipeRead` starts the
    // countdown. With 2 seconds of reading and 2 of waiting, an untouched scene shows the finger
    // after about 4.
    idleGuide_.disarm();
    scheduleOnce("recipeRead", kRecipeReadingSeconds, [this] { recipeRead(); });
    play("enterAnimation", [this] { initMoveFruit(); });
    find<Widget>("bottomPanel")->setTouchEnabled(false);
    guides()->setZOrder(3);
    find<MakeMedicineNode>("juicer")->setDelegate(this);
}

void MakeMedicineScene::play(const std::string& animation, std::function<void()> then) {
    playAnimation(animation, std::move(then))->setEventCallback([this](const std::string& event) {
        zoomTable(event, {find("table"), find("bg"), find("board")});
    });
}

void MakeMedicineScene::createFruitGroup() {
    recipe_.draw(kIngredientCount);
    for (int place = 0; place < Recipe::kLength; ++place) {
        find<Sprite>(format("fruit%d", place + 1))
            ->setTexture(format("Images/fs/pztj/pztj_cl_%d.png", ingredientOf(recipe_[place]).picture));
    }
}

void MakeMedicineScene::initMoveFruit() {
    for (int number = 1; number <= kIngredientCount; ++number) addTool(find("board")->childByTag(number));
}

void MakeMedicineScene::addTool(Node* node) {
    // The number is the place in `tools_` counted from 1, so the eight ingredients must be added
    // first, in tag order, for the stick to become 9. The target is `endBox` as it stands at this
    // moment, so tools are added once the table's animation has ended.
    tools_.push_back(DragToRectTool::attach(node, this, tools_.size() + 1, find("endBox")->worldBoundingBox()));
}

// The guide's countdown starts when the recipe has been read: a try before that leaves it at its full time.
void MakeMedicineScene::recipeRead() {
    isReadingRecipe_ = false;
    // False while an ingredient is held; the countdown then waits for its release or its match.
    if (isGuideArmed_) idleGuide_.armFor(kGuideDelay);
}

void MakeMedicineScene::armGuide(float seconds) {
    isGuideArmed_ = true;
    if (!isReadingRecipe_) idleGuide_.armFor(seconds);
}

void MakeMedicineScene::pickTool(int no) {
    tool(no)->getBaseNode()->setZOrder(kHeldZOrder);
    isGuideArmed_ = false;
    idleGuide_.interrupt();
    audio::playEffect("sound/touch.mp3");
}

void MakeMedicineScene::resetTool(int no, float) {
    tool(no)->getBaseNode()->setZOrder(0);
    // A countdown that already runs is not set back.
    if (!idleGuide_.isArmed()) armGuide(kGuideDelay);
    audio::playEffect("sound/sub_button.mp3");
}

// An ingredient that the recipe does not take changes nothing here, and its tool is not locked.
void MakeMedicineScene::toolMatch(int no) {
    if (no == kStick) {
        tool(no)->bLocked = true;
        find<MakeMedicineNode>("juicer")->makeJuice();
    } else if (const std::optional<int> place = recipe_.add(no)) {
        find(format("fruit%d", *place + 1))->setOpacity(kTickedOffOpacity);
        armGuide(kGuideDelay);
        tool(no)->bLocked = true;
        pour(no);
    }
}

void MakeMedicineScene::pour(int ingredient) {
    Node* node = tool(ingredient)->getBaseNode();
    const bool liquid = ingredientOf(ingredient).liquid;
    const Rect mouth = tool(ingredient)->getEndRect();
    // The mouth is in world space, but the move is in the space of the node's parent. A mouth of
    // 100 by 40 gives a point 50 and 28 from its origin; a liquid is then shifted by half its own
    // width along x, as it tips over.
    Vec2 place = node->parent()->toLocal(mouth.origin + mouth.size.at(kPourPoint));
    if (liquid) place.x += node->contentSize().width / 2;

    const Action land = act::call([this, ingredient] { addFruitInBottle(ingredient); });
    node->setZOrder(0);
    node->run(act::sequence(act::moveTo(kBeat, place), act::call([this, ingredient] { playParticles(ingredient); }),
                            liquid ? tipping(land) : shaking(land),
                            act::call([this, ingredient] { pourDone(ingredient); })));
}

void MakeMedicineScene::playParticles(int ingredient) {
    const auto [picture, liquid] = ingredientOf(ingredient);
    const char* file = liquid ? "Particles/LiquidDrops.plist" : "Particles/SolidDrops.plist";
    if (Particles* drops = kb::burstParticles(find("bottle"), file, find("endBox")->position(), -1)) {
        drops->setTexture(Texture::load(format("Images/particlesTextures/pztj_ysd_%d.png", picture)));
    }
}

void MakeMedicineScene::addFruitInBottle(int ingredient) {
    const auto layer = Sprite::create(format("Images/fs/pztj/pztj_syc_%d.png", ingredientOf(ingredient).picture));
    if (!find("addFruit")->addChild(layer)) return;
    layer->setOpacity(0);
    layer->run(act::fadeIn(0.6f));
}

void MakeMedicineScene::pourDone(int ingredient) {
    tool(ingredient)->backToOrigin();
    // Counts finished pours, not matches: the recipe is full as soon as the third match is made,
    // while that ingredient has yet to be poured.
    if (++pouredCount_ == Recipe::kLength) readyToMix();
}

void MakeMedicineScene::readyToMix() {
    stage_ = Stage::Stick;
    idleGuide_.disarm();
    for (DragToRectTool* ingredient : tools_) ingredient->setBEnable(false);
    play("readyAnimation", [this] {
        addTool(find("stick"));
        idleGuide_.armFor(kStickGuideDelay);
    });
}

void MakeMedicineScene::changeState() {
    stage_ = Stage::Bottle;
    // The bottle can be lifted now, so the finger comes without the usual wait.
    idleGuide_.armFor(0);
}

void MakeMedicineScene::finished() {
    play("backAnimation", [this] {
        // Back may have been pressed during the animation; the delegate then hears nothing, and
        // `leave` finds its flag already set.
        if (!isLeaving()) tell(&MakeMedicineSceneDelegate::makeMedicineComplete);
        leave();
    });
    celebrate(find("juicer"));
}

void MakeMedicineScene::showMoveGuide() {
    switch (stage_) {
        case Stage::Ingredients:
            return showFruitGuide();
        case Stage::Stick:
            return showCoverGuide();
        case Stage::Bottle:
            return dropJuiceGuide();
    }
}

void MakeMedicineScene::showFruitGuide() {
    const std::optional<int> place = recipe_.firstMissing();
    // The recipe is already full while the last pour still runs.
    if (!place) return;
    showDragGuide(find("board")->childByTag(recipe_[*place]), find("endBox"), format("selectFruitGuide%d", *place));
}

void MakeMedicineScene::showCoverGuide() {
    showDragGuide(find("stick"), find("endBox"), "shakJuiceGuide");
}

void MakeMedicineScene::dropJuiceGuide() {
    showDragGuide(find("bottle"), find("dropNode"), "dropJuiceGuide");
}
