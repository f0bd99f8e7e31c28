#include "Tests/Town/TownPlay.h"

#include "Common/Guides/NurseGuides.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Rewards/ChestBonusScene.h"
#include "Engine/Engine.h"
#include "Platform/Ads/Placements.h"
#include "Platform/Ads/QNADManager.h"
#include "Platform/Facades/QNSpread.h"
#include "Progress/DailyBonusService.h"
#include "Progress/GameDataService.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Progress/RewardsPlay.h"
#include "Town/Clinic/HospitalClinicScene.h"
#include "Town/Map/CalendarLayer.h"
#include "Town/Map/MapScene.h"
#include "Town/Preview/AnimationIntroductionScene.h"
#include "Town/Preview/PreviewScene.h"
#include "Town/Street/StreetScene.h"
#include "Town/Street/UpgradeScene.h"
#include "Town/Title/StartScene.h"
#include "Town/WorkPlace/WorkPlaceMapScene.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// A button by which a street's room is entered: its page holds a door and a sign, which both open it.
Button& roomButton(Node& page) {
    Button* door = nullptr;
    page.walk([&](Node& node) {
        auto* button = dynamic_cast<Button*>(&node);
        if (!door && button && isOnScreen(button)) door = button;
    });
    if (!door) fail("the room \"" + page.name() + "\" shows no button");
    return *door;
}

/// Taps a button that pops up, and waits for its scene to be left.
template <class Screen>
void leaveBy(const char* button) {
    tap(button);
    waitUntil([] { return director().isChangingScene() || !find<Screen>(); }, "the scene to be left");
}

/// A gate's key comes in the chest where the remote configuration lets the gate offer a video and one is ready, and
/// in the gift box otherwise.
bool isChestOffered() {
    return QNADManager::getBonusAdType(kUnlockToolLocationUnlockTool) == 0 && QNSpread::isVideoOnlyReady();
}

bool isKeyOffered() {
    return find<ChestBonusScene>() || isOnScreen("giftboxlayer");
}

/// The end of a walk may open the chest, which comes as a scene of its own over the work map.
void waitForNurse() {
    waitUntil(
        [] {
            const MapPlayerNode* nurse = find<MapPlayerNode>();
            return !director().isChangingScene() && (!nurse || !nurse->isWalking());
        },
        "the end of the walk");
}

void waitForWorkMap() {
    waitUntil([] { return !director().isChangingScene() && (find<WorkPlaceMapScene>() || isKeyOffered()); },
              "the work map");
    waitForNurse();
}

/// Whether a closed gate stands before the room, which is the next to play: the first two have none.
bool isGateClosedBefore(int room) {
    constexpr int kFirstGatedRoom = 2;
    return room >= kFirstGatedRoom && !progress().isSubLevelUnlock(GameDataService::kHospital, room);
}

/// The gate that can be tapped: a closed one that is not tinted.
Widget* nextGate() {
    for (Button* button : findAll<Button>()) {
        if (button->name().starts_with("miniButton_") && button->isVisible() && button->isTouchEnabled()) return button;
    }
    return nullptr;
}

void scrollIntoView(Node& thing) {
    const Vec2 stairs(windowSize().width - 6, windowSize().height / 2);
    const float margin = 70;
    for (int strokes = 0; strokes < 10; ++strokes) {
        waitUntil([] { return !node<ScrollView>("ScrollView_1").isScrolling(); }, "the view to rest");
        const float y = centerOf(thing).y;
        if (y > margin / 2 && y < windowSize().height - margin) return;
        drag(pointOn("ScrollView_1", stairs), stairs + Vec2(0, y < margin ? 100 : -100), 4);
    }
}

std::string closeAnnouncement() {
    waitFor("playButton");
    const Label& name = node<Label>("Text_1");
    const std::string shown = name.isVisible() ? name.text() : "";
    leaveBy<UpgradeScene>("playButton");
    return shown;
}

}  // namespace

void enterTown() {
    waitFor<StartScene>();
    tap("ButtonStart");
    waitFor<PreviewScene>();
    tap("skipButton");
}

void settleOnMap(Calendar calendar) {
    waitFor<MapScene>();
    if (isDailyBonusOffered()) {
        declineDailyBonus();
    } else if (find<DailyBonusNode>()) {
        fail("the daily bonus came though the day's was claimed or declined");
    }
    waitUntil([] { return isOnScreen("closeCalendar") || shownGuide(); }, "the calendar or the finger");
    if (calendar == Calendar::kComes) {
        if (!isOnScreen("closeCalendar")) fail("the map pointed at the next place, but the calendar never came");
        tap("closeCalendar");
    } else if (isOnScreen("closeCalendar")) {
        fail("the calendar came, though the map neither followed the opening nor began a day");
    }
    waitForGuide();
}

void goToDuePlace(Calendar calendar) {
    settleOnMap(calendar);
    const bool previewed = progress().getCurrentMainLevel() != GameDataService::kHospital;
    followGuide();
    waitUntil([] { return !director().isChangingScene() && !find<MapScene>(); }, "the place to open");
    if (previewed != (find<AnimationIntroductionScene>() != nullptr)) {
        fail(previewed ? "the place opened without its preview" : "the hospital opened through a preview");
    }
    if (previewed) leaveBy<AnimationIntroductionScene>("playButton");
}

void startActivity() {
    waitFor<CommonInstructionScene>();
    leaveBy<CommonInstructionScene>("Button_play");
}

void admitPatients() {
    // Each of the four patients is fetched at the door, then led to a bed.
    constexpr int kMostGuides = 8;
    waitFor<HospitalClinicScene>();
    for (int guides = 0;; ++guides) {
        waitUntil([] { return shownGuide() || isOnScreen("Button_play"); }, "the finger or the play button");
        if (!shownGuide()) break;
        if (guides == kMostGuides) fail(format("the hospital showed its finger more than %d times", kMostGuides));
        followGuide();
    }
    leaveBy<HospitalClinicScene>("Button_play");
}

void passGate() {
    waitForWorkMap();
    if (!isKeyOffered()) {
        if (!nextGate()) fail("no gate was closed before the next room");
        scrollIntoView(*nextGate());
        tap(nextGate());
        waitUntil(isKeyOffered, "the gate's offer");
    }
    const bool chest = isChestOffered();
    if (chest != (find<ChestBonusScene>() != nullptr)) {
        fail(chest ? "the gate offered the gift box, though a video was ready for the chest"
                   : "the gate offered the chest, though it had no video to offer");
    }
    if (chest) {
        // Whether the device offers videos is what the launch has set.
        claimChest(QNSpread::isCBVideoReady());
    } else {
        winGiftBox();
    }
    waitFor<WorkPlaceMapScene>();
    waitForNurse();
}

void reachOpenRoom() {
    waitForWorkMap();
    if (isKeyOffered() || nextGate())
        fail("the work map offered a key or showed a closed gate before a room that was open");
}

void openHospitalRoom(int room) {
    if (isGateClosedBefore(room)) {
        passGate();
    } else {
        reachOpenRoom();
    }
    Node& button = node(format("roombtn_%d", room));
    scrollIntoView(button);
    tap(button);
    startActivity();
}

std::vector<std::string> hearAnnouncements() {
    // Which comes is what the day brings: a new target game's announcement, or the congratulation on a won one with
    // the next room's announcement after it.
    constexpr int kMostScreens = 2;
    std::vector<std::string> names;
    for (int screens = 0; screens <= kMostScreens; ++screens) {
        waitUntil([] { return !director().isChangingScene() && (find<StreetScene>() || find<UpgradeScene>()); },
                  "the street");
        if (find<UpgradeScene>()) {
            if (const std::string name = closeAnnouncement(); !name.empty()) names.push_back(name);
        } else if (find<MiniGameGuideLayer>()) {
            tap("secenButton");
        } else {
            return names;
        }
    }
    fail(format("the street showed more than %d announcements", kMostScreens));
}

void knockAtStreetRoom(int room) {
    hearAnnouncements();
    auto& pages = node<PageView>("closeShotLayout");
    const auto waitForPage = [&] { waitUntil([&] { return !pages.isScrolling(); }, "the page to turn"); };
    waitForPage();
    if (pages.currentPage() != room) tap(node("navigationBar").childByTag(room + 1));
    waitForPage();
    tap(roomButton(*pages.children().at(room)));
}

void openStreetRoom(int room) {
    knockAtStreetRoom(room);
    if (room % 2 == 0) startActivity();
}

void returnToMap() {
    waitUntil([] { return !director().isChangingScene(); }, "the scene to show");
    if (!find<WorkPlaceMapScene>()) hearAnnouncements();
    tap("backButton");
}

}  // namespace play
