/*
 * Builds the alert, hands it its body and OK action and wraps it in a popover; the body must be
 * set before show, which copies it to the label.
 */
#include "Toolkit/Dialogs/CommonAlertNode.h"

#include "Engine/Graphics/Label.h"

using namespace engine;

KB_REGISTER_READER(CommonAlertNode);

void CommonAlertNode::open(const std::string& body, std::function<void()> onOK) {
    const Ref<CommonAlertNode> alert = nodeWithCSLoader();
    if (!alert) return;
    alert->setBody(body);
    alert->hideOnClick("okButton", std::move(onOK));
    kb::showPopover(alert);
}

void CommonAlertNode::show() {
    DialogNode::show();
    find<Label>("Text_1")->setText(body_);
}
