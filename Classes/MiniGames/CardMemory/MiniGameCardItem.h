// A card of the pairs game, which turns itself over.
#pragma once

#include "Engine/Engine.h"

class MiniGameCardItem : public engine::MenuItem {
public:
    enum class State { FaceUp, FaceDown, Turning };

    /// Face down. The picture type is from 0 to 17.
    static engine::Ref<MiniGameCardItem> createCardItem(int pictureType,
                                                        std::function<void(MiniGameCardItem&)> onClick);

    State state() const { return state_; }
    bool isPair(const MiniGameCardItem& other) const { return pictureType_ == other.pictureType_; }

    /// Shows the face. If it is no pair with the card turned before (null for a first card), both turn back once there
    /// has been time to look, and `onMiss` hears of it.
    void turnFrontWithPreItem(MiniGameCardItem* previous, std::function<void()> onMiss);

private:
    void turnFrontCallBackEnd(MiniGameCardItem* previous, const std::function<void()>& onMiss);
    void turnBack();
    engine::Action turnTo(int picture);
    void show(int picture);

    State state_ = State::FaceDown;
    int pictureType_ = 0;
};
