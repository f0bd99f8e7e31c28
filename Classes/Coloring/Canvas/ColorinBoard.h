// The canvas of the coloring page: white paper, the card, and a layer for stamps. A touch fills or stamps, and
// sparkles.
#pragma once

#include "Coloring/Canvas/ColorinFillCards.h"
#include "Coloring/Canvas/DrawPenCanvas.h"

enum class ColorinBoardDrawType { Fill, Pen };

class ColorinBoard : public engine::Layer {
public:
    enum class SnapshotTarget { Album = 1, Share = 2 };

    static engine::Ref<ColorinBoard> create(int width, int height) {
        return engine::build<ColorinBoard>(width, height);
    }
    using Layer::init;
    bool init(int width, int height);

    void setDrawType(ColorinBoardDrawType type) { drawType_ = type; }
    void setCard(const PictorDraw::Card* card) { fillLayer_->setCard(card); }
    const PictorDraw::Card* getCard() const { return fillLayer_->getCard(); }
    /// The colour of the next fill, not a tint.
    void setColor(engine::Color color) override;
    engine::Color getColor() const { return fillColor_; }
    void setFillPenType(ColorinFillPenType type);
    ColorinFillPenType getFillPenType() const { return fillPenType_; }
    void setBrush(engine::Ref<PictorDraw::Brush> brush) { penCanvas_->setBrush(std::move(brush)); }
    PictorDraw::Brush* getBrush() const { return penCanvas_->getBrush(); }
    void setStampName(std::string name) { stampName_ = std::move(name); }
    const std::string& getStampName() const { return stampName_; }
    engine::ColorLayer* getBgLayerColor() const { return paper_; }

    /// Removes fills and stamps, and keeps the colour and the pens.
    void clearBoard();
    /// What the picture consists of, lowest first; the sparkles are no part of it.
    std::vector<Node*> pictureLayers() const { return {paper_, fillLayer_, penCanvas_}; }

    /// Flashes the canvas, and then hands its picture to the album or the share sheet.
    void vistScreenShot(SnapshotTarget target);
    void saveToAlbum(const std::string& path);
    void saveToShare(const std::string& path);

private:
    void paintAt(const engine::Touch& touch);
    void setPictureVisible(bool visible);

    engine::ColorLayer* paper_ = nullptr;
    ColorinFillCards* fillLayer_ = nullptr;
    PictorDraw::DrawPenCanvas* penCanvas_ = nullptr;
    ColorinBoardDrawType drawType_ = ColorinBoardDrawType::Fill;
    ColorinFillPenType fillPenType_ = ColorinFillPenType::Crayon;
    engine::Color fillColor_;
    std::string stampName_;
};
