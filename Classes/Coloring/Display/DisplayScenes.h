// The end screens of the coloring book and the drawing board: the saved picture, with share, restart and next.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Toolkit/Toolkit.h"

class PictureDisplayScene : public kb::LayoutNode<VXIAPScene> {
protected:
    /// Adds what lies behind the picture.
    virtual void addBackdrop() {}
    virtual engine::Ref<engine::Scene> restartScene() const = 0;
    /// Records the activity as done, and leaves.
    virtual void finish() = 0;
    /// Whether next reports the finished mission before its touch sound, or after it.
    virtual bool reportsBeforeTheSound() const { return false; }

private:
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void showPicture();

    void playNextCallBack();
    void sharePicture(engine::Widget* sender);
    void restartCallback();
};

class ColoringDisplayScene : public kb::LayoutBacked<ColoringDisplayScene, PictureDisplayScene> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/ColoringDiaplayScene/ColoringDisplayScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    void addBackdrop() override;
    engine::Ref<engine::Scene> restartScene() const override;
    void finish() override;
    bool reportsBeforeTheSound() const override { return true; }
};

class DoodleDisplayScene : public kb::LayoutBacked<DoodleDisplayScene, PictureDisplayScene> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/DoodleDisplayScene/DoodleDisplayScene.csb";
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

private:
    engine::Ref<engine::Scene> restartScene() const override;
    void finish() override;
};
