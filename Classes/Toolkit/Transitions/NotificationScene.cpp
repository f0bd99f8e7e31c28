/*
 * Keeps one overlay scene in the director and gives the nodes put on it rising tags, from 1 on, so
 * that no tag is used twice.
 */
#include "Toolkit/Transitions/NotificationScene.h"

#include "Engine/Engine.h"

using namespace engine;

NotificationScene* NotificationScene::getInstance() {
    if (auto* overlay = dynamic_cast<NotificationScene*>(director().overlay())) return overlay;
    const auto overlay = make<NotificationScene>();
    overlay->setZOrder(kCenterOrder - 1);
    director().setOverlay(overlay);
    return overlay;
}

int NotificationScene::add(const Ref<Node>& node, int zOrder) {
    addChild(node, zOrder, ++lastTag_);
    return lastTag_;
}
