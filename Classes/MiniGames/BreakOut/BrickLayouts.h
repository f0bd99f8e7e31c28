// The walls that the brick game can start with.
#pragma once

#include <string_view>
#include <vector>

namespace breakout {

constexpr int kColumns = 12;

/// The rows of each wall, from the top. The letters a to e are bricks of five colours.
// clang-format off
inline const std::vector<std::string_view> kLayouts[] = {
    {"aa........aa",
     "abb......bba",
     "abbccccccbba",
     "abbcddddcbba",
     "abbcdeedcbba",
     "abb..ee..bba",
     "abb..ee..bba",
     "abbcdeedcbba",
     "abbcdeedcbba",
     "abbcdeedcbba",
     "abb......bba",
     "abb......bba",
     "aa........aa"},

    {"aabbbbbbbbaa",
     "..aa.dd.aa..",
     "....eeee....",
     "...deeeed...",
     "..cd.ee.dc..",
     "..cdeeeedc..",
     ".bcde..edcb.",
     ".bcdeeeedcb.",
     ".b..eeee..b.",
     ".b..eeee..b.",
     "abcdeeeedcba",
     "abcd.ee.dcba",
     "a...e..e...a",
     "a.c.cccc.c.a",
     "a.a.aaaa.a.a"},

    {"aa..aaaa..aa",
     "ec...aa...ce",
     "ec..dddd..ce",
     "ec..b.b...ce",
     "ec..b.b...ce",
     "ec.ab.ba..ce",
     "ecaab.baaace",
     "edcdcaaaaade",
     "ecccacacccce",
     "e.ba...ab..e",
     "e.ba...ab..e",
     "e.b.aaa.b..e",
     "e...bbb....e",
     "e...c.c....e",
     "e...c.c....e"},
};
// clang-format on

}  // namespace breakout
