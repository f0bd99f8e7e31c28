/*
 * Lays one menu item for each pairing of pen type and highlight on the same spot, four in all, and
 * swaps them by visibility alone. The show method leaves one of them visible and remembers its pen
 * type, so selected and unselected can change the highlight without being told the pen.
 */
#include "Coloring/Page/ColorinFillScenePenButton.h"

#include "Coloring/Common/Pieces.h"

using namespace engine;
using namespace PictorDraw;

namespace {

constexpr float kRestingScale = 0.8f;

struct FillPenIcon {
    ColorinFillPenType type;
    const char* tinted;
    const char* outline;
};

constexpr FillPenIcon kIcons[] = {
    {ColorinFillPenType::Crayon, "coloring_lbbicd.png", "coloring_lbbic.png"},
    {ColorinFillPenType::Can, "coloring_szbicd.png", "coloring_szbic.png"},
};

Ref<Node> imageOf(const FillPenIcon& icon, bool highlighted) {
    return coloringButtonImage(stack({PDChangeColorMenuItem::tintedLayer(icon.tinted), picture(icon.outline)}),
                               highlighted);
}

}  // namespace

Ref<Node> coloringButtonImage(const Ref<Node>& icon, bool highlighted) {
    if (highlighted) return stack({picture("draw_dbt2_1.png"), icon});
    return stack({scaled(stack({picture("draw_dbt2.png"), icon}), kRestingScale)});
}

ColorinFillScenePenButton::ColorinFillScenePenButton(Menu* menu, Vec2 place, const std::function<void()>& onTap) {
    for (const FillPenIcon& icon : kIcons) {
        for (const bool highlighted : {false, true}) {
            // The pressed image has the opposite highlight, so a dim button lights up under the
            // finger and a lit one dims.
            const auto item =
                PDChangeColorMenuItem::create(imageOf(icon, highlighted), imageOf(icon, !highlighted), onTap);
            looks_.push_back({icon.type, highlighted, addAt(menu, item, place, "penButton")});
        }
    }
    // Leaves only the lit crayon visible; until then the four items cover one another.
    selected();
}

void ColorinFillScenePenButton::show(ColorinFillPenType type, bool highlighted) {
    type_ = type;
    for (const Look& look : looks_) look.item->setVisible(look.type == type && look.highlighted == highlighted);
}

void ColorinFillScenePenButton::setPenColor(int colorIndex) {
    // Hidden items are coloured too, so a later change of pen or highlight already shows the
    // current colour.
    for (const Look& look : looks_) look.item->setColor(resources().getUsedColorAtIndex(colorIndex));
}
