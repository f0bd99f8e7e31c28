// The SDK's cross-promotion, as far as the game calls it.
#pragma once

#include <functional>
#include <string>

class KelbraGameShow {
public:
    static bool isStartInterstitialShowed() { return true; }
    static void showStartInterstitial(const std::function<void()>& done, const std::string&) { done(); }
};
