#include "Engine/Graphics/SharedPage.h"

#include "Engine/Backend/Gpu.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
/// A new start has to free this much, or a frame that cannot fit anyway would bring one every time.
constexpr long kPixelsWorthFreeing = kSide * kSide / 8;

long pixelCount(const Texture& texture) {
    return long{texture.pixelWidth()} * texture.pixelHeight();
}

/// With its edges repeated once all round, a picture is filtered as if it had a texture to itself. The rows are written
/// to one buffer that is kept, since fresh memory for each picture would cost a frame that places many its faults.
std::span<const Color> withBorder(const Image& picture) {
    static auto& bordered = *new std::vector<Color>;
    const int width = picture.width(), height = picture.height();
    bordered.resize(static_cast<size_t>(width + 2) * (height + 2));
    for (int row = 0; row < height + 2; ++row) {
        const auto source = picture.pixels().subspan(std::clamp(row - 1, 0, height - 1) * width, width);
        Color* line = &bordered[static_cast<size_t>(row) * (width + 2)];
        std::ranges::copy(source, line + 1);
        line[0] = source.front();
        line[width + 1] = source.back();
    }
    return bordered;
}

std::vector<Texture*> tallestFirstAndOnce(std::span<Texture* const> textures) {
    std::vector<Texture*> sorted(textures.begin(), textures.end());
    std::ranges::sort(sorted, {}, [](Texture* each) { return std::pair(-each->pixelHeight(), each->serialNumber()); });
    sorted.erase(std::ranges::unique(sorted).begin(), sorted.end());
    return sorted;
}

}  // namespace

void SharedPage::admit(std::span<Texture* const> textures) {
    if (std::ranges::all_of(textures, [this](Texture* each) { return placeOf(*each).has_value(); })) return;
    const std::vector<Texture*> wanted = tallestFirstAndOnce(textures);
    if (placeAll(wanted)) return;

    long unwantedPixels = filledPixels_;
    for (const Texture* texture : wanted) unwantedPixels -= placeOf(*texture) ? pixelCount(*texture) : 0;
    if (unwantedPixels < kPixelsWorthFreeing) return;
    shelves_.clear();
    places_.clear();
    filledPixels_ = 0;
    placeAll(wanted);
}

std::optional<Rect> SharedPage::placeOf(const Texture& texture) const {
    const auto found = places_.find(texture.serialNumber());
    return found == places_.end() ? std::nullopt : std::optional(found->second);
}

bool SharedPage::placeAll(std::span<Texture* const> textures) {
    bool allFit = true;
    for (const Texture* texture : textures) allFit &= placeOf(*texture) || place(*texture);
    return allFit;
}

bool SharedPage::place(const Texture& texture) {
    const float width = texture.pixelWidth(), height = texture.pixelHeight();
    Shelf* shelf = shelfFor(width + 2, height + 2);
    if (!shelf) return false;
    if (!handle_) handle_ = gpu::createTexture(kSide, kSide, nullptr);
    const std::span<const Color> bordered = withBorder(texture.premultipliedPixels());
    gpu::updateTexture(handle_, shelf->used, shelf->y, texture.pixelWidth() + 2, texture.pixelHeight() + 2,
                       bordered.data());
    places_[texture.serialNumber()] = {(shelf->used + 1.f) / kSide, (shelf->y + 1.f) / kSide, width / kSide,
                                       height / kSide};
    shelf->used += texture.pixelWidth() + 2;
    filledPixels_ += pixelCount(texture);
    return true;
}

/// The lowest shelf that has room, unless that would waste much and a new one can still be opened.
SharedPage::Shelf* SharedPage::shelfFor(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = height <= shelf.height && shelf.used + width <= kSide;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if ((best && best->height <= 2 * height) || top + height > kSide) return best;
    return &shelves_.emplace_back(top, height);
}

}  // namespace engine
