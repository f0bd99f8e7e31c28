/*
 * Decides what each wave contains. The time played is split into bands, each with a rule of its
 * own and with quotas that are drawn when the band begins. `next` finds the band, gives its rule
 * what is left of the quotas, books the mix that comes back as used and turns it into a list of
 * kinds. The state carries over from call to call, so it must be called exactly once per wave.
 */
#include "MiniGames/WhackBoo/WhackWaves.h"

#include "MiniGames/MiniGameUtil.h"

using namespace engine;

namespace {

using Mix = WhackMix;

constexpr Mix operator+(Mix a, Mix b) {
    return {a.normal + b.normal, a.doubled + b.doubled, a.shielded + b.shielded, a.time + b.time, a.bomb + b.bomb};
}

// A negative factor is allowed: `next` subtracts by adding -1 times a mix.
constexpr Mix operator*(int times, Mix a) {
    return {times * a.normal, times * a.doubled, times * a.shielded, times * a.time, times * a.bomb};
}

// The rules below write a wave as a sum: 2 * N + D is two normal coins and a double one.
constexpr Mix N{.normal = 1};
constexpr Mix D{.doubled = 1};
constexpr Mix S{.shielded = 1};
constexpr Mix T{.time = 1};
constexpr Mix B{.bomb = 1};
constexpr Mix kNothing;

/// Where a band stands.
struct Band {
    /// What is left of the quotas.
    Mix left;
    // What this band has ordered so far.
    Mix used;
    // Counts the wave being made too, so it is 1 at a band's first wave.
    int waves;
};

int percent() {
    return Random::below(100);
}

// Limits are inclusive and cumulative, and must ascend. With {32, D}, {65, S} and otherwise N, the
// rolls 0 to 32 give D, 33 to 65 give S and 66 to 99 give N.
struct Chance {
    int upTo;
    Mix mix;
};

/// The first mix whose limit the roll does not pass.
Mix pick(int roll, std::initializer_list<Chance> chances, Mix otherwise) {
    const auto chosen = std::ranges::find_if(chances, [roll](const Chance& chance) { return roll <= chance.upTo; });
    return chosen == chances.end() ? otherwise : chosen->mix;
}

bool isFromOneTo(int most, int count) {
    return count >= 1 && count <= most;
}

Mix oneItem(const Band& band, int roll) {
    const bool doubles = band.left.doubled > 0;
    const bool shields = band.left.shielded > 0;
    if (doubles && shields) return pick(roll, {{32, D}, {65, S}}, N);
    // Until the band has had its first double one is certain here, and after that the chance is
    // one half. The next line does the same for shields.
    if (doubles) return roll <= 49 || band.used.doubled == 0 ? D : N;
    if (shields) return roll <= 49 || band.used.shielded == 0 ? S : N;
    return N;
}

Mix twoItems(const Mix& left) {
    if (left.doubled > 0) return left.shielded <= 0 || percent() <= 49 ? N + D : N + S;
    return left.shielded > 0 ? N + S : 2 * N;
}

/// `doubles` and `shields` are the shares of the quotas that are due.
Mix manyItems(const Mix& left, int count, int doubles, int shields) {
    if (left.doubled <= 0 && left.shielded <= 0) return count * N;
    // Fills the wave up with normal coins: for a count of 4, two doubles give 2 * N + 2 * D.
    const auto filled = [count](int special, Mix kind) { return (count - special) * N + special * kind; };
    const int roll = percent();
    if (doubles + shields == 3) return kNothing;
    if (doubles + shields < 3) {
        // When no double is due, a low roll falls through to the shields, which then get all rolls
        // from 0 to 79.
        if (roll <= 39 && isFromOneTo(2, doubles)) return filled(doubles, D);
        if (roll <= 79 && isFromOneTo(2, shields)) return filled(shields, S);
        return left.doubled > 0 && left.shielded > 0 ? (count - 2) * N + D + S : count * N;
    }
    if (roll <= 39) return N + D + S;
    if (roll <= 59 && isFromOneTo(3, doubles)) return filled(doubles, D);
    if (roll <= 79 && isFromOneTo(3, shields)) return filled(shields, S);
    return filled(1, shields > 0 ? S : D);
}

// Each band's rule gets a draw from 0 to 999, which mostly decides how many items come.

Mix band1(const Band& band, int draw) {
    const int doubles = band.left.doubled;
    if (doubles > 0 && percent() <= 49) return draw <= 649 ? D : N + D;
    if (draw <= 649) return N;
    // Two doubles need at least two left, so that this rule does not overdraw its quota.
    return doubles > 1 && percent() <= 29 ? 2 * D : 2 * N;
}

Mix band2(const Band& band, int draw) {
    // The due share shrinks wave by wave, rounded towards zero. In the first wave it is five
    // tenths, so 4 doubles left make 2 due and 1 shield left makes 0. From the sixth wave on
    // nothing is due, and `isFromOneTo` turns such counts away.
    const int tenths = 6 - band.waves;
    if (draw <= 350) return manyItems(band.left, 3, tenths * band.left.doubled / 10, tenths * band.left.shielded / 10);
    return draw <= 683 ? twoItems(band.left) : oneItem(band, percent());
}

Mix band3(const Band& band, int draw) {
    // Of 1000 draws 53 give four items, 210 three, 368 two and 369 one.
    const int count = draw <= 52 ? 4 : draw <= 262 ? 3 : draw <= 630 ? 2 : 1;
    const int roll = percent();
    // While the band's clock is outstanding, half of the waves bring it in place of one coin; a
    // wave of one is then the clock alone.
    if (band.left.time > 0 && roll <= 49) return (count - 1) * N + T;
    if (count > 2) return manyItems(band.left, count, band.left.doubled / 2, band.left.shielded / 2);
    return count == 2 ? twoItems(band.left) : oneItem(band, roll);
}

Mix band4(const Band& band, int draw) {
    const int roll = percent();
    // Only bombs have a quota in this band; doubles and shields come by chance alone. In both
    // halves the draw's limits 52, 157 and 631 separate waves of four, three, two and one.
    if (band.left.bomb <= 0) {
        if (draw <= 52) return pick(roll, {{39, 2 * N + D + S}, {59, 3 * N + S}, {79, 3 * N + D}}, 3 * D + S);
        if (draw <= 157) return pick(roll, {{29, N + D + S}, {49, 2 * N + S}, {69, 2 * N + D}}, 2 * D + S);
        if (draw <= 631) return pick(roll, {{32, D + S}, {65, N + S}}, N + D);
        return pick(roll, {{32, N}, {65, S}}, D);
    }
    if (draw <= 52) return pick(roll, {{29, 3 * N + B}, {59, 2 * N + D + B}, {79, N + D + S + B}}, 3 * D + S);
    // A fresh roll settles the first half, so the limits after it share the other 50%: 30% N + D +
    // B, 10% D + S + B and 10% 2 * D + S.
    if (draw <= 157) return percent() <= 49 ? 2 * N + B : pick(roll, {{59, N + D + B}, {79, D + S + B}}, 2 * D + S);
    if (draw <= 631) return percent() <= 49 ? N + B : pick(roll, {{59, D + B}, {79, S + B}}, N + D);
    return pick(roll, {{49, B}, {65, S}}, D);
}

Mix band5Single(const Mix& left, int roll) {
    // A bomb goes before the clock, which gets this chance once the bombs are used up.
    if (roll <= 49 && left.bomb > 0) return B;
    if (roll <= 49 && left.time > 0) return T;
    return left.shielded <= 0 ? pick(roll, {{59, D}, {79, N}}, D) : pick(roll, {{69, S}}, N);
}

Mix band5(const Band& band, int draw) {
    const int roll = percent();
    if (draw >= 974) return band5Single(band.left, roll);
    const int count = draw <= 435 ? 4 : draw <= 819 ? 3 : 2;
    const auto filled = [count](Mix special) {
        return (count - special.doubled - special.shielded - special.time - special.bomb) * N + special;
    };
    // The comparisons count as 0 or 1, so this holds one of each that is still owed. With both
    // owed, a wave of three becomes N + B + T and a wave of two is B + T without a coin.
    const Mix due = (band.left.bomb > 0) * B + (band.left.time > 0) * T;
    if (due != kNothing && roll <= 49) return filled(due);

    const int shields = band.left.shielded;
    if (shields <= 0) {
        if (count == 4) return pick(roll, {{39, 3 * N + D}, {79, 2 * N + 2 * D}, {89, N + 3 * D}}, 4 * N);
        return pick(roll, {{39, filled(D)}, {89, filled(2 * D)}}, count == 3 ? 3 * N : 2 * D);
    }
    if (count == 2) return pick(roll, {{59, N + S}}, D + S);
    // At most 3 shields can be left and the count is 3 or 4 here, so the padding does not go below
    // zero.
    return filled(pick(roll, {{count == 4 ? 39 : 59, D + S}, {79, shields * S}}, S));
}

Mix band6(const Band& band, int draw) {
    const int roll = percent();
    // Again only bombs have a quota, and once it is used up the mixes below bring coins alone.
    if (band.left.bomb > 0) {
        if (draw <= 567) return pick(roll, {{49, 3 * N + B}, {79, 2 * N + D + B}, {89, N + D + 2 * S}}, 4 * N);
        if (draw <= 794) return pick(roll, {{49, 2 * N + B}, {79, N + D + B}, {89, D + 2 * S}}, 3 * N);
        if (draw <= 930) return pick(roll, {{49, N + B}, {69, D + B}}, N + D);
        return pick(roll, {{49, B}, {69, -1 * N + D + B}}, S);
    }
    if (draw <= 567) return pick(roll, {{49, N + 2 * D + S}, {79, 2 * N + D + S}, {89, N + D + 2 * S}}, 4 * N);
    if (draw <= 794) return pick(roll, {{39, 2 * D + S}, {69, N + D + S}, {89, D + 2 * S}}, 3 * N);
    if (draw <= 930) return pick(roll, {{42, N + S}, {65, D + S}}, N + D);
    return pick(roll, {{42, N}, {65, D}}, S);
}

struct BandRules {
    // Inclusive, and ascending through the table, as the binary search in `next` requires.
    int lastSecond;
    /// Each quota is drawn between these two.
    Mix leastQuota, mostQuota;
    Mix (*wave)(const Band&, int draw);
};

constexpr BandRules kBands[] = {
    {5, 3 * D, 5 * D, band1}, {15, 3 * D + S, 5 * D + 3 * S, band2},     {25, 3 * D + S + T, 5 * D + 3 * S + T, band3},
    {35, B, 3 * B, band4},    {45, 2 * B + T, 4 * B + T + 3 * S, band5}, {55, 3 * B, 4 * B, band6},
};

/// In the order of `whackType`.
constexpr int Mix::*kCounts[] = {&Mix::normal, &Mix::doubled, &Mix::shielded, &Mix::time, &Mix::bomb};

/// A negative count leaves out its kind and all later ones.
std::vector<whackType> itemsOf(const Mix& mix) {
    // The list follows the order of the kinds, so 2 * N + D gives normal, normal, double. Whoever
    // hands it out in this order and runs short of holes loses the later kinds first.
    std::vector<whackType> items;
    for (int kind = 0; kind < std::ssize(kCounts) && mix.*kCounts[kind] >= 0; ++kind) {
        items.insert(items.end(), mix.*kCounts[kind], static_cast<whackType>(kind));
    }
    return items;
}

}  // namespace

std::vector<whackType> WhackWaves::next(int elapsedSeconds) {
    // Finds the first band that has not ended yet: second 5 is still in the first band, second 6
    // is in the second, and second 56 is past them all.
    const BandRules* rules = std::ranges::lower_bound(kBands, elapsedSeconds, {}, &BandRules::lastSecond);
    if (elapsedSeconds > 0 && rules != std::end(kBands)) {
        updateCurrentStep(rules - kBands);
    } else {
        // Before the first second and after the last band, the last rule goes on with whatever quotas stand.
        rules = std::end(kBands) - 1;
    }
    const Mix mix = rules->wave({quota_ + -1 * used_, used_, wavesInBand_}, Random::below(1000));
    // Counts what is ordered, whether or not a hole is free for it.
    used_ = used_ + mix;
    return itemsOf(mix);
}

void WhackWaves::updateCurrentStep(int band) {
    // New quotas are drawn only when the band changes; what the previous band left over is
    // dropped. Drawing them on each call would make `used_` meaningless.
    if (std::exchange(band_, band) != band) {
        wavesInBand_ = 0;
        used_ = kNothing;
        for (const auto count : kCounts) {
            // Equal limits fix a quota, such as the single clock of the third band.
            quota_.*count = createRandomInt(kBands[band].leastQuota.*count, kBands[band].mostQuota.*count);
        }
    }
    // Comes after the reset, so that a band's first wave is number 1, which `band2` builds its
    // shares on.
    ++wavesInBand_;
}
