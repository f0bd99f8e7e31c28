// The preview of a place: a short film, then a play button that opens the place and a close button back to the map.
#pragma once

#include "Common/Scenes/VXIAPScene.h"
#include "Engine/Widgets/Button.h"

class AnimationIntroductionScene : public VXIAPScene {
public:
    enum Number { kMorningPreview, kPhotoStudioPreview, kParkPreview, kShopPreview, kHospitalPreview, kEveningPreview };

    /// Null, and logged, for a number without a preview.
    static engine::Ref<engine::Scene> scene(int num);
    static engine::Ref<AnimationIntroductionScene> create() { return engine::build<AnimationIntroductionScene>(); }

    int getNum() const { return num_; }
    void setNum(int num) { num_ = num; }

private:
    void onEnter() override;

    void showButtons();
    engine::Button* popUpButton(const std::string& picture, engine::Vec2 place, float delay);
    void playCallback(engine::Widget* button);
    void closeCallback();
    void openPlace();

    int num_ = kMorningPreview;
};
