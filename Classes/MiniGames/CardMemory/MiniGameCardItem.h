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

    /// Shows the face, and calls back once there has been time to look at it.
    void turnFront(std::function<void()> onSeen);
    void turnBack();

private:
    engine::Action turnTo(int picture);
    void show(int picture);

    State state_ = State::FaceDown;
    int pictureType_ = 0;
};
