// Shows an ad after a delay, whatever scene runs by then. Of each kind only the latest request counts.
#pragma once

#include "Engine/Scene/Director.h"
#include "Platform/Ads/QNAD.h"

// The scheduler tells timers apart by this object and the kind's name, so requests of different
// kinds wait side by side.
class QNADManagerListener {
public:
    void showChartboostOnlyListener(float delay, const std::string& location) {
        // The location is copied into the callback, since the caller's string may be gone when the
        // timer fires.
        after(delay, "chartboost", [location] { QNAD::showChartboostOnly(location); });
    }

    void showADMobInterstitialOnlyListener(float delay, const std::string& location) {
        after(delay, "admob", [location] { QNAD::showADMobInterstitialOnly(location); });
    }

    void showKelbraInterstitialOnlyListener(float delay) { after(delay, "own", QNAD::showKelbraInterstitialOnly); }

    void showMCAdStickeeListener(float delay, int parameter) {
        after(delay, "sticker", [parameter] { QNAD::showMCAdStickee(true, parameter); });
    }

private:
    void after(float delay, const char* kind, engine::TimerCallback show) {
        // Drops a waiting request of the same kind: 5 seconds asked one second after 2 seconds
        // leaves a single ad, at second six.
        engine::director().scheduler().unschedule(this, kind);
        engine::director().scheduler().scheduleOnce(this, kind, delay, std::move(show));
    }
};
