// A message with an OK button and a close button.
#pragma once

#include "Toolkit/Dialogs/DialogNode.h"

class CommonAlertNode : public kb::LayoutBacked<CommonAlertNode, kb::DialogNode> {
public:
    static constexpr char kLayout[] = "Ccs/Extension/UICommon/CommonAlertNode/CommonAlertNode.csb";

    /// The bare content: the caller sets the body, wires the OK button and wraps it in a popover.
    static engine::Ref<CommonAlertNode> nodeWithCSLoader() { return kb::loadLayout<CommonAlertNode>(kLayout); }
    /// Does all that. OK hides the alert and calls back.
    static void open(const std::string& body, std::function<void()> onOK);

    engine::Button* getOKButton() { return find<engine::Button>("okButton"); }
    engine::Button* getCloseButton() { return find<engine::Button>("closeButton"); }
    const std::string& getBody() const { return body_; }
    void setBody(std::string body) { body_ = std::move(body); }

    void show() override;

private:
    std::string body_;
};
