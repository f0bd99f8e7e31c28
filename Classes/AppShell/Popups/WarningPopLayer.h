// A panel with an OK and a cancel button, which its owner wires, and one of several messages.
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Widgets/Controls.h"

class WarningPopLayer : public engine::Layer {
public:
    static engine::Ref<WarningPopLayer> create() { return engine::build<WarningPopLayer>(); }
    bool init() override;

    // Borrowed, like the OK button: the panel holds it as a child, so the pointer must not be used
    // after the layer is gone. It is null until init has built the panel.
    engine::ControlButton* getCancleButton() const { return cancelButton_; }
    engine::ControlButton* getOKButton() const { return okButton_; }

    void setTitle(const std::string& text);
    void setVideoTitle();
    // This message and the next are a picture alone, without the amount.
    void setPictureVideo() { addPicture("ui_tkwz_2.png"); }
    void setPictureNotEnough() { addPicture("ui_jbuz_9.png"); }
    void setPictureGet2();
    void unlockTool(int, const std::string&) {}

private:
    void addPicture(const std::string& file);
    void addText(const std::string& text, float size, float x);
    void addAmount();

    // Stays null when the panel's picture is missing, in which case init returns false.
    engine::Node* panel_ = nullptr;
    engine::ControlButton* cancelButton_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
};
