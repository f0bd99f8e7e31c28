// The tips page: a game's name, a picture of how it is played, and the button that starts it.
#pragma once

#include "MiniGames/Common/MiniGameBaseLayer.h"

class MiniGameReminder : public MiniGameBaseLayer {
public:
    /// Makes the game the service's current one. In target mode the guide, if any, shows in place of the best score.
    static engine::Ref<engine::Scene> scene(int gameId, bool targetMode, engine::Ref<engine::Node> guide = nullptr);

    bool init() override;

private:
    void initReminderLayer(bool targetMode, const engine::Ref<engine::Node>& guide);
    void addStall();
    void addTitleBar(engine::Node* top);
    void addBestScore(engine::Node* plate);
    void closeReminder();
    void closeScene();

    int gameId_ = 0;
    /// The title bar and the rules, which stand in the scene over the page and the guide it may hold.
    engine::Ref<engine::Layer> top_;
};
