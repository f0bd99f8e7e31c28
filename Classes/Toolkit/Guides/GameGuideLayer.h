// Shows guide fingers, each kept under a key of the scene's choosing. A scene's layout holds it as
//     {name: "GameGuideLayer", class: "GameGuideLayer"}
// at the world's origin and unscaled.
#pragma once

#include <map>
#include <string>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"
#include "Toolkit/Guides/GameGuideNode.h"

class GameGuideLayer : public kb::LayoutBacked<GameGuideLayer, engine::Layer> {
public:
    // A key keeps the kind and the positions that it was first shown with.
    void showMoveGuide(engine::Vec2 start, engine::Vec2 end, const std::string& key);
    void showClickGuide(engine::Vec2 point, const std::string& key);
    /// Shows the guide that the key has already; an unknown key is logged.
    void showGuide(const std::string& key);

    void hideGuide(const std::string& key);
    void hideAll();

private:
    std::map<std::string, GameGuideNode*> guides_;
};
