/*
 * Checks the score, the locking of cards and the banner of the memory game. The tests find a
 * matching or a wrong partner with otherCard, which asks the cards themselves, and turn pairs with
 * the helper that the automatic player uses too. Timing matters, since a third card is tapped
 * while a pair is still being shown.
 */
#include "MiniGames/Common/MiniGamePause.h"
#include "Tests/MiniGames/ArcadeTest.h"
#include "Tests/MiniGames/GamesPlay.h"

using namespace engine;
using namespace driver;
using namespace play;

namespace {

using CardMemory = ArcadeTest;
using Card = MiniGameCardItem;

// A card of the wanted sort has to exist, as the result of the search is used without a check.
Card& otherCard(const Card& card, bool matching) {
    const auto cards = findAll<Card>();
    return **std::ranges::find_if(cards,
                                  [&](Card* other) { return other != &card && other->isPair(card) == matching; });
}

TEST_F(CardMemory, ThreeWrongPairsScoreFiftySeven) {
    startFreePlay(kCardMemoryGame);
    Card& first = *find<Card>();
    for (int wrong = 0; wrong < 3; ++wrong) turnCards(first, otherCard(first, false));
    std::set<std::string> faces;
    for (Card* card : findAll<Card>()) {
        // Cards already matched stay face up and must not be turned again.
        if (card->state() == Card::State::FaceUp) continue;
        if (faces.size() == 5) screenshot("cards");
        faces.insert(turnCards(*card, otherCard(*card, true)).first);
    }
    EXPECT_EQ(faces.size(), 8u);
    openArcadeResult();
    EXPECT_EQ(shownNumber("finalScore"), 57);
}

TEST_F(CardMemory, AThirdCardWaitsForThePairAndAGoodMemoryLosesEightAtMost) {
    const MiniGameLayer& game = startFreePlay(kCardMemoryGame);
    Card& first = *find<Card>();
    Card& third = otherCard(first, true);
    Card& wrong = otherCard(first, false);
    tap(first);
    tap(wrong);
    // The taps come about 0.2 and 1.3 seconds after the pair was turned. The third card would
    // match the first, yet it has to stay face down both times.
    for (const float seconds : {0.2f, 1.1f}) {
        wait(seconds);  // While the pair is shown.
        tap(third);
        EXPECT_EQ(third.state(), Card::State::FaceDown);
    }
    const auto showsItsBack = [&](Card& card) {
        // The third card was never turned, so its picture is the back to compare with.
        return pictureOf(*card.normalImage()) == pictureOf(*third.normalImage()) && card.scale() == 1;
    };
    waitUntil([&] { return showsItsBack(first) && showsItsBack(wrong); }, "the pair to turn back");
    playArcadeGame();
    waitFor<MiniGameGameOver>();
    // The wrong pair turned above counts towards the eight points too, so the score is at least
    // 51.
    EXPECT_GE(game.score(), 59 - 8);
}

/// The pause page hides the banner. The other games ask for it again on their return; this one asks once, when made.
TEST_F(CardMemory, AsksForItsBannerOnceSoThatAResumeLeavesItHidden) {
    // Counts only the calls whose second argument is true, which ask for the banner to be shown.
    const auto shownBanners = [] {
        return std::ranges::count_if(java().calls("showBanner"),
                                     [](const jni::Call& call) { return std::get<bool>(call.arguments.at(1)); });
    };
    startFreePlay(kCardMemoryGame);
    const auto shown = shownBanners();
    EXPECT_GE(shown, 1);
    tap("pause");
    waitFor<MiniGamePause>();
    tap("resume");
    waitFor<MiniGameLayer>();
    step(2);
    EXPECT_EQ(shownBanners(), shown);
    tap(*find<Card>());
    EXPECT_EQ(find<Card>()->state(), Card::State::Turning) << "the game goes on";
}

}  // namespace
