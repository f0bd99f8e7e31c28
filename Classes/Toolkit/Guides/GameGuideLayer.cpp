/*
 * Creates each guide on the first request for its key, keeps it as a child and afterwards only
 * shows or hides it. The layer's children own the guides; the map just points to them.
 */
#include "Toolkit/Guides/GameGuideLayer.h"

using namespace engine;

KB_REGISTER_READER(GameGuideLayer);

void GameGuideLayer::showMoveGuide(Vec2 start, Vec2 end, const std::string& key) {
    if (!guides_.contains(key)) guides_[key] = addChild(make<GameMoveGuideNode>(start, end));
    showGuide(key);
}

void GameGuideLayer::showClickGuide(Vec2 point, const std::string& key) {
    if (!guides_.contains(key)) guides_[key] = addChild(make<GameClickGuideLayer>(point));
    showGuide(key);
}

void GameGuideLayer::showGuide(const std::string& key) {
    // Checked before indexing, because operator[] would insert a null guide that hideAll would
    // then call.
    if (!guides_.contains(key)) return log::error("no guide has the key \"%s\"", key.c_str());
    guides_[key]->show();
}

void GameGuideLayer::hideGuide(const std::string& key) {
    if (guides_.contains(key)) guides_[key]->hide();
}

void GameGuideLayer::hideAll() {
    for (const auto& [key, guide] : guides_) guide->hide();
}
