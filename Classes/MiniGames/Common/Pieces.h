// The small pieces that the arcade's pages and games are put together from.
// A picture's name without a folder is one of the arcade's common interface pictures.
#pragma once

#include "Engine/Engine.h"
#include "MiniGames/Common/MiniGameImageLabelSprite.h"
#include "MiniGames/MiniGameUtil.h"

namespace arcade {

using Align = MiniGameImageLabelSpriteTextAlignment;

/// The point at the given fractions of a node's size.
inline engine::Vec2 share(const engine::Node* node, float x, float y) {
    return node->contentSize().at({x, y});
}
/// The point at the given fractions of the arcade's design size.
inline engine::Vec2 designPoint(float x, float y) {
    return kMiniGameSizeDevice.at({x, y});
}

std::string pathOf(const std::string& name);
/// Never null: a missing file is logged and gives an empty sprite.
engine::Ref<engine::Sprite> picture(const std::string& name);
engine::Sprite* addPicture(engine::Node* parent, const std::string& name, engine::Vec2 at, int zOrder = 0);
/// A bar across the top of the design area, `drop` below its edge.
engine::Sprite* addTopBar(engine::Node* parent, const std::string& name, float drop = 0, int zOrder = 0);
/// `digits` is what the digit pictures' names begin with.
MiniGameImageLabelSprite* addNumber(engine::Node* parent, const std::string& digits, int number, engine::Vec2 at,
                                    Align alignment = Align::Left);

struct ButtonLook {
    const char* name;
    const char* normal;
    const char* pressed = "";
    const char* disabled = "";
};
constexpr ButtonLook kQuitButton{"quit", "quit1.png", "quit2.png"};
constexpr ButtonLook kRestartButton{"restart", "re1.png", "re2.png"};

engine::Ref<engine::MenuItem> button(const ButtonLook& look, std::function<void()> action);
/// The button's parent is a menu of its own, at the given node's origin.
engine::MenuItem* addButton(engine::Node* parent, const ButtonLook& look, engine::Vec2 at,
                            std::function<void()> action);
/// A button against the right end of a bar, its centre at the given height.
engine::MenuItem* addBarButton(engine::Node* bar, const ButtonLook& look, float y, std::function<void()> action);
void playButtonSound();

/// Has a panel grow into view.
void popUp(engine::Node* panel, float scale = 1);
/// What a pop-up of points does: it rises, stays, fades and removes itself.
engine::Action riseAndFade(float height, float riseSeconds, float fadeSeconds, float staySeconds = 0);

}  // namespace arcade
