// An ad at the screen's edge, on the overlay: the animated icon of another of the maker's games, or the platform's
// sticker ad.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/Singleton.h"

namespace kb {

class FriendGameAdService : public Singleton<FriendGameAdService> {
public:
    enum class GameType { None = -1, Bakery, Pets, Rocket };
    enum class ADPosition { BottomLeft, BottomRight, MiddleLeft, MiddleRight, TopLeft, TopRight };

    /// The game that the Java side wants promoted; none when it names one that is unknown here.
    GameType getShowingGameType() const;
    void showAD(bool show, ADPosition position);

private:
    int layerTag_ = 0;
};

class FriendGameAdLayer : public engine::Layer {
public:
    using GameType = FriendGameAdService::GameType;
    using ADPosition = FriendGameAdService::ADPosition;
    enum class AdType { None = -1, Icon = 0, Sticker = 1 };

    void showAD(bool show, GameType game, ADPosition position);
    bool isShowing() const { return showing_; }
    AdType getShowingAdType() const { return adType_; }

private:
    static AdType chooseAd(GameType game);
    void showIcon();
    void makeIcon();
    engine::Vec2 iconPlace(bool onScreen) const;
    void inSence();
    void playAnimate();
    void outSence();
    void adBtnCallBack();

    bool showing_ = false;
    AdType adType_ = AdType::None;
    GameType game_ = GameType::None;
    ADPosition adPosition_ = ADPosition::MiddleLeft;
    engine::Sprite* icon_ = nullptr;
    std::vector<std::string> frames_;
    engine::Vec2 endPosition_;
};

}  // namespace kb
