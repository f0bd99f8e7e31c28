/*
 * Keeps the fixed table of sweet patterns and draws from it at random by height. Both draw
 * functions split the climb into the same three bands, changing at 3840 and 8640, and a height
 * exactly on a border belongs to the upper band. The table's order carries meaning, because the
 * bands are ranges of its indices: 0 to 5 are easy, 6 to 11 harder, 12 to 20 hardest. A row put in
 * or taken out shifts these ranges, so the bounds in drawPattern must move with it.
 */
#include "MiniGames/Jump/JumpPatterns.h"

#include "MiniGames/MiniGameUtil.h"

namespace jump {
namespace {

using Rows = std::vector<std::string_view>;

constexpr float kMiddleHeight = 3840;
constexpr float kGreatHeight = 8640;

/// Runs of equal rows.
Rows runs(std::initializer_list<std::pair<int, std::string_view>> counted) {
    Rows rows;
    // Repeats a view, not its text, so the rows must come from string literals or other text that
    // outlives the table. {{5, "#.."}, {5, ".#."}} gives ten rows, the first five with their sweet
    // at the left.
    for (const auto& [count, row] : counted) rows.insert(rows.end(), count, row);
    return rows;
}

// clang-format off
const Pattern kPatterns[] = {
    {10, 10, 90, 0, {"########", ".#######", "..######", "...#####", "....####", ".....###", "......##", ".......#",
                     "#.......", "##......", "###.....", "####....", "#####...", "######.."}},
    {20, 25, 340, 0, runs({{20, "####"}})},
    {5, 200, 4, 0, {"##########", ".########.", "..######..", "...####...", "....##...."}},
    {50, 50, 360, 0, {"#.#", ".#.", "#.#"}},
    {5, 50, 320, 0, {"##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...",
                     ".##..", "..##.", "...##", "..##.", ".##..", "##..."}},
    {5, 50, 320, 0, {"...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##",
                     "..##.", ".##..", "##...", ".##..", "..##.", "...##"}},
    {5, 5, 190, 0, {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."}},
    {0, 40, 10, 0.5f, runs({{20, "#"}})},
    {0, 40, 10, -0.5f, runs({{20, "#"}})},
    {200, 160, 60, 0, runs({{5, "#.."}, {5, ".#."}, {5, "..#"}})},
    {200, 160, 60, 0, runs({{5, "..#"}, {5, ".#."}, {5, "#.."}})},
    {300, 200, 220, 0, {"#.", ".#", "#.", ".#", "#.", ".#", "#.", ".#"}},
    {0, 0, 580, 0, {"#"}},
    {120, 0, 40, 0, {"#..#"}},
    {20, 200, 100, 0, {"...#...", "..#.#..", ".#...#.", "#.....#"}},
    {35, 200, 10, 0, {".##....", "....##.", "..##...", ".....##", "##....."}},
    {350, 0, 170, 0, {"##"}},
    {230, 200, 0, 0, runs({{1, "..#"}, {1, ".#."}, {4, "#.."}, {1, ".#."}, {1, "..#"}, {1, ".#."}, {4, "#.."}})},
    {40, 200, 30, 0, {".#....", ".....#", "#.....", "....#."}},
    {225, 0, 10, 0, runs({{6, ".#."}, {3, "..."}, {6, "#.#"}, {3, "..."}, {6, "..#"}})},
    {225, 0, 10, 0, runs({{6, ".#."}, {3, "..."}, {6, "#.#"}, {3, "..."}, {6, "#.."}})},
};
// clang-format on

/// Mostly one of the hard patterns, and now and then one of the easy ones before them.
int drawMostlyHard(int firstEasy, int lastEasy, int lastHard) {
    const int number = createRandomInt(lastEasy, lastHard);
    // The last easy index stands for the whole easy range. With bounds 0, 5 and 11, a draw of 8 is
    // used as it is, while a draw of 5 leads to a second draw between 0 and 5.
    return number == lastEasy ? createRandomInt(firstEasy, lastEasy) : number;
}

}  // namespace

const Pattern& drawPattern(float height) {
    if (height < kMiddleHeight) return kPatterns[createRandomInt(0, 5)];
    // The highest band mixes in the middle patterns as its easy ones, so indices 0 to 5 no longer
    // come up there.
    return kPatterns[height < kGreatHeight ? drawMostlyHard(0, 5, 11) : drawMostlyHard(6, 11, 20)];
}

int drawGap(float height) {
    if (height < kMiddleHeight) return createRandomInt(0, 10) <= 4 ? 80 : 160;
    if (height < kGreatHeight) return createRandomInt(0, 10) <= 4 ? 200 : 160;
    // A draw of 2 gives 240 half units.
    return 200 + 20 * createRandomInt(0, 2);
}

}  // namespace jump
