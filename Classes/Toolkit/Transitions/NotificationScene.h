// The overlay: it is drawn above every scene and survives scene changes, as does whatever is put on it.
#pragma once

#include "Engine/Scene/Scene.h"

class NotificationScene : public engine::Scene {
public:
    /// Made, and given to the director, on first use.
    static NotificationScene* getInstance();

    int getTopOrder() const { return kTopOrder; }
    int getCenterOrder() const { return kCenterOrder; }

    // Each adds the node and answers the tag that it was given.
    int setNode(const engine::Ref<Node>& node) { return add(node, node->zOrder()); }
    int setCenterNode(const engine::Ref<Node>& node) { return add(node, kCenterOrder); }
    int setTopNode(const engine::Ref<Node>& node) { return add(node, kTopOrder); }
    int setLoadingNode(const engine::Ref<Node>& node) { return add(node, 2 * kTopOrder); }

private:
    static constexpr int kTopOrder = 999999;
    static constexpr int kCenterOrder = 899999;

    int add(const engine::Ref<Node>& node, int zOrder);

    int lastTag_ = 0;
};
