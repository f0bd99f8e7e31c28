// Shows one card and colours it region by region. A map made from the card's gray picture tells which region lies
// under a point; what lies in none is the background.
#pragma once

#include "Coloring/ResourcesLoader.h"
#include "Engine/Engine.h"

enum class ColorinFillPenType { Crayon, Can };

class ColorinFillCards : public engine::Layer {
public:
    static engine::Ref<ColorinFillCards> create(int width, int height);

    /// The card must outlive the layer. Starts with a white crayon.
    void setCard(const PictorDraw::Card* card);
    const PictorDraw::Card* getCard() const { return card_; }
    /// Makes the card and its background white again, and keeps the colour and the pen.
    void clearCard();

    void setColorinFillPenType(ColorinFillPenType type);
    void setFillColor(engine::Color color) { fillColor_ = color; }
    /// The point is in the line art's own space.
    void fillWithColorAt(engine::Vec2 point);

    void drawToRenderTexture(engine::RenderTexture* target) { target->capture(this); }
    /// The line art; null while no card is loaded.
    engine::Sprite* getFrameSprite() const { return frameSprite_; }
    engine::Sprite* getCardBackgroundSprite() const { return backgroundSprite_; }
    engine::RenderTexture* getCardRenderTexture() const { return cardPicture_; }
    const std::vector<engine::Ref<engine::Sprite>>& getCardSprites() const { return regions_; }

private:
    /// What a card's files say, whatever their format.
    struct Artwork;
    static Artwork readListedCard(const PictorDraw::Card& card);
    static Artwork readNumberedCard(const PictorDraw::Card& card);

    void loadCard();
    void loadRegionMap(const Artwork& artwork);
    void resetBackgroundSprite(ColorinFillPenType type);
    void fillBackground();
    void rehearseFill();
    void fillRegion(engine::Sprite* region, engine::RenderTexture* card);
    template <class T>
    void replaceLayer(engine::Ref<T>& layer, engine::Ref<T> replacement, int zOrder);

    const PictorDraw::Card* card_ = nullptr;
    engine::Ref<engine::Sprite> backgroundSprite_;
    engine::Ref<engine::RenderTexture> cardPicture_;
    engine::Ref<engine::Sprite> frameSprite_;
    std::vector<engine::Ref<engine::Sprite>> regions_;
    engine::Ref<engine::Sprite> brushSprite_;
    /// Where the brush is cut to a region's shape.
    engine::Ref<engine::RenderTexture> stencil_;

    /// A region number, from 1, for each pixel of the gray picture; 0 for the background.
    std::vector<uint8_t> regionMap_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;

    ColorinFillPenType fillPenType_ = ColorinFillPenType::Crayon;
    ColorinFillPenType backgroundPenType_ = ColorinFillPenType::Crayon;
    engine::Color fillColor_;
};
