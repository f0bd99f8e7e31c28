/*
 * Finds sprites on the screen by the start of their picture's file name.
 */
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

std::string pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const std::string file = sprite ? sprite->file() : "";
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return file.substr(file.rfind('/') + 1);
}

std::vector<Node*> spritesShowing(const std::string& start) {
    return onScreen(nodesWhere([&](Node& node) { return pictureOf(node).starts_with(start); }));
}

}  // namespace play
