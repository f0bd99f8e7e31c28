/*
 * Plays the memory game by turning cards in pairs. The first round goes through all cards in order
 * and notes which face each one showed, leaving out pairs that matched by luck. The second round
 * turns the remembered pairs.
 */
#include "Tests/MiniGames/GamesPlay.h"

using namespace driver;
using namespace engine;

namespace play {

using Card = MiniGameCardItem;

std::pair<std::string, std::string> turnCards(Card& first, Card& second) {
    // Read before the taps, so the first card has to lie face down when this is called.
    const std::string back = pictureOf(*first.normalImage());
    const auto face = [&](const Card& card) { return pictureOf(*card.normalImage()); };
    const auto isTurned = [&](const Card& card) { return face(card) != back && card.scale() == 1; };
    tap(first);
    tap(second);
    waitUntil([&] { return isTurned(first) && isTurned(second); }, "the cards to show their faces");
    // The faces are read before the cards rest, because a wrong pair then shows its back again.
    const std::pair faces(face(first), face(second));
    waitUntil([&] { return second.state() != Card::State::Turning; }, "the cards to rest");
    return faces;
}

/// Looks at all cards two by two, and then turns the pairs that it remembers.
void playCardMemory() {
    const std::vector<Card*> cards = findAll<Card>();
    std::map<std::string, std::vector<Card*>> seen;
    for (size_t place = 0; place < cards.size() && isArcadePlaying(); place += 2) {
        const auto [first, second] = turnCards(*cards[place], *cards[place + 1]);
        if (first == second) continue;
        seen[first].push_back(cards[place]);
        seen[second].push_back(cards[place + 1]);
    }
    for (const auto& [face, pair] : seen) turnCards(*pair.at(0), *pair.at(1));
}

}  // namespace play
