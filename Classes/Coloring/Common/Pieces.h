// What the coloring and drawing screens, which are built in code, are put together from.
#pragma once

#include "Engine/Engine.h"
#include "Toolkit/Base/Screen.h"
#include "Toolkit/Popups/CPPopLayer.h"
#include "Toolkit/Widgets/Sticker.h"

namespace PictorDraw {

inline constexpr char kCommonSheet[] = "coloring/ui/common.plist";
inline constexpr char kStampSheet[] = "coloring/stamp/stamp.plist";
inline constexpr char kDeskPicture[] = "coloring/ui/draw_dbmb.png";

/// A design length at the layout scale of these screens.
inline float operator""_s(unsigned long long length) {
    return length * CRConstant::s_scale;
}

using Nodes = std::vector<engine::Ref<engine::Node>>;

/// A file when the name has a folder, else a frame of a loaded sheet. One that is missing is logged, and empty.
engine::Ref<engine::Sprite> picture(const std::string& name, engine::Color tint = engine::kWhite);
engine::Ref<engine::Sprite> stampPicture(int index);
/// A picture at the window's centre, as wide as the window.
engine::Ref<engine::Sprite> backdrop(const std::string& file);

engine::Ref<engine::Node> scaled(engine::Ref<engine::Node> node, float scale);
engine::Ref<engine::Node> fittedToWidth(engine::Ref<engine::Node> node, float width);
engine::Ref<engine::Node> shifted(engine::Ref<engine::Node> node, engine::Vec2 offset);
/// A node that holds the layers, the first lowest, each at its centre plus the layer's own position.
engine::Ref<engine::Node> stack(engine::Size size, const Nodes& layers);
/// The same, as large as the first layer is before its scale.
engine::Ref<engine::Node> stack(const Nodes& layers);

/// Adds the child under a name, by which the playthroughs find it.
template <class T>
T* addAt(engine::Node* parent, const engine::Ref<T>& child, engine::Vec2 position, const std::string& name = {},
         int zOrder = 0) {
    child->setPosition(position);
    if (!name.empty()) child->setName(name);
    return parent->addChild(child, zOrder);
}

/// Calls a callback, if one is set.
template <class Callback, class... Arguments>
void report(const Callback& callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

std::string translated(const std::string& key);
/// The translated key in white, with an outline and a shadow that falls `shadowDrop` to the right and down.
engine::Ref<kb::Sticker> outlinedTitle(const std::string& key, const char* font, float size, engine::Color outline,
                                       float shadowDrop);

engine::Ref<engine::ControlButton> closeButton(std::function<void()> onClick);
/// Draws the eye to the save buttons.
void pulseForEver(engine::Node* button);
/// Keeps the banner's room free, at the top of the screen.
void addAdBar(engine::Node* screen, float height, int zOrder = 0);
/// Draws the nodes where no one sees them, so that their pictures are decoded and handed to the graphics driver, and
/// their texts painted, while the screen that will show them is being built rather than in the frame that does.
void drawUnseen(const Nodes& nodes);
/// Drops the menu into the screen, over everything below that z-order.
CPPopLayer* openInDropDown(engine::Node* screen, const engine::Ref<engine::Node>& menu, int zOrder);
/// Takes the drop-down that the menu is in away.
void closeDropDown(engine::Node* menu);

}  // namespace PictorDraw

/// Three stars that decorate the top of a menu.
class StarsBar : public engine::Node {
public:
    StarsBar();
};
