/*
 * Decides whether the older daily bonus is due and runs its pop-up. The check records the first
 * day and otherwise leaves the decision to the base class. The pop-up sits in a pop layer on the
 * notification scene, and both of its buttons go through close, so that one answer at most reaches
 * the shared record as a decline or a claim.
 */
#include "Progress/Rewards/DailyBonusServiceOld.h"

#include "AppShell/AppShell.h"
#include "AppShell/Popups/PictureButton.h"
#include "Engine/Graphics/Sprite.h"
#include "Progress/Stored.h"
#include "Toolkit/Transitions/NotificationScene.h"

using namespace engine;

namespace {

const Stored<bool> kFirstDayRecorded{"DailyBonusIsFistShow"};
const Stored<std::string> kFirstDay{"firstShowTime"};
const std::string kFolder = "extensions/adModule/dailyBonus/";

}  // namespace

// The first call stores today as the first day and so returns false. On a later day the strings
// differ and the base class decides. The flag is put without a flush because the set after it
// flushes the settings.
bool DailyBonusServiceAuxOld::getHaveDailyBonus() {
    if (!kFirstDayRecorded.get()) {
        kFirstDayRecorded.put(true);
        kFirstDay.set(getTodaysString());
        remindIn(kSecondsPerDay);
    }
    return kFirstDay.get() != getTodaysString() && DailyBonusServiceAux::getHaveDailyBonus();
}

void DailyBonusPopoverNodeOld::open() {
    const auto popup = build<DailyBonusPopoverNodeOld>(kFolder + "ui_getit.png");
    if (!popup) return;
    Node* panel = popup->getBackground();
    for (const char* picture : {"ui_fsg.png", "ui_jbzs.png"})
        placeOnPanel(panel, Sprite::create(kFolder + picture), {0.5f, 0.6f});
    placeOnPanel(panel, Sprite::create(kFolder + "ui_everyday.png"), {0.5f, 0.9f});
    // The popup owns these buttons, so a counted reference in their callbacks would keep it alive
    // through itself.
    popup->getCancelButton()->setOnClick([self = popup.get()] { self->cancelVideo(); });
    popup->getOKButton()->setOnClick([self = popup.get()] { self->watchVideo(); });

    const Ref<PictorDraw::CPPopLayer> layer = popup->inPopLayer();
    popup->popLayer_ = layer;
    NotificationScene::getInstance()->setNode(layer);
    layer->show(true);
}

/// False when it is closing already.
bool DailyBonusPopoverNodeOld::close() {
    // Emptying popLayer_ before hiding makes a second tap find nothing.
    const auto layer = std::exchange(popLayer_, {});
    if (layer) layer->hide(true, true);
    return static_cast<bool>(layer);
}

void DailyBonusPopoverNodeOld::cancelVideo() {
    if (close()) DailyBonusServiceAuxOld::decline();
}

void DailyBonusPopoverNodeOld::watchVideo() {
    if (!close()) return;
    // The callback captures nothing, so it doesn't depend on the closing popup.
    DailyBonusServiceAuxOld::claim(offer::Reward::Nothing, [] {
        GameAnalyticsService::getInstance()->showVideo("DailyBonus");
        QNSpread::showCBVideo("", "");
        QNAnalytics::onEvent("cb_Bounce", {});
    });
}

bool kb::DailyBonusServiceOld::checkAndShowDailyBonus() {
    using Record = DailyBonusServiceAuxOld;
    if (!Record::getHaveDailyBonus() || Record::getDailyBonusAlertNodeHasBeenShowed()) return false;
    DailyBonusPopoverNodeOld::open();
    return true;
}
