#include "Coloring/Canvas/ColorinFillCards.h"

#include <array>

#include "Coloring/Common/Pieces.h"
#include "Toolkit/Base/KBUIHelper.h"

using namespace engine;
using namespace PictorDraw;

namespace {

enum ZOrder { kBackgroundZ = 1, kCardPictureZ, kLineArtZ };

constexpr int kGrayLevels = 256;
constexpr int kGrayLevelsPerRegion = 5;
/// The gray picture has half the pixels of the others each way.
constexpr float kMapPixelsPerUnit = kContentScale / 2;
constexpr Blend kOnlyWhereInked{BlendFactor::DestinationAlpha, BlendFactor::OneMinusSourceAlpha};

Ref<Sprite> brushPicture(ColorinFillPenType type) {
    return picture(type == ColorinFillPenType::Crayon ? "ColoringRes/crayonbrush.png" : "ColoringRes/canbrush.png");
}

void drawCentered(RenderTexture* target, Node* node, std::optional<Rect> area = std::nullopt) {
    node->setPosition(target->contentSize().center());
    target->capture(node, area);
}

/// Where a region has pixels, in its parent's space: the sheet trims off the clear border of each.
Rect inkedBoxOf(const Sprite& region) {
    const SpriteFrame* frame = region.frame();
    return frame ? region.transform().apply(Rect(frame->offset(), frame->rect().size)) : region.boundingBox();
}

}  // namespace

struct ColorinFillCards::Artwork {
    std::vector<Ref<Sprite>> regions;
    /// What starts white.
    std::vector<Ref<Sprite>> base;
    Ref<Sprite> lineArt;
    std::array<uint8_t, kGrayLevels> regionOfGray{};
};

ColorinFillCards::Artwork ColorinFillCards::readListedCard(const Card& card) {
    const Value data = readValueList(card.configFile)["data"];
    Artwork artwork;
    for (const Value& entry : data["file_name_gray"].asVector()) {
        artwork.regions.push_back(picture(entry["name"].asString()));
        const int gray = entry["gray"].asInt();
        if (gray >= 0 && gray < kGrayLevels) artwork.regionOfGray[gray] = artwork.regions.size();
    }
    if (artwork.regions.empty()) return artwork;
    artwork.base = {picture(data["Center"].asString())};
    artwork.lineArt = picture(data["top"].asString());
    return artwork;
}

ColorinFillCards::Artwork ColorinFillCards::readNumberedCard(const Card& card) {
    const int count = readValueList(card.framesFile)["frames"].asMap().size();
    Artwork artwork;
    for (int number = 1; number <= count; ++number) artwork.regions.push_back(picture(format("%d.png", number)));
    artwork.base = artwork.regions;
    artwork.lineArt = picture(card.configFile);
    for (int gray = 0; gray < kGrayLevels; ++gray) artwork.regionOfGray[gray] = gray / kGrayLevelsPerRegion;
    return artwork;
}

Ref<ColorinFillCards> ColorinFillCards::create(int width, int height) {
    const auto layer = make<ColorinFillCards>();
    layer->setContentSize({width, height});
    return layer;
}

void ColorinFillCards::setCard(const Card* card) {
    card_ = card;
    loadCard();
    setFillColor(kWhite);
    setColorinFillPenType(ColorinFillPenType::Crayon);
    resetBackgroundSprite(ColorinFillPenType::Crayon);
    rehearseFill();
}

/// The graphics driver readies itself for each new way of drawing the first time that it meets it, which takes longer
/// than the fill itself; a fill of a scrap picture has that done while the page is being built, not at the first touch.
void ColorinFillCards::rehearseFill() {
    if (regions_.empty() || !stencil_) return;
    if (const Ref<RenderTexture> scrap = RenderTexture::create(stencil_->contentSize())) {
        fillRegion(regions_.front(), scrap);
    }
}

void ColorinFillCards::clearCard() {
    if (!card_) return;
    loadCard();
    backgroundSprite_->setColor(kWhite);
}

void ColorinFillCards::loadCard() {
    if (!SpriteFrame::addSheet(card_->framesFile)) return;
    const Artwork artwork = card_->format == CardFormat::Listed ? readListedCard(*card_) : readNumberedCard(*card_);
    if (artwork.regions.empty()) return;
    const Size size = artwork.regions.back()->contentSize();
    const Ref<RenderTexture> blank = RenderTexture::create(size);
    if (!blank) return;
    blank->begin();
    for (Sprite* shape : artwork.base) drawCentered(blank, shape);
    blank->end();
    replaceLayer(cardPicture_, blank, kCardPictureZ);
    replaceLayer(frameSprite_, artwork.lineArt, kLineArtZ);
    stencil_ = RenderTexture::create(size);
    regions_ = artwork.regions;
    loadRegionMap(artwork);
}

void ColorinFillCards::loadRegionMap(const Artwork& artwork) {
    const Image gray = Image::load(card_->grayFile).value_or(Image());
    imageWidth_ = gray.width();
    imageHeight_ = gray.height();
    regionMap_.clear();
    for (const Color pixel : gray.pixels()) regionMap_.push_back(artwork.regionOfGray[pixel.r]);
}

template <class T>
void ColorinFillCards::replaceLayer(Ref<T>& layer, Ref<T> replacement, int zOrder) {
    if (layer) layer->removeFromParent();
    layer = std::move(replacement);
    kb::KBUIHelper::fixNodeWithContentMode(layer, this, kb::KBUIHelper::ContentMode::AspectFit);
    addAt(this, layer, contentSize().center(), {}, zOrder);
}

void ColorinFillCards::setColorinFillPenType(ColorinFillPenType type) {
    fillPenType_ = type;
    brushSprite_ = brushPicture(type);
    brushSprite_->setBlend(kOnlyWhereInked);
}

void ColorinFillCards::resetBackgroundSprite(ColorinFillPenType type) {
    backgroundPenType_ = type;
    replaceLayer(backgroundSprite_, brushPicture(type), kBackgroundZ);
    backgroundSprite_->setColor(fillColor_);
}

void ColorinFillCards::fillWithColorAt(Vec2 point) {
    if (!frameSprite_) return;
    // Cut towards zero, so that the first row and column reach a little beyond the card.
    const int column = static_cast<int>(point.x * kMapPixelsPerUnit);
    const int row = static_cast<int>((frameSprite_->contentSize().height - point.y) * kMapPixelsPerUnit);
    if (row < 0 || row >= imageHeight_) return;
    // Beside the card is background. Counted along the map's rows, it would be the far edge of the row before or after.
    const bool isBeside = column < 0 || column >= imageWidth_;
    const size_t number = isBeside ? 0 : regionMap_[row * imageWidth_ + column];
    if (number == 0) return fillBackground();
    if (number <= regions_.size()) fillRegion(regions_[number - 1], cardPicture_);
}

void ColorinFillCards::fillBackground() {
    if (fillPenType_ != backgroundPenType_) resetBackgroundSprite(fillPenType_);
    backgroundSprite_->setColor(fillColor_);
}

/// The brush is cut to the region's shape on the stencil, and that is laid on the card. Both draw only within the
/// region's box, since the rest of the stencil is clear.
void ColorinFillCards::fillRegion(Sprite* region, RenderTexture* card) {
    region->setBlend(kBlendReplace);
    brushSprite_->setColor(fillColor_);
    stencil_->begin(kTransparent);
    drawCentered(stencil_, region);
    const Rect shape = inkedBoxOf(*region);
    drawCentered(stencil_, brushSprite_, shape);
    stencil_->end();
    drawCentered(card, stencil_, shape);
}
