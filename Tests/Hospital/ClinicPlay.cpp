/*
 * Plays the hospital's dressing, foot test and pharmacy scenes up to the scene that follows each.
 * Every playthrough waits for its scene, does its steps by pointer and goes out through
 * leaveByNext, which returns once the change of scene is over. The pharmacy first deals with the
 * offer to unlock goods, as a customer may ask for goods that are locked.
 */
#include "Tests/Hospital/ClinicPlay.h"

#include "Hospital/Dressing/NurseDressupScene.h"
#include "Hospital/FootTest/FootTestScene.h"
#include "Hospital/Pharmacy/DrugStoreScene.h"
#include "Hospital/Pharmacy/ToolUnlockLayer.h"
#include "Progress/GameDataService.h"
#include "RestPlace/Girl/GirlCharactor.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Progress/RewardsPlay.h"

using namespace driver;
using namespace engine;

namespace play {
namespace {

/// The goods that a visit hands out stay locked from the next visit on until they are won back; the stored lock of
/// goods 0 counts for nothing, as no goods have that number.
bool areGoodsLocked() {
    constexpr int kGoods = 19;
    // Without this overall lock the single ones do not count. With it, goods 1 to 18 are looked at
    // and one locked is enough.
    if (!progress().isAllToolLock()) return false;
    for (int goods = 1; goods < kGoods; ++goods) {
        if (!progress().isToolUnlock(goods)) return true;
    }
    return false;
}

int touchSounds() {
    return audio::timesPlayed("sound/touch.mp3");
}

}  // namespace

// Call it before the next button is tapped. The handlers share the record with the caller and fill
// it in as the calls arrive, so a test can tell whether the tap's sound came before or after them.
std::shared_ptr<NextsOrder> hearNextsOrder() {
    auto heard = std::make_shared<NextsOrder>();
    java().handle("onMissionCompleted", [heard](const jni::Call&) {
        heard->touchSoundsAtReport = touchSounds();
        heard->hospitalLevelAtReport = progress().getCurrentSubLevel(GameDataService::kHospital);
        return jni::Value();
    });
    java().handle("setLevel", [heard](const jni::Call&) {
        heard->touchSoundsAtLevelUp = touchSounds();
        return jni::Value();
    });
    return heard;
}

void leaveByNext() {
    // Held weakly, because the button may be destroyed with its scene while the wait below still
    // asks about it.
    const WeakRef<Node> next = &waitFor("Button_next");
    tap(next.get());
    // Both parts are needed: the old button must be gone or off the stage, and the change must be
    // over.
    waitUntil([&] { return !(next && next->isRunning()) && !director().isChangingScene(); }, "the next scene");
}

void putOnUniform(int dress, int cap) {
    waitFor<NurseDressupScene>();
    followGuide();
    waitForGuide();
    drag(format("dress%d", dress), find<GirlCharactor>()->toWorld({0, -20}));
    // The dress and cap may differ from those the guide shows, so just the end of its path is
    // used, as the place for the cap.
    drag(format("cap%d", cap), waitForGuide().to);
}

void dressNurse(int dress, int cap) {
    putOnUniform(dress, cap);
    leaveByNext();
}

void tickleUntilSocks() {
    waitFor("tool1");
    waitUntilStill("tool1");
    carry("tool1", "sockRect");
    // The tool stays in the hand while it rubs, and is let go after the first sock has shown.
    rubUntil([] { return isOnScreen("sock1"); });
    release();
    waitUntilStill("sock1");
}

void passFootTest(int sock) {
    waitFor<FootTestScene>();
    tickleUntilSocks();
    drag(format("sock%d", sock), "sockRect");
    leaveByNext();
}

int goodsAskedIn(int slot) {
    const std::string picture = node<Sprite>(format("need_%d", slot)).file();
    // The number follows the last underscore: from a name ending in "_12.png" this takes "12.png",
    // and the conversion stops at the dot and gives 12.
    return std::stoi(picture.substr(picture.rfind('_') + 1));
}

std::string goodsName(int goods) {
    return format("tool_%d", goods);
}

void serveCustomers() {
    waitUntilStill("board_0");
    for (int slot = 0; slot < 8; ++slot) {
        const std::string bubble = format("need_%d", slot);
        // Asked anew for each slot just before it is served, so an empty slot is skipped.
        if (!node(bubble).isVisible()) continue;
        drag(goodsName(goodsAskedIn(slot)), bubble);
    }
}

void servePharmacy() {
    waitFor<DrugStoreScene>();
    auto& offer = *find<ToolUnlockLayer>();
    // The stored locks decide what to expect. If goods are locked, the offer has to come and is
    // taken; if none are, an offer that is open now is a failure.
    if (areGoodsLocked()) {
        waitUntil([&] { return offer.isOpen(); }, "the offer to unlock the goods that the last visit handed out");
        tap("unlockByGift");
        winGiftBox();
    } else if (offer.isOpen()) {
        fail("the offer to unlock goods came though none are locked");
    }
    serveCustomers();
    leaveByNext();
}

}  // namespace play
