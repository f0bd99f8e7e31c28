// The girl as each place wants her: dressed, made up, idling and placed.
#include "Common/Guides/NurseGuides.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Toolkit/Base/Screen.h"

using namespace engine;

// The nurse guides, beneath the girl, show her in her saved work outfit.
[[maybe_unused]] static const bool isInTheNurseGuides = NurseDialogueLayer::setGirlFactory(
    [](float scale) -> Ref<Node> { return GirlCharactor::createSavedWorkPlaceCharactor(scale); });

namespace {

// ChosenMakeup puts on what the player has stored; Plain puts on the first item that the catalogue
// has of each type.
enum class Face { ChosenMakeup, Plain };

/// Where her entrance starts, in window widths.
constexpr float kInTheWings = 1.5f;

Vec2 inWindow(float x, float y) {
    return {windowSize().width * x, windowSize().height * y};
}

// One and a half windows across, and 300 scaled units below the top edge: with a window height of
// 1136 and a sizeScale of 1, y is 836. The entrance then moves her one width left, to the middle.
Vec2 beforeMorningEntrance() {
    return inWindow(kInTheWings, 1) - Vec2(0, 300 * sizeScale);
}

void makeUp(GirlCharactor& girl, Face face) {
    MakeupDataService& catalogue = *MakeupDataService::getInstance();
    if (face == Face::ChosenMakeup) return girl.loadDefaultMakeupItems(catalogue.getUserMakeupItems());
    for (const MakeupType& type : catalogue.getAllMakeupTypes()) {
        const std::vector<MakeupItem> items = catalogue.getAllMakeupItemsByType(type);
        // A type without items is passed over, as front() on an empty list is undefined.
        if (!items.empty()) girl.changeMakeupItem(items.front());
    }
}

// The outfit is looked up by place, while the chosen makeup is the same everywhere. The result is
// null when the skeleton cannot be made, so a caller that goes on to use the girl has to check
// first.
Ref<GirlCharactor> dressedFor(const std::string& place, Face face, float scale, Vec2 position) {
    Ref<GirlCharactor> girl = GirlCharactor::create(scale);
    if (!girl) return nullptr;
    girl->playDressUpWaitAnimation();
    girl->loadDefaultDressUpItems(DressUpDataService::getInstance()->getUserDressUpItems(place));
    makeUp(*girl, face);
    girl->setPosition(position);
    return girl;
}

// Shoes have two slots, so just two pictures are set: resource1 for the left foot and resource2
// for the right, as in girl::kSlots.
DressUpItem partyShoes() {
    const std::string folder = "Images/restplace/dressup/choice/shoe/dressup/";
    DressUpItem shoes;
    shoes.type = "DressUpTypeShoes";
    shoes.resource1 = folder + "left_shoe/dressup_xzt_left_shoe_3.png";
    shoes.resource2 = folder + "right_shoe/dressup_xzt_right_shoe_3.png";
    return shoes;
}

}  // namespace

Ref<GirlCharactor> GirlCharactor::createNewWorkPlaceCharactor(float scale) {
    return dressedFor("WorkBegin", Face::ChosenMakeup, scale, beforeMorningEntrance());
}

Ref<GirlCharactor> GirlCharactor::createSavedWorkPlaceCharactor(float scale) {
    return dressedFor("WorkPlace", Face::ChosenMakeup, scale, {});
}

Ref<GirlCharactor> GirlCharactor::createHomeCharactor(float scale) {
    return dressedFor("Home", Face::Plain, scale, beforeMorningEntrance());
}

Ref<GirlCharactor> GirlCharactor::createSPACharactor(float scale) {
    // She is put straight into view, half way across and 0.15 of the height up, so no entrance is
    // needed.
    return dressedFor("SPA", Face::Plain, scale, inWindow(0.5f, 0.15f));
}

Ref<GirlCharactor> DressUpCharactorInterface::createDressUpcharactor(float scale) {
    Ref<GirlCharactor> girl = dressedFor("Dressup", Face::ChosenMakeup, scale, inWindow(kInTheWings, 0.5f));
    // This has to follow the stored outfit, whose shoes it covers. It changes her pictures only;
    // the stored choice stays as it was.
    if (girl) girl->changeDressUpItem(partyShoes());
    return girl;
}

Ref<GirlCharactor> MakeupCharactorInterface::createMakeupcharactor(float scale) {
    Ref<GirlCharactor> girl = dressedFor("Dressup", Face::ChosenMakeup, scale, inWindow(kInTheWings, 0.14f));
    if (!girl) return nullptr;
    // Replaces the dress-up idle that dressedFor started.
    girl->playMakeupWaitAnimation();
    girl->setAnchor({0.5f, 0});
    return girl;
}
