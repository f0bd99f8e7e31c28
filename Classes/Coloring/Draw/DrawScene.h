// The doodle board: a canvas over a background, under a bar of tools with drop-down menus. It is left by saving.
#pragma once

#include "Coloring/Canvas/DrawPenCanvas.h"
#include "Coloring/Draw/DrawBackgroundsMenu.h"
#include "Coloring/Draw/DrawPensMenu.h"
#include "Coloring/Draw/DrawStampsMenu.h"
#include "Coloring/Draw/DrawTopBar.h"
#include "Coloring/Draw/Pens.h"
#include "Common/Scenes/VXIAPScene.h"

namespace PictorDraw {

class DrawScene : public VXIAPScene {
public:
    static constexpr char kHandBookTitle[] = "Doodle";

    static engine::Ref<engine::Scene> scene();
    static engine::Ref<DrawScene> create() { return engine::build<DrawScene>(); }
    bool init() override;

    DrawTopBar* getDrawTopBar() const { return drawTopBar_; }
    DrawPenCanvas* getDrawPenCanvas() const { return drawPenCanvas_; }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite_; }
    void loadCustomBackgroundWithSprite(const engine::Ref<engine::Sprite>& sprite);

    // No button calls these three.
    void shareToTwitter();
    void shareToFacebook();
    void shareWithMail();

private:
    using Tool = DrawTopBar::SelectedButtonType;

    void onEnter() override;
    void addTopBar();
    void addMenus();
    void dropDown(const engine::Ref<engine::Node>& menu);
    void selectTool(Tool tool);
    void loadBursh();
    void loadBackground();
    void loadTopbarPenButton();
    void loadTopbarStampButton();
    std::string saveCanvas();
    void share(void (*sharer)(const std::string& path));

    void backButtonPressedCallback();
    void penButtonPressedCallback();
    void stampButtonPressedCallback();
    void eraserButtonPressedCallback();
    void backgroundButtonPressedCallback();
    void saveToAlbumCallback();

    /// What a menu calls so that the callback runs with it.
    template <class Menu>
    MenuCallback heardBy(void (DrawScene::*callback)(Menu&), const engine::Ref<Menu>& menu);
    void pensMenuPenStypeChangedCallback(DrawPensMenu& menu);
    void pensMenuClosedCallback(DrawPensMenu& menu);
    void stampsMenuPenStypeChangedCallback(DrawStampsMenu& menu);
    void stampsMenuClosedCallback(DrawStampsMenu& menu);
    void backgroundsBgStypeChangedCallback(DrawBackgroundsMenu& menu);
    void backgroundsMenuClosedCallback(DrawBackgroundsMenu& menu);

    DrawTopBar* drawTopBar_ = nullptr;
    engine::Sprite* backgroundSprite_ = nullptr;
    DrawPenCanvas* drawPenCanvas_ = nullptr;
    Tool drawType_ = Tool::Pen;
    PenSettings pens_;
    int stampIndex_ = 0;
    DrawBackgroundsMenu::DataControl background_;
    // Built with the board and drawn once before it shows, so that a press only sets one and drops it down.
    engine::Ref<DrawPensMenu> pensMenu_;
    engine::Ref<DrawStampsMenu> stampsMenu_;
    engine::Ref<DrawBackgroundsMenu> backgroundsMenu_;
};

}  // namespace PictorDraw
