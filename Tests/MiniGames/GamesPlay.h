// What a player sees of the games, and how late the hand follows.
#pragma once

#include <deque>

#include "MiniGames/CardMemory/MiniGameCardItem.h"
#include "Tests/MiniGames/ArcadePlay.h"

namespace play {

/// The name of the picture that a sprite shows, without its folder.
std::string pictureOf(const engine::Node& sprite);
/// The sprites on the screen whose picture's name begins with the text.
std::vector<engine::Node*> spritesShowing(const std::string& start);

/// The picture on the screen that no other there is like.
engine::Node& oddPicture();
/// Turns two cards, waits until they are at rest, and gives the faces that they showed.
std::pair<std::string, std::string> turnCards(MiniGameCardItem& first, MiniGameCardItem& second);
/// Whether a bomb lies the given number of steps above the runner.
bool isBombAhead(int steps);

/// Hands a sight on as late as a scripted player reacts. It is called once a frame.
template <class Sight>
class SlowEyes {
public:
    Sight operator()(const Sight& now) {
        sights_.push_back(now);
        if (sights_.size() > kReactionFrames + 1) sights_.pop_front();
        return sights_.front();
    }

private:
    std::deque<Sight> sights_;
};

}  // namespace play
