// Dialogues in which the player girl, in her work outfit, speaks to the player.
#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Layer.h"
#include "Toolkit/Base/LayoutBacked.h"

/// The girl, her speech bubble, and a next button whose action the caller binds.
class NurseDialogueLayer : public kb::LayoutNode<engine::Layer> {
public:
    /// Makes the player girl in her saved work outfit at a scale.
    using GirlFactory = std::function<engine::Ref<engine::Node>(float scale)>;
    /// The girl lies above this layer, so her own source installs her when the library loads. Always true, so that it
    /// can initialise a constant.
    static bool setGirlFactory(GirlFactory factory);

    void initWithCSFile() override;

    engine::Button* getNextButton() const { return nextButton_; }
    void setNextButton(engine::Button* button) { nextButton_ = button; }

protected:
    void onEnter() override;
    void setText(std::string_view label, const std::string& text);
    /// Shades what lies behind, and offers the next button.
    void awaitNext();
    void appear(bool thenIdle);

private:
    engine::Button* nextButton_ = nullptr;
    engine::Ref<engine::Timeline> timeline_;
};

/// Names the score to reach before a mini-game that opens a room, and congratulates afterwards.
class MiniGameGuideLayer : public kb::LayoutBacked<MiniGameGuideLayer, NurseDialogueLayer> {
public:
    static constexpr char kLayout[] = "Ccs/UICommon/MIniGameGuideLayer/MIniGameGuideLayer.csb";
    static engine::Ref<MiniGameGuideLayer> layerWithCSLoader();
    void initWithCSFile() override;

    void setTargetNum(int target) { setText("targetScore", std::to_string(target)); }
    void showTargetDiolague() { appear(true); }
    void showCongratulationDiolague();
};

/// Says a text of the caller's, with or without the key to the next room.
class NurseGuideLayer : public kb::LayoutBacked<NurseGuideLayer, NurseDialogueLayer> {
public:
    static constexpr char kLayout[] = "Ccs/UICommon/NurseGuideLayer/NurseGuideLayer.csb";
    static engine::Ref<NurseGuideLayer> layerWithCSLoader();

    void setDialogueText(const std::string& text) { setText("dialogue", text); }
    void showTargetDiolague();
    void showWithoutTargetDiolague();
    void showCongratulationDiolague() {}
};
