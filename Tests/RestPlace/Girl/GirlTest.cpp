/*
 * Checks how the girl is dressed, made up, animated and bathed, by comparing the slots of her
 * skeleton with the catalogue's items. The tests put her on a plain stage, change her through her
 * own methods, and let expectWears go through girl::kSlots to compare textures and sizes. Clothes
 * and makeup come from the shared services, which are also where she finds the stored choices when
 * she is created.
 */
#include "RestPlace/Girl/GirlCharactor.h"
#include "RestPlace/Girl/GirlSlots.h"
#include "Tests/Driver/EngineTest.h"

using namespace driver;
using namespace engine;

namespace {

DressUpDataService& outfits() {
    return *DressUpDataService::getInstance();
}
MakeupDataService& makeup() {
    return *MakeupDataService::getInstance();
}

std::vector<DressUpItem> roomItems(int type) {
    return outfits().itemsOf(outfits().getAllDressUpTypes("Dressup").at(type));
}

Scene& stage() {
    Scene& scene = EngineTest::emptyScene();
    scene.addChild(ColorLayer::create(Color(200, 230, 245)));
    return scene;
}

/// The middle of one of the window's equal cells, counted in rows from the top left.
Vec2 cell(int index, int columns, int rows) {
    const Size window = windowSize();
    // Rows count down while y grows upwards, hence the 1 minus. Index 4 of 3 columns and 2 rows is
    // column 1, row 1: the middle of the width and a quarter of the height.
    return {window.width * (index % columns + 0.5f) / columns, window.height * (1 - (index / columns + 0.5f) / rows)};
}

// The scene takes the girl as its child, so the returned reference is good for as long as the
// scene keeps her.
GirlCharactor& put(Scene& scene, const Ref<GirlCharactor>& girl, Vec2 position) {
    girl->setPosition(position);
    return *scene.addChild(girl);
}

// Serves clothes and makeup alike, as both are wearable items whose type picks the slots.
void expectWears(const GirlCharactor& girl, const WearableItem& item) {
    for (const girl::Slot& slot : girl::kSlots) {
        if (slot.type != item.type) continue;
        // The slot names the member that holds its picture, so one item can fill several slots.
        const std::string& picture = item.*slot.resource;
        // "null" marks a slot that the item leaves bare, and then the slot must have no texture at
        // all. The comparison is by pointer, so loading a picture again has to give the same
        // texture.
        const Ref<Texture> expected = picture == "null" ? nullptr : Texture::load(picture);
        EXPECT_EQ(girl.skeleton().slotTexture(slot.name), expected.get()) << slot.name << " " << picture;
        if (!expected) continue;
        // A picture on another canvas than its slot's would sit askew. Pictures have three pixels to 3.5 units.
        const float pixelsToUnits = 3.5f / 3 * 0.5f * girl.scale();
        // For a girl of scale 1 the factor is about 0.583, so a picture 300 pixels wide has to
        // cover 175 units.
        const Rect box = *girl.skeleton().slotBounds(slot.name);
        if (std::string_view(slot.name).ends_with("sleeves")) continue;  // These hang at an angle.
        EXPECT_NEAR(box.size.width, expected->pixelWidth() * pixelsToUnits, 0.1f) << picture;
        EXPECT_NEAR(box.size.height, expected->pixelHeight() * pixelsToUnits, 0.1f) << picture;
    }
}

/// Waits until every piece of foam has faded in or out.
void waitUntilFoamSettles(const GirlCharactor& girl) {
    waitUntil([&] { return girl.skeleton().actionCount() == 0; }, "the foam to settle");
}

using GirlTest = EngineTest;

TEST_F(GirlTest, IsFullyDressedInEveryPlace) {
    const std::pair<std::string, Ref<GirlCharactor> (*)(float)> places[] = {
        {"Home", GirlCharactor::createHomeCharactor},
        {"WorkBegin", GirlCharactor::createNewWorkPlaceCharactor},
        {"WorkPlace", GirlCharactor::createSavedWorkPlaceCharactor},
        {"Dressup", GirlCharactor::createDressUpcharactor},
        {"SPA", GirlCharactor::createSPACharactor},
    };
    Scene& scene = stage();
    for (int index = 0; const auto& [place, create] : places) {
        const GirlCharactor& girl = put(scene, create(0.33f), cell(index++, 3, 2));
        const Outfit outfit = outfits().getUserDressUpItems(place);
        EXPECT_TRUE(outfit.contains("DressUpTypeHair") && outfit.contains("DressUpTypeShirt")) << place;
        // Of these places only the bath leaves her barefoot.
        EXPECT_EQ(girl.skeleton().attachment("right_shoe").empty(), place == "SPA") << place;
        for (const auto& [type, item] : outfit) expectWears(girl, item);
    }
    screenshot("girl-places");
}

TEST_F(GirlTest, EightGirlsWearEveryItemBetweenThem) {
    Scene& scene = stage();
    std::vector<GirlCharactor*> girls;
    for (int i = 0; i < 8; ++i)
        girls.push_back(&put(scene, GirlCharactor::createDressUpcharactor(0.31f), cell(i, 3, 3)));
    // Girl i gets item i of each type, so eight girls and five types cover 40 clothes and 40
    // pieces of makeup.
    const auto forEachItem = [&](const auto& onOutfit, const auto& onMakeup) {
        for (int i = 0; i < 8; ++i) {
            for (int type = 0; type < 5; ++type) {
                onOutfit(*girls[i], roomItems(type).at(i));
                onMakeup(*girls[i], makeup().itemsOf(makeup().types().at(type)).at(i));
            }
        }
    };
    // mem_fn turns the methods into functions of a girl and an item, the same shape as
    // expectWears.
    forEachItem(std::mem_fn(&GirlCharactor::changeDressUpItem), std::mem_fn(&GirlCharactor::changeMakeupItem));
    // A second round, after everything is on, also catches an item that a later one has pushed
    // off.
    forEachItem(expectWears, expectWears);
    screenshot("girl-wardrobe");
}

TEST_F(GirlTest, EveryItemFitsItsSlotAndHasAnIcon) {
    // One girl tries on everything in turn, so pictures of the item before must leave the slots
    // that the next one leaves bare.
    const Ref<GirlCharactor> girl = GirlCharactor::create(1);
    for (const DressUpItem& item : outfits().items()) {
        girl->changeDressUpItem(item);
        expectWears(*girl, item);
        EXPECT_TRUE(Texture::load(item.icon));
    }
    for (const MakeupItem& item : makeup().items()) EXPECT_TRUE(Texture::load(item.icon));
    for (const auto& type : outfits().types())
        EXPECT_TRUE(Texture::load(type.iconNormal) && Texture::load(type.iconSelected));
    for (const auto& type : makeup().types())
        EXPECT_TRUE(Texture::load(type.iconNormal) && Texture::load(type.iconSelected));
}

TEST_F(GirlTest, PlaysEachAnimationAndIdlesAfterIt) {
    for (const auto& [key, animation] : girl::kReactions) {
        GirlCharactor& girl = put(stage(), GirlCharactor::createSavedWorkPlaceCharactor(0.7f), cell(0, 1, 1));
        const auto playing = [&] { return girl.skeleton().currentEntry(0)->animation; };
        girl.playDressUpAnimation(std::string(key));
        EXPECT_EQ(playing(), animation);
        // Read while the reaction plays. Half is waited here and the other half measured below, so
        // the idle has to begin right at the end time.
        const float half = girl.getEndTime() / 2;
        wait(half);  // Halfway through.
        screenshot(std::string("girl-") + animation);
        EXPECT_NEAR(waitUntil([&] { return playing() == girl::kIdle; }), half, 0.05f);
        // What a reaction puts on her for its own sake must be gone once she idles.
        EXPECT_EQ(girl.skeleton().attachment("glasses"), "");
    }
}

TEST_F(GirlTest, ANewEyeShadowComesInOnHerShutEyes) {
    GirlCharactor& girl = *stage().addChild(GirlCharactor::createMakeupcharactor(1));
    girl.playMakeupIntoAnimation();
    // Her way in has to be over, as the next check wants her at the middle of the window.
    waitUntilStill(girl);
    EXPECT_FLOAT_EQ(girl.position().x, windowSize().width / 2);
    girl.changeMakeupItem(makeup().itemsOf(makeup().types().at(1)).at(2));
    wait(0.3f);  // Her eyes are shut.
    // Still hidden 0.3 seconds after the change and fully shown at 0.6, so the swap happens out of
    // sight.
    EXPECT_EQ(girl.skeleton().slotAlpha("eye_shadow_c"), 0);
    wait(0.3f);  // They open on the new colour.
    EXPECT_EQ(girl.skeleton().slotAlpha("eye_shadow_c"), 1);
    screenshot("girl-eye-shadow");
}

TEST_F(GirlTest, IsLatheredAndRinsedInHerBath) {
    GirlCharactor& girl = *stage().addChild(GirlCharactor::createSPACharactor(1.16f));
    const auto sweep = [&](bool (GirlCharactor::*tool)(Vec2, int), int group) {
        // Rubs over a grid in steps of 30, from the top row down: 11 rows of 9 points. It stops at
        // the first call that gives true, and gives false if none of the 99 does.
        for (int y = 420; y > 100; y -= 30) {
            for (int x = 30; x < 300; x += 30) {
                if ((girl.*tool)(girl.position() + Vec2(x - 160, y - 85), group)) return true;
            }
        }
        return false;
    };
    // The window's corner lies away from her, so a rub there must achieve nothing.
    EXPECT_FALSE(girl.paopaoFadeIn({}, BathFoam::kShampoo));
    // A guide point other than zero means that there is still something to do; once the foam is
    // on, the guide gives zero.
    EXPECT_NE(girl.getPaoPaoGameGuide(3), Vec2());
    for (int group : {BathFoam::kShampoo, BathFoam::kLotion, BathFoam::kMask})
        EXPECT_TRUE(sweep(&GirlCharactor::paopaoFadeIn, group));
    EXPECT_EQ(girl.getPaoPaoGameGuide(1), Vec2());
    waitUntilFoamSettles(girl);
    screenshot("girl-foam");

    EXPECT_FALSE(girl.paopaoFadeOut({}, BathFoam::kShampoo));
    EXPECT_TRUE(sweep(&GirlCharactor::paopaoFadeOut, BathFoam::kShampoo));
    waitUntilFoamSettles(girl);
    EXPECT_EQ(girl.skeleton().slotAlpha("spa_tool_pp_16"), 0) << "the last three pieces go by themselves";
    // Rinsing one group must leave the others on her.
    EXPECT_EQ(girl.skeleton().slotAlpha("spa_tool_mm_2"), 1);
    EXPECT_TRUE(sweep(&GirlCharactor::paopaoFadeOut, BathFoam::kMask));
    // The two heights tell her hair from what is below it: 290 above her position counts, 140 does
    // not.
    EXPECT_TRUE(girl.transformHair(girl.position() + Vec2(0, 290)));
    EXPECT_FALSE(girl.transformHair(girl.position() + Vec2(0, 140)));
    girl.changeDressUpItem(outfits().itemsOf(outfits().getAllDressUpTypes("SPA").at(1)).at(1));
    waitUntilFoamSettles(girl);
    screenshot("girl-wet");
}

TEST_F(GirlTest, AChoiceSurvivesARestart) {
    // The second run starts with nothing in memory, so the shirt and the makeup can only come from
    // the store. Her hair was not chosen and has to be the first item.
    inSeparateRuns({
        [] {
            outfits().setUserDressUpItem(roomItems(1).at(4), "Dressup");
            makeup().setUserMakeupItem(makeup().items().back());
        },
        [] {
            const Ref<GirlCharactor> girl = GirlCharactor::createDressUpcharactor(0.5f);
            expectWears(*girl, roomItems(1).at(4));
            expectWears(*girl, roomItems(0).front());
            expectWears(*girl, makeup().items().back());
        },
    });
}

}  // namespace
