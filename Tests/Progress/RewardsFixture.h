// What the tests of the reward screens share.
#pragma once

#include "Common/Layers/CommonUILayer.h"
#include "Common/Scenes/VXIAPScene.h"
#include "Progress/GameDiamondService.h"
#include "Tests/AppShell/GameTest.h"

namespace driver {

inline int balance() {
    return GameDiamondService::getInstance()->getDiamondCount();
}

/// Launches the game at a scene that has a backdrop and the top bar, and gives its root.
inline engine::Node& launchAtStage() {
    const auto root = engine::build<VXIAPScene>();
    launchGameAt([&root] {
        root->addChild(engine::Sprite::create("Images/common/instruction.jpg"))
            ->setPosition(engine::windowSize().center());
        root->addChild(kb::KBCSLoader::createNodeWithVisibleSize(CommonUILayer::kLayout));
        return kb::sceneAround(root);
    });
    return *root;
}

/// For the buttons of a pop-up, which do nothing while it appears.
inline void settleAndTap(const Target& target) {
    waitUntilStill(target);
    tap(target);
}

}  // namespace driver
