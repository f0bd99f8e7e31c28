// Two ready-made animations, and the gray look.
#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Node.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class KBActionHelper : public Singleton<KBActionHelper> {
public:
    static constexpr int kForever = -1;

    /// Pulses between the two multiples of the node's present scale.
    void playHeartBeatAction(engine::Node* node, float upFactor, float downFactor, float halfPeriod, int repeat);

    /// Shows the files prefix + number + suffix on a sprite in turn, all of them in `duration`.
    /// The callback follows each cycle, except when they run forever.
    void playSpriteAnimationAction(engine::Node* node, float duration, const std::string& prefix, int count, int first,
                                   std::function<void()> callback = {}, int repeat = 1,
                                   const std::string& suffix = ".png", bool stopOtherActions = false);
};

/// These work on sprites, image widgets and skeletons.
class KBShaderHelper {
public:
    static void spriteToGrayColor(engine::Node* node) { setGray(node, true); }
    static void revertSpriteColor(engine::Node* node) { setGray(node, false); }

private:
    static void setGray(engine::Node* node, bool gray);
};

}  // namespace kb
