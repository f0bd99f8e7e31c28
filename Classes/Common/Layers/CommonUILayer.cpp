/*
 * Runs the shared bar setup, then attaches the timeline that popAnimation and hide play.
 */
#include "Common/Layers/CommonUILayer.h"

KB_REGISTER_READER(CommonUILayer);

void CommonUILayer::initWithCSFile() {
    TopBar::initWithCSFile();
    timeline_ = kb::attachTimeline(this, kLayout);
}
