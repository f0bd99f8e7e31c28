/*
 * Holds the palettes and the shelf as constant tables and expands them into the loader's vectors
 * in its constructor; after that, only randomColor changes any state. Each shelf row becomes a
 * book of eight cards, whose file names follow one of two schemes. The code builds names and paths
 * but loads no pictures.
 */
#include "Coloring/ResourcesLoader.h"

#include "Engine/Engine.h"

using namespace engine;

namespace PictorDraw {
namespace {

constexpr int kStampCount = 24;
constexpr int kImageBackgroundCount = 12;
constexpr int kCardsInBook = 8;

constexpr Color kUsedColors[] = {
    {0, 0, 0},     {255, 255, 255}, {127, 127, 127}, {196, 0, 0},   {121, 1, 1},   {255, 99, 161},
    {0, 120, 255}, {0, 18, 255},    {78, 0, 255},    {144, 0, 255}, {255, 0, 210}, {246, 120, 254},
    {0, 198, 255}, {133, 236, 255}, {95, 255, 182},  {0, 255, 42},  {19, 185, 1},  {0, 111, 29},
    {255, 0, 0},   {255, 120, 0},   {255, 180, 0},   {255, 222, 0}, {252, 255, 0}, {228, 255, 0},
};

// From index 3 on, the inside colour equals the entry of kUsedColors at the same index; the first
// three pairs are greys, black and white, and do not follow this.
constexpr DoubleColor kDoubleColors[] = {
    {{0, 0, 0}, {255, 255, 255}},   {{230, 230, 230}, {127, 127, 127}}, {{255, 255, 255}, {0, 0, 0}},
    {{255, 233, 0}, {196, 0, 0}},   {{203, 253, 0}, {121, 1, 1}},       {{255, 250, 199}, {255, 99, 161}},
    {{255, 252, 0}, {0, 120, 255}}, {{0, 251, 255}, {0, 18, 255}},      {{12, 255, 0}, {78, 0, 255}},
    {{216, 255, 0}, {144, 0, 255}}, {{255, 222, 159}, {255, 0, 210}},   {{225, 254, 182}, {246, 120, 254}},
    {{3, 33, 100}, {0, 198, 255}},  {{0, 78, 255}, {133, 236, 255}},    {{42, 2, 254}, {95, 255, 182}},
    {{22, 1, 134}, {0, 255, 42}},   {{255, 246, 0}, {19, 185, 1}},      {{0, 254, 191}, {0, 111, 29}},
    {{246, 254, 0}, {255, 0, 0}},   {{122, 253, 0}, {255, 120, 0}},     {{255, 0, 0}, {255, 180, 0}},
    {{0, 0, 0}, {255, 222, 0}},     {{0, 78, 255}, {252, 255, 0}},      {{162, 0, 255}, {228, 255, 0}},
};

// Neighbouring entries are neighbouring hues, and the last leads back to the first. No colour
// occurs twice, which randomColor relies on when it steps to the next entry.
constexpr Color kHueRing[] = {
    {255, 218, 0}, {218, 255, 0}, {145, 255, 0}, {72, 255, 0}, {0, 255, 0}, {0, 255, 72}, {0, 255, 145},
    {0, 255, 218}, {0, 218, 255}, {0, 145, 255}, {0, 72, 255}, {0, 0, 255}, {72, 0, 255}, {145, 0, 255},
    {218, 0, 255}, {255, 0, 218}, {255, 0, 145}, {255, 0, 72}, {255, 0, 0}, {255, 72, 0}, {255, 145, 0},
};

struct BookRow {
    int id;
    const char* title;
    const char* folder;
    // A book of listed cards names their files by a stem and a code of two digits.
    const char* framesStem = nullptr;
    // Required whenever framesStem is set, as are grayStem and all eight codes, because makeCard
    // tests framesStem alone.
    const char* maskStem = nullptr;
    const char* grayStem = nullptr;
    int codes[kCardsInBook] = {};
};

// The order of the rows is the order of the books and is independent of the ids, which go into the
// names of covers and card pictures.
constexpr BookRow kShelf[] = {
    {8, "Dinosaurs", "dinosaur"},
    {1, "Cars", "cars", "car", "car", "c", {11, 31, 34, 42, 51, 52, 55, 63}},
    {2, "Girls", "girls", "girl", "girl", "gz", {24, 23, 22, 21, 15, 14, 13, 12}},
    {3, "Dogs", "dogs", "g", "dog", "g", {12, 14, 25, 33, 35, 43, 52, 61}},
    {4, "Cats", "cat"},
    {5, "Kids", "kids"},
    {6, "Animals", "animals"},
    {7, "Fruits", "fruits"},
};

Card makeCard(const BookRow& book, int index) {
    Card card{.bookId = book.id, .index = index, .pictureFile = format("coloring/card/%d/%d.png", book.id, index + 1)};
    const std::string folder = format("ColoringRes/%s/", book.folder);
    if (book.framesStem) {
        // Code 31 of the cars splits into 3 and 1, which gives car3-1.plist, car_3_1.plist and
        // c3-1-bottom.png.
        const int a = book.codes[index] / 10, b = book.codes[index] % 10;
        card.framesFile = folder + format("frames/%s%d-%d.plist", book.framesStem, a, b);
        card.configFile = files::fullPath(folder + format("mask/%s_%d_%d.plist", book.maskStem, a, b));
        card.grayFile = files::fullPath(folder + format("gray/%s%d-%d-bottom.png", book.grayStem, a, b));
    } else {
        // Indices start at 0 but folders at 1: the first dinosaur card uses
        // ColoringRes/dinosaur/1/ with frames.plist, x.png and g.png.
        card.format = CardFormat::Numbered;
        card.framesFile = folder + format("%d/frames.plist", index + 1);
        card.configFile = files::fullPath(folder + format("%d/x.png", index + 1));
        card.grayFile = files::fullPath(folder + format("%d/g.png", index + 1));
    }
    return card;
}

Book makeBook(const BookRow& row) {
    Book book{row.id, row.title, format("coloring/book/book_%d.png", row.id), {}};
    for (int index = 0; index < kCardsInBook; ++index) book.cards.push_back(makeCard(row, index));
    return book;
}

}  // namespace

ResourcesLoader::ResourcesLoader()
    : usedColors_(std::begin(kUsedColors), std::end(kUsedColors)),
      doubleColors_(std::begin(kDoubleColors), std::end(kDoubleColors)),
      pureColorBackground_{"DrawResources/background/ui_bgsyp_0.png", "DrawResources/background/ui_bgsl_0.png"} {
    for (int n = 1; n <= kStampCount; ++n) stamps_.push_back({format("stamp_%d.png", n)});
    // Number 0 belongs to the pure colour background, so the wallpapers start at 1.
    for (int n = 1; n <= kImageBackgroundCount; ++n) {
        imageBackgrounds_.push_back(
            {format("Images/wallpapers/choice/ui_bgsyp_%d.jpg", n), format("Images/wallpapers/sl/ui_bgsl_%d.png", n)});
    }
    for (const BookRow& row : kShelf) books_.push_back(makeBook(row));
}

Color ResourcesLoader::getUsedColorAtIndex(int index) const {
    // With 24 colours, -1 gives entry 0 and 30 gives entry 23. The explicit int makes the unsigned
    // size a signed bound, so negative indices compare correctly.
    return usedColors_[std::clamp<int>(index, 0, usedColors_.size() - 1)];
}

Color ResourcesLoader::randomColor() {
    const int count = std::size(kHueRing);
    const int drawn = Random::below(count);
    // A repeat moves on to the next hue and wraps at the end: drawing 20 after 20 gives 0. As the
    // stored index starts at 0, the first call cannot return the first hue.
    lastRandomIndex_ = drawn == lastRandomIndex_ ? (drawn + 1) % count : drawn;
    return kHueRing[lastRandomIndex_];
}

}  // namespace PictorDraw
