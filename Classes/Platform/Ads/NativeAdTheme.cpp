/*
 * Draws one of four colour schemes by remotely set weights and writes it as one JSON object. The
 * table row supplies the colours and the button's place, and the formatter leaves the button
 * background out when the row has none.
 */
#include "Platform/Ads/NativeAdTheme.h"

#include <numeric>

#include "Engine/Engine.h"
#include "Sdk/Config/AppConfig.h"

namespace {

constexpr int kWhite = 0xffffff, kBlack = 0, kGray = 0x555555, kGreen = 0xa5e04c;

struct Theme {
    int background;
    int text;
    std::optional<int> button;
    int buttonTitle;
    int buttonPosition;
};

// The order is tied to the remote keys: row 0 is weighed by weight_NativeAD_Theme1, row 3 by
// weight_NativeAD_Theme4.
constexpr std::array<Theme, 4> kThemes = {{
    {kGray, kWhite, {}, kWhite, 2},
    {kGray, kWhite, kGreen, kWhite, 1},
    {kWhite, kBlack, kGreen, kBlack, 1},
    {kWhite, kBlack, {}, kGreen, 2},
}};

const Theme& drawTheme() {
    std::array<float, kThemes.size()> weights;
    for (size_t i = 0; i < weights.size(); ++i) {
        const std::string key = "weight_NativeAD_Theme" + std::to_string(i + 1);
        weights[i] = AppConfig::getInstance()->getGameFunctionSettingFloat(key, 1);
    }
    float draw = engine::Random::fraction() * std::reduce(weights.begin(), weights.end());
    // With four weights of 1 and a fraction of 0.6 the draw is 2.4; it falls to 1.4, then 0.4, and
    // picks the third row.
    for (size_t i = 0; i < weights.size(); draw -= weights[i++]) {
        if (draw <= weights[i]) return kThemes[i];
    }
    // Reached when no weight covers the draw, for instance after float rounding.
    return kThemes.front();
}

}  // namespace

std::string drawNativeAdTheme() {
    const Theme& theme = drawTheme();
    // The fragment carries its own trailing comma, so the JSON stays valid with or without it.
    const std::string button = theme.button ? engine::format(R"("color_button_bg":%d,)", *theme.button) : "";
    return engine::format(
        R"({"color_bg":%d,"color_title":%d,"color_content":%d,%s"color_button_title":%d,"color_button_pos":%d})",
        theme.background, theme.text, theme.text, button.c_str(), theme.buttonTitle, theme.buttonPosition);
}
