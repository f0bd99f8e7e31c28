/*
 * Takes a room from the girl's entrance to the result overlay, with title, background and scenes
 * drawn from the subclass's bindings. The picker works on the bar and calls offerDone once the
 * last type has had its first pick, which reveals the next button. Tapping that lowers the bar,
 * sends the type buttons out and then shows the overlay.
 */
#include "RestPlace/Room/FittingRoom.h"

#include "RestPlace/Room/RoomResultLayer.h"
#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

/// As long as the girl takes to walk in.
constexpr float kOpeningSeconds = 0.7f;

/// Layouts may name these shop lists, which have no behaviour of their own.
[[maybe_unused]] const bool kShopListReaders = [] {
    for (const char* name : {"DressupShopListNode", "MakeupShopListNode", "PhotoDressupShopListNode"}) {
        kb::detail::registerReader(name, Node::create);
    }
    return true;
}();

}  // namespace

FittingRoom::FittingRoom() {
    answerClicks({
        {"leftCallback", &FittingRoom::leftCallback},
        {"rightCallback", &FittingRoom::rightCallback},
    });
}

ActivityInfo FittingRoom::activityInfo() const {
    const Bindings room = bindings();
    return {.title = room.title,
            .restart = room.restart,
            .place = room.street,
            .sharedNodes = {"BgPanel", "CharactorPanel"},
            .quittingUnlocks = true,
            .reportsQuitting = false};
}

void FittingRoom::onFirstEntry() {
    // The bindings are pure virtual, so they are read from here on and not in the constructor,
    // when the subclass does not exist yet.
    fitBackground(bindings().background);
    for (const char* button : {"nextButton", "moreButton", "miniButton"}) setShown(button, false);
    onClick("nextButton", [this] { doneCallback(); });
    find<RoomResultLayer>("DisplayUILayer")->getShareButton()->setOnClick([this](Widget* sender) {
        shareCallback(sender);
    });

    bringGirlIn(*find("CharactorPanel"));
    // The picker keeps a reference to the bar, so the bar has to be built first.
    bar_.emplace(this, layoutFile(), bindings().itemHeight);
    picker_.emplace(this, *bar_, stockShelves(), [this] { offerDone(); });
    picker_->open();
    run(act::after(kOpeningSeconds, [this] { playAnimation("typeButtonIn"); }));
}

void FittingRoom::offerDone() {
    setShown("nextButton", true);
    GuidedPicker::breathAnimation(*find("nextButton"));
}

void FittingRoom::doneCallback() {
    if (bindings().doneMakesSound) kb::playTouchSound();
    activity::hideBanner();
    // The bar goes down beside the type buttons; the overlay waits for the buttons' timeline, not
    // for the bar's.
    bar_->lower();
    playAnimation("typeButtonOut", [this] { showDisplayLayer(); });
}

void FittingRoom::showDisplayLayer() {
    activity::hideBanner();
    find<RoomResultLayer>("DisplayUILayer")->showDisplayLayer();
}
