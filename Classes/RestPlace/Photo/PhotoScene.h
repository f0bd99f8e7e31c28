// The photo studio. Two shift buttons open a panel each, for the outfit and for the backdrop; once both have been
// confirmed the photo can be taken, and kept in the album. PhotoShooting.cpp holds everything from the shot on.
#pragma once

#include "Common/Scenes/ActivityScene.h"
#include "RestPlace/Album/PhotoDataService.h"
#include "RestPlace/DressUp/Wardrobe.h"
#include "RestPlace/Photo/PhotoBgSetting.h"
#include "RestPlace/Room/GuidedPicker.h"

class GameGuideLayer;

class PhotoScene : public kb::LayoutBacked<PhotoScene, ActivityScene> {
public:
    static constexpr char kLayout[] = "Ccs/RestPlace/PhotoStudio/PhotoScene.csb";
    static constexpr char kTitle[] = "Photo Shot";
    /// Of the backdrop layer in "PhotoBgPanel".
    static constexpr int kBackdropTag = 789;
    static engine::Ref<engine::Scene> scene() { return kb::loadScene(kLayout); }

    PhotoScene();

    PhotoBgInterface* getBgDelegate() const { return backdrop_; }
    void setBgDelegate(PhotoBgInterface* backdrop) { backdrop_ = backdrop; }
    /// Whether the outfit has been confirmed with Done.
    bool getIsDressup() const { return dressed_; }
    void setIsDressup(bool dressed) { dressed_ = dressed; }
    /// The same for the backdrop.
    bool getIsPhotoBg() const { return backdropSet_; }
    void setIsPhotoBg(bool isSet) { backdropSet_ = isSet; }

private:
    /// The tag of the shift button that was tapped last.
    enum class Mode { None = 0, Dressing = 123, Backdrop = 456 };

    ActivityInfo activityInfo() const override;
    void onFirstEntry() override;
    void hangBackdrop();
    void setUpButtons();
    void setUpPickers();
    void reloadBg(const PhotoBgItem& item);

    void shiftButtonCallback(engine::Widget* button);
    void dressTypeSelectedCallback(engine::Widget* button) { outfitPicker_->selectType(button); }
    void bgTypeSelectedCallback(engine::Widget* button);
    void leftCallback() { picker().step(-1); }
    void rightCallback() { picker().step(1); }
    void doneCallback();
    void backCallback() override;
    void displayCallback() {}
    ItemPicker& picker();
    void offerDone();
    void closePanel();
    void shifButtonUp();
    void setShiftButtonsEnabled(bool enabled);

    /// Points, after a moment, at the step that is due.
    void showGuide();
    void pointLater(const char* guide, float seconds);
    /// Cancels the photo button's finger and hides it; the others may still be on their way.
    void hideShotGuide();
    /// The same, and hides them all.
    void hideGuide();
    GameGuideLayer& guides();

    void photoCallback();
    void putShotInFrame();
    void releaseShutter();
    void saveCallback();
    void cancelCallback();
    void putFrameAway();
    void showDisplayLayer();
    void shareCallback(engine::Widget* sender) override;
    void albumCallback();
    void mapCallback() { ActivityScene::backCallback(); }

    Wardrobe wardrobe_;
    PhotoBgInterface* backdrop_ = nullptr;
    std::optional<ItemBar> bar_;
    std::optional<GuidedPicker> outfitPicker_;
    std::optional<ItemPicker> backdropPicker_;
    Mode studioMode = Mode::None;
    bool dressed_ = false;
    bool backdropSet_ = false;
    Photo keptPhoto_;
};
