/*
 * Checks the arcade's rules by calling them directly, with no game played: table reading, the
 * catalogue, rewards, medals, levels, random numbers and digit labels. The catalogue tests write a
 * small table through setCatalogue and then ask the one shared MiniGameData for the result.
 * Records and medals also live in the shared settings, so the order of calls within a test
 * matters: each expectation builds on what the calls before it have stored.
 */
#include "MiniGames/Common/MiniGameRecords.h"
#include "Tests/MiniGames/ArcadeTest.h"

using namespace engine;
using namespace driver;
using testing::ElementsAre;

namespace {

using ArcadeRules = ArcadeTest;

MiniGameData& catalogue() {
    return *MiniGameData::getInstance();
}

void setDate(int year, int month, int day) {
    // std::tm counts months from 0 and years from 1900. Noon keeps the date the same even if
    // daylight saving shifts the hour.
    std::tm date{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
    Clock::set(std::mktime(&date));
}

TEST_F(ArcadeRules, RowsAreFilledToTheWidestLine) {
    const std::string file = dataFolder() + "table.csv";
    // A quoted cell with a comma and doubled quotes, a row longer than the heading, a blank line
    // that still counts as a row, and a short last row without a line end.
    files::write(file, "id,name\r\n1,\"a, \"\"b\"\"\",extra\r\n\r\n12abc");
    const MiniGame::Table rows = MiniGame::CSV::parser(file);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("name").asString(), "a, \"b\"");
    // The third cell has no heading, so it is found under the empty name.
    EXPECT_EQ(rows[0].at("").asString(), "extra");
    EXPECT_EQ(rows[1].at("id").asString(), "");
    EXPECT_EQ(rows[2].at("id").asInt(), 12);
    EXPECT_EQ(rows[2].at("name").asString(), "");
}

TEST_F(ArcadeRules, CellsReadWholeNumbersByTheirDigitsAndFractionsToSevenDecimals) {
    // Each case is a text, its whole number and its fraction. The whole number ends at the first
    // character that is no digit, so "1e10" is 1 there and 1e10 as a fraction. Too large a whole
    // number stops at the limits of int, while a fraction beyond range gives 0.
    const std::tuple<const char*, int, float> cases[] = {
        {"12abc", 12, 12},
        {" 7", 7, 7},
        {"", 0, 0},
        {"abc", 0, 0},
        {"-3.9", -3, -3.9f},
        {"+5", 5, 5},
        {"0.12345678", 0, 0.1234567f},
        {"1e10", 1, 1e10f},
        {"2.5e3", 2, 2.5e3f},
        {"99999999999", INT_MAX, 99999999999.f},
        {"-99999999999", INT_MIN, -99999999999.f},
        {"\v\f5.5", 5, 5.5f},
        {"+-5", 0, 0},
        {"+ 5", 0, 0},
        {"0x1A", 0, 26},
        {"-0x.8", 0, -0.5f},
        {"inf", 0, 0},
        {"1e999", 1, 0},
    };
    for (const auto& [text, whole, fraction] : cases) {
        const MiniGame::Value cell(text);
        EXPECT_EQ(std::tuple(cell.asInt(), cell.asFloat()), std::tuple(whole, fraction)) << text;
    }
    // Only so much of a long text is looked at.
    const std::string ones(256, '1');
    // The 256 ones already fill the part that is read; otherwise the added 2 would make the number
    // ten times larger.
    EXPECT_EQ(MiniGame::Value(ones + "2.5").asDouble(), MiniGame::Value(ones).asDouble());
    EXPECT_EQ(MiniGame::Value(-2.9).asInt(), -2);
}

TEST_F(ArcadeRules, TheCatalogueAppliesRowsInTheirOrder) {
    setCatalogue(
        "gameId,order,visible,maxDiamond,maxBonus,maxGold,dayFirstRewardDivided\n"
        "1,3,1,5,8,70,0.5\n2,1,1,0,0,0,2\n3,2,1\n4,0,2\n13,0,1\n");
    // Orders 1, 2 and 3 belong to games 2, 3 and 1. Games 4 and 13 have order 0 and stay out of
    // the list, yet game 13 can still be looked up by its id.
    EXPECT_THAT(catalogue().getGameSortList(), ElementsAre(2, 3, 1));
    const MiniGameBean first = catalogue().getMiniGameByID(1);
    EXPECT_EQ(first.getMaxMoney(), 8);
    EXPECT_EQ(first.getTargetScore(), 10);
    // The table says 0.5, which is raised to 1 so that the day's first reward never shrinks; the 2
    // of game 2 stays.
    EXPECT_EQ(first.getDayFirstRewardDivided(), 1);
    EXPECT_EQ(catalogue().getMiniGameByID(2).getDayFirstRewardDivided(), 2);
    EXPECT_STREQ(catalogue().getMiniGameByID(13).getKey(), "mini_game_undefined_key");
    catalogue().setSetting({.calculationType = CalculationType::Gold});
    // The bean was fetched before the setting changed and still answers with the gold column, so
    // the kind of money is chosen when it is asked for.
    EXPECT_EQ(first.getMaxMoney(), 70);

    expectError("no column \"order\"");
    setCatalogue("gameId,visible\n1,1\n");
    EXPECT_TRUE(catalogue().getGameSortList().empty());
}

TEST_F(ArcadeRules, TheRewardIsTheScoresShare) {
    // Money, highest score, score and reward. The share is rounded down, 10 * 1 / 3 = 3, and held
    // between 0 and the full money: 150 of 100 pays 30, -5 pays 0. A highest score of 0 pays
    // nothing.
    const int cases[][4] = {{30, 100, 50, 15}, {30, 100, 150, 30}, {30, 100, 0, 0},
                            {10, 3, 1, 3},     {30, 10, -5, 0},    {30, 0, 0, 0}};
    for (const auto& [money, maxScore, score, reward] : cases) {
        MiniGameBean game;
        game.setMaxDiamond(money);
        game.setMaxScore(maxScore);
        EXPECT_EQ(game.rewardFor(score), reward) << score << " of " << maxScore;
    }
}

TEST_F(ArcadeRules, EachBonusIsPaidOnceAndTheDaysAlsoInANewMonth) {
    const std::string table = "gameId,order,firstRewardTarget,firstRewardBonus,dayFirstRewardDivided\n1,1,10,5,2\n";
    setCatalogue(table, {.firstReward = true});
    MiniGameRecords records(kFindDiffGame);
    EXPECT_EQ(records.countPlay(9, 3), 3);
    // The target of 10 is reached, but a play without a reward pays no bonus and does not use it
    // up: the next one still gets 3 + 5 = 8.
    EXPECT_EQ(records.countPlay(10, 0), 0);
    EXPECT_EQ(records.countPlay(10, 3), 8);
    EXPECT_EQ(records.countPlay(10, 3), 3);

    setCatalogue(table, {.dayFirstReward = true});
    setDate(2026, 9, 30);
    EXPECT_EQ(records.countPlay(10, 3), 6);
    EXPECT_EQ(records.countPlay(10, 3), 3);
    // The day is kept as digits: 126 years since 1900, month 8 counted from 0, day 30.
    EXPECT_EQ(settings().getInt("GAME_ONE_HIGHSCORE_FIRST_DAY"), 126830);
    const auto hasBadge = [] { return miniGames().createMainIcon(1, false)->childByName("bonusBadge") != nullptr; };
    EXPECT_FALSE(hasBadge());
    setDate(2026, 10, 1);
    EXPECT_TRUE(hasBadge());
    // The day of the month has dropped from 30 to 1, and the doubled reward must come back all the
    // same.
    EXPECT_EQ(records.countPlay(10, 3), 6);
}

TEST_F(ArcadeRules, MedalsFollowTheExperience) {
    const std::tuple<int, float, const char*> cases[] = {
        {0, 1, ""}, {150, 2.25f, "ui_jb_1.png"}, {300, 3, "ui_jb_2.png"}, {1000, 5, "ui_jb_4.png"}};
    for (const auto& [experience, progress, picture] : cases) {
        // Starting each case afresh keeps experience from adding up. Adding 0 to the stored -5
        // must still give a progress of 1.
        settings().setInt("game3nowexp", -5);
        miniGames().addMedalExp(3, experience);
        EXPECT_EQ(miniGames().getNowExpPercent(3), progress);
        const auto medal = miniGames().createMedal(3, false);
        EXPECT_EQ(medal->isVisible(), experience > 0);
        EXPECT_THAT(medal->file(), testing::EndsWith(picture));
    }
    EXPECT_FALSE(miniGames().createMedal(3, true)->isVisible());
}

TEST_F(ArcadeRules, EveryLevelHasAGameThatCanBeWonAndLaterOnesWrap) {
    const auto& levels = miniGames().getMiniLevelInfo();
    const int count = levels.size();
    ASSERT_EQ(count % 16, 0);
    for (int level = 1; level <= 3 * count; ++level) {
        // Levels past the table repeat its second half. With 32 rows, level 33 takes row 17, level
        // 47 row 31 and level 48 row 16.
        const int row = level <= count ? level : level % (count / 2) + count / 2;
        EXPECT_EQ(miniGames().getMiniGameTargetByLevel(level), levels[row - 1].target);
        EXPECT_THAT(miniGames().getMiniGameIdByLevel(level), testing::AnyOf(1, 3, 4, 5, 6, 7, 8, 11));
    }
    EXPECT_EQ(miniGames().getMiniGameIdByLevel(0), 0);
}

TEST_F(ArcadeRules, RandomNumbersCoverAnySignedRange) {
    std::set<int> seen;
    // With four equally likely values, 200 draws leave practically no chance of missing one.
    for (int draw = 0; draw < 200; ++draw) seen.insert(createRandomInt(-2, 1));
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(createRandomInt(3, 3), 3);
    // When the bounds are the wrong way round, the first one is the answer.
    EXPECT_EQ(createRandomInt(5, -5), 5);
}

TEST_F(ArcadeRules, DigitsAreCentredAndSkipWhatHasNoPicture) {
    launchGame();
    const auto label = MiniGameImageLabelSprite::withDigits(arcade::pathOf("time_"), arcade::Align::Center);
    label->setText("12345");
    // The new text replaces the five digits, and the question mark leaves no gap, so three digits
    // remain.
    label->setText("3?05");
    ASSERT_EQ(label->childCount(), 3);
    const Size digit = label->children()[0]->contentSize();
    EXPECT_EQ(label->children()[0]->position().x, -1.5f * digit.width);
    // The digits lie on both sides of the label's origin, and the label itself reports no width.
    EXPECT_EQ(label->contentSize(), Size(0, digit.height));
}

}  // namespace
