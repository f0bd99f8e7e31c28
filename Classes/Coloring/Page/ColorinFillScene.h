// The page on which one card is coloured: the canvas between a bar of tools and a strip of colours or stamps.
// It is left by saving.
#pragma once

#include "Coloring/Canvas/ColorinBoard.h"
#include "Coloring/Page/Boards.h"
#include "Coloring/Page/ColorinFillScenePenButton.h"
#include "Common/Scenes/VXIAPScene.h"

class ColorinFillScene : public VXIAPScene {
public:
    static engine::Ref<engine::Scene> scene(const PictorDraw::Card& card);
    static engine::Ref<ColorinFillScene> create(const PictorDraw::Card& card) {
        return engine::build<ColorinFillScene>(card);
    }
    using VXIAPScene::init;
    bool init(const PictorDraw::Card& card);

    /// No button opens it.
    void showSaveMenu();

private:
    /// A strip with the full board that belongs to it.
    template <class Strip>
    struct Drawer {
        Strip* strip = nullptr;
        ColoringColorSelectBoard* board = nullptr;
    };

    void onEnter() override;
    bool addCanvas();
    void addDrawers();
    void addTopBar();
    float topBarBottom() const;

    void switchColorBoardWithAnim() { switchDrawers(true); }
    void switchStampBoardWithAnim() { switchDrawers(false); }
    void switchDrawers(bool toColors);
    void useStamp(int index);

    void menuPenCallback();
    void menuStampCallback();
    void menuEraserCallback() { canvas_->clearBoard(); }
    void menuBackCallback();
    void saveToShareCallback();
    void brushTypeSelectCallback(ColorinFillPenType type);
    void colorCallback(int index);
    void stampCallback(int index);

    PictorDraw::Card card_;
    ColorinBoard* canvas_ = nullptr;
    Drawer<ColoringCommonColorBoard> colors_;
    Drawer<ColoringComStampBoard> stamps_;
    engine::Ref<ColorinFillScenePenButton> penButton_;
    PDChangeColorMenuItem* stampItem_ = nullptr;
};
