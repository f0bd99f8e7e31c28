/*
 * Deals eight pairs into a four by four grid and referees the clicks. The cards animate and
 * compare themselves, while this layer remembers the open pair and takes a point when a card
 * reports a miss. No new pair can start until both cards of the last one are at rest.
 */
#include "MiniGames/CardMemory/MiniGameCardMemoryLayer.h"

#include "MiniGames/Common/GameParts.h"
#include "MiniGames/Common/Reports.h"

using namespace engine;
using namespace arcade;

REGISTER_MINI_GAME(kCardMemoryGame, MiniGameCardMemoryLayer);

namespace {

using CardState = MiniGameCardItem::State;

constexpr int kFullScore = 60;
constexpr int kSide = 4;
constexpr Size kSpacing(62.5f, 82.5f);

// The pile must not be empty. Taking entries out at random also shuffles the deal, as no entry can
// come twice.
int takeAny(std::vector<int>& pile) {
    const auto taken = pile.begin() + Random::below(pile.size());
    const int value = *taken;
    pile.erase(taken);
    return value;
}

/// Two cards each of eight of the nine themes. A theme has two pictures, of which a game uses one.
std::vector<int> resetCardTypeInfo() {
    std::vector<int> themes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> types;
    // Cards are added in twos and each pair uses up a theme, so the grid needs an even number of
    // cards, at most 18.
    while (types.size() < kSide * kSide) {
        const int theme = takeAny(themes);
        // Theme 3 gives type 6 or 7, and all nine themes together span 0 to 17.
        types.insert(types.end(), 2, 2 * theme + (Random::below(100) <= 50 ? 1 : 0));
    }
    return types;
}

}  // namespace

MiniGameCardMemoryLayer::MiniGameCardMemoryLayer()
    : MiniGameLayer({.id = kCardMemoryGame, .background = "gamebg.jpg"}) {}

Ref<Scene> MiniGameCardMemoryLayer::scene() {
    return sceneOf(make<MiniGameCardMemoryLayer>());
}

void MiniGameCardMemoryLayer::setUp() {
    showGameBanner();
    MiniGameUtil::scaleLayerToMiddleBottom(this, kMiniGameSizeDevice);
    addBooth(this, MiniGameUtil::getCardMemoryPath("booth.png"), MiniGameUtil::getCardMemoryPath("host.png"));
    // Must be set before play is checked for its end, because a score of 0 counts as finished.
    setScore(kFullScore);
    initAllCardItem();
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    Menu* menu = addChild(Menu::create(), 3);
    std::vector<int> pile = resetCardTypeInfo();
    const auto onClick = [this](MiniGameCardItem& card) { selectCardItemMenuCallFunc(card); };
    for (int place = 0; place < kSide * kSide; ++place) {
        // The row comes from a whole-number division: place 6 is column 2, row 1, which gives
        // (0.5, 0.5), right of and above the middle.
        const Vec2 fromMiddle(place % kSide - 1.5f, 1.5f - place / kSide);
        auto* card = menu->addChild(MiniGameCardItem::createCardItem(takeAny(pile), onClick), 0, place + 1);
        card->setPosition(designPoint(0.5f, 0.4f) + kSpacing.at(fromMiddle) * dynamicValue(1));
        cards_.push_back(card);
    }
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(MiniGameCardItem& card) {
    if (card.state() != CardState::FaceDown) return;
    // A finished pair is cleared only here, at the next valid click. While it is still turning,
    // second_ stays set and the click is dropped.
    if (isPairSettled()) first_ = second_ = nullptr;
    if (second_) return;
    card.turnFrontWithPreItem(first_, [this] { addScore(-1); });
    (first_ ? second_ : first_) = &card;
}

bool MiniGameCardMemoryLayer::isPairSettled() const {
    if (!second_) return false;
    // A match comes to rest face up and a miss face down, so a wrong pair still on show is not
    // settled.
    const CardState atRest = first_->isPair(*second_) ? CardState::FaceUp : CardState::FaceDown;
    return first_->state() == atRest && second_->state() == atRest;
}

bool MiniGameCardMemoryLayer::isFinished() const {
    return score() == 0 || std::ranges::count(cards_, CardState::FaceUp, &MiniGameCardItem::state) == kSide * kSide;
}
