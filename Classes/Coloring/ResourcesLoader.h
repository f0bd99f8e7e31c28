// The read-only catalogue of the coloring book and the drawing board: palettes, stamps, backgrounds and books.
#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Color.h"
#include "Toolkit/Base/Singleton.h"

namespace PictorDraw {

struct DoubleColor {
    engine::Color outside;
    engine::Color inside;
};

struct StampFile {
    /// A frame of the stamp sheet.
    std::string fileName;
};

struct BackgroundFile {
    std::string imageFile;
    std::string thumbnailFile;
};

/// Docs/coloring.md describes the files of each.
enum class CardFormat { Listed = 0, Numbered = 1 };

struct Card {
    int bookId = 0;
    int index = 0;
    CardFormat format = CardFormat::Listed;
    std::string pictureFile{};
    std::string framesFile{};
    /// A listed card's value list, or a numbered card's line art.
    std::string configFile{};
    std::string grayFile{};
};

struct Book {
    int id = 0;
    std::string title;
    std::string coverFile;
    std::vector<Card> cards;
};

class ResourcesLoader : public kb::Singleton<ResourcesLoader> {
public:
    using Colors = std::vector<engine::Color>;

    ResourcesLoader();

    const Colors& getUsedColors() const { return usedColors_; }
    /// An index beyond either end gives the colour at that end.
    engine::Color getUsedColorAtIndex(int index) const;
    const std::vector<DoubleColor>& getDoubleColors() const { return doubleColors_; }
    /// From a ring of hues; never the same twice in a row.
    engine::Color randomColor();

    const Colors& getNormalPenFiles() const { return usedColors_; }
    const Colors& getLightPenFiles() const { return usedColors_; }
    const Colors& getChalkPenFiles() const { return usedColors_; }
    const std::vector<DoubleColor>& getDoubleColorPenFiles() const { return doubleColors_; }
    const std::vector<StampFile>& getStampFiles() const { return stamps_; }

    const Colors& getPureColorBackgroundColors() const { return usedColors_; }
    const BackgroundFile& getPureColorBackgroundFile() const { return pureColorBackground_; }
    const std::vector<BackgroundFile>& getImageBackgroundFiles() const { return imageBackgrounds_; }

    /// In shelf order.
    const std::vector<Book>& getBooks() const { return books_; }

private:
    Colors usedColors_;
    std::vector<DoubleColor> doubleColors_;
    std::vector<StampFile> stamps_;
    BackgroundFile pureColorBackground_;
    std::vector<BackgroundFile> imageBackgrounds_;
    std::vector<Book> books_;
    int lastRandomIndex_ = 0;
};

inline ResourcesLoader& resources() {
    return *ResourcesLoader::getInstance();
}

}  // namespace PictorDraw
