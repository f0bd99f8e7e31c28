// The drawing board's menu for what lies behind the drawing: a plain colour or a picture.
#pragma once

#include "Coloring/Draw/MenuParts.h"

namespace PictorDraw {
enum BgType { kPureColorBackground, kImageBackground };
}

/// Colours or pictures. A third segment, for the album, cannot be selected.
class DrawBgTypeSegmentedControl : public PictorDraw::ButtonGroup {
public:
    DrawBgTypeSegmentedControl();
    void setSysAlbumCallSelector(PictorDraw::MenuCallback callback) { sysAlbumCallSelector_ = std::move(callback); }

private:
    PictorDraw::MenuCallback sysAlbumCallSelector_;
};

class DrawBackgroundListLayer : public PictorDraw::ButtonGroup {
public:
    explicit DrawBackgroundListLayer(engine::Size size) : ButtonGroup(size, "cell", PictorDraw::kFirstCellTag) {}
    void setBgType(int type);

private:
    void addThumbnail(const std::string& file, engine::Color tint, float scale);
};

class DrawBackgroundsMenu : public PictorDraw::DrawMenu {
public:
    struct DataControl {
        int bgType = PictorDraw::kPureColorBackground;
        int pureColorIndex = 0;
        int imageIndex = 0;

        int& currentIndex() { return bgType == PictorDraw::kPureColorBackground ? pureColorIndex : imageIndex; }
    };

    DrawBackgroundsMenu();
    void setDataControl(const DataControl& choice);
    const DataControl& getDataControl() const { return choice_; }
    /// Hears of a chosen cell, just before the close; switching the kind alone is not reported.
    void setBgStyleChangedSelector(PictorDraw::MenuCallback callback) { bgStyleChangedSelector_ = std::move(callback); }

private:
    void showKind(int type);
    void chooseCell();

    DataControl choice_;
    DrawBgTypeSegmentedControl* segments_;
    DrawBackgroundListLayer* grid_;
    PictorDraw::MenuCallback bgStyleChangedSelector_;
};

/// A background's texture with its tint.
struct DrawBGConfig : engine::RefCounted {
    engine::Ref<engine::Texture> texture = engine::Texture::load("background/Background_1.png");
    engine::Color color{166, 166, 166};
};
