/*
 * Checks the tables of clothes and makeup, the choices stored from them, and the marks on new
 * items. The tests work on the services alone, without a scene, and read the settings directly to
 * see what was written. Items are picked by place, then by the position of their type, then by
 * their position in that type.
 */
#include "RestPlace/Catalogue/DressUpDataService.h"
#include "RestPlace/Catalogue/MakeupDataService.h"
#include "Tests/Driver/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class CatalogueTest : public driver::EngineTest {
protected:
    // The type is a position in the place's own list, so the same number can mean different types:
    // 1 is the shirt for "Dressup" but the hair for "SPA".
    std::vector<DressUpItem> outfitItems(const std::string& place, int type) {
        return outfits_.getAllDressUpItemsByType(outfits_.getAllDressUpTypes(place).at(type), place);
    }

    // Held by the fixture, which is made anew for each test, so no choice lingers in these
    // objects.
    DressUpDataService outfits_;
    MakeupDataService makeup_;
};

TEST_F(CatalogueTest, TheTablesAreAsTheScenesCountOnThem) {
    std::set<int> numbers;
    // insert reports false for a number already seen, so a duplicate fails.
    for (const DressUpItem& item : outfits_.getAllDressUpItemsData()) EXPECT_TRUE(numbers.insert(item.no).second);

    std::vector<std::string> uniform;
    for (const DressUpType& type : outfits_.getAllDressUpTypes("WorkPlace")) uniform.push_back(type.type);
    EXPECT_THAT(uniform, ElementsAre("DressUpTypeShirt", "DressUpTypeHat", "DressUpTypeHair", "DressUpTypeShoes"));
    EXPECT_EQ(outfitItems("WorkPlace", 0).size(), 4u);
    EXPECT_EQ(outfitItems("WorkPlace", 1).size(), 4u);
    EXPECT_EQ(outfitItems("SPA", 1).at(1).type, "DressUpTypeHair");

    // A room makes its item buttons once, for the first type.
    for (int type = 0; type < 5; ++type) {
        EXPECT_EQ(outfitItems("Dressup", type).size(), outfitItems("Dressup", 0).size());
        EXPECT_EQ(makeup_.itemsOf(makeup_.types().at(type)).size(), makeup_.itemsOf(makeup_.types().at(0)).size());
    }
}

TEST_F(CatalogueTest, AChoiceMadeBeforeTheFirstLookLeavesTheRestOn) {
    const DressUpItem dress = outfitItems("Dressup", 1).at(3);
    // Comes before any read on purpose: the first read has to fill in the other four types around
    // this choice.
    outfits_.setUserDressUpItem(dress, "Dressup");
    const Outfit outfit = outfits_.getUserDressUpItems("Dressup");
    EXPECT_EQ(outfit.size(), 5u);
    EXPECT_EQ(outfit.at("DressUpTypeShirt").no, dress.no);
    // A type without a choice falls back to its first item.
    EXPECT_EQ(outfit.at("DressUpTypeHair").no, outfitItems("Dressup", 0).front().no);
    EXPECT_EQ(outfits_.getUserDressUpItems("Home").at("DressUpTypeShirt").scene, "Home");
    EXPECT_EQ(settings().getInt("UserDressUpItemDressupDressUpTypeShirt"), dress.no);

    const MakeupItem cheeks = makeup_.getAllMakeupItemsData().back();
    makeup_.setUserMakeupItem(cheeks);
    EXPECT_EQ(makeup_.getUserMakeupItems().size(), 5u);
    EXPECT_EQ(settings().getInt("UserMakeupItemMakeupTypeFoundation"), cheeks.no);
}

TEST_F(CatalogueTest, AnItemIsNewFromItsLevelUntilItIsSeen) {
    const DressUpType hair = outfits_.getAllDressUpTypes("Dressup").front();
    const DressUpItem plain = outfitItems("Dressup", 0).front();
    const DressUpItem later = outfitItems("Dressup", 0).at(5);
    // One level short, so the next block tests the exact level at which the item turns new.
    outfits_.setCurrentLevel(later.unlockLevel - 1);
    EXPECT_FALSE(outfits_.getDressUpItemIsNew(later));
    EXPECT_FALSE(outfits_.getDressUpTypeHasNewItems(hair, "Dressup"));

    outfits_.setCurrentLevel(later.unlockLevel);
    EXPECT_TRUE(outfits_.getDressUpItemIsNew(later));
    EXPECT_TRUE(outfits_.getDressUpTypeHasNewItems(hair, "Dressup"));

    outfits_.setDressUpItemIsNew(later, false);
    // Marking the first item as new has no effect: the type shows nothing new, and no key is
    // written for it.
    outfits_.setDressUpItemIsNew(plain, true);
    EXPECT_FALSE(outfits_.getDressUpTypeHasNewItems(hair, "Dressup"));
    EXPECT_TRUE(settings().contains("DressUpItemNewStatus" + std::to_string(later.no)));
    EXPECT_FALSE(settings().contains("DressUpItemNewStatus" + std::to_string(plain.no)));
}

}  // namespace
