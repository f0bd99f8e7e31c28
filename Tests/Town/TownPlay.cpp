#include "Tests/Town/TownPlay.h"

#include "Common/Guides/NurseGuides.h"
#include "Common/Layers/CommonInstructionScene.h"
#include "Common/Rewards/ChestBonusScene.h"
#include "Engine/Engine.h"
#include "Platform/Ads/Placements.h"
#include "Platform/Ads/QNADManager.h"
#include "Platform/Facades/QNSpread.h"
#include "Progress/DailyBonusService.h"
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

void waitForNurse() {
    waitUntil([] { return !find<MapPlayerNode>() || !find<MapPlayerNode>()->isWalking(); }, "the end of the walk");
    step(2);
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

void settleOnMap() {
    waitFor<MapScene>();
    wait(1.2f);
    if (isDailyBonusOffered()) {
        declineDailyBonus();
    } else if (find<DailyBonusNode>()) {
        fail("the daily bonus came though the day's was claimed or declined");
    }
    if (isOnScreen("closeCalendar")) tap("closeCalendar");
    waitForGuide();
}

void goToDuePlace() {
    settleOnMap();
    followGuide();
    waitUntil([] { return !find<MapScene>(); }, "the place to open");
    if (find<AnimationIntroductionScene>()) leaveBy<AnimationIntroductionScene>("playButton");
}

void startActivity() {
    waitFor<CommonInstructionScene>();
    leaveBy<CommonInstructionScene>("Button_play");
}

void admitPatients() {
    waitFor<HospitalClinicScene>();
    while (true) {
        waitUntil([] { return shownGuide() || isOnScreen("Button_play"); }, "the finger or the play button");
        if (!shownGuide()) break;
        followGuide();
    }
    leaveBy<HospitalClinicScene>("Button_play");
}

void passGate() {
    waitUntil([] { return !director().isChangingScene() && (find<WorkPlaceMapScene>() || isKeyOffered()); },
              "the work map");
    waitForNurse();
    if (!isKeyOffered()) {
        if (!nextGate()) return;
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

void openHospitalRoom(int room) {
    passGate();
    Node& button = node(format("roombtn_%d", room));
    scrollIntoView(button);
    tap(button);
    startActivity();
}

std::vector<std::string> hearAnnouncements() {
    std::vector<std::string> names;
    while (true) {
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
