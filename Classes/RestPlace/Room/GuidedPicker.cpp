/*
 * Unlocks the type buttons one after another on top of ItemPicker, whose hooks report each type
 * selected and each item picked. The set typeVisited drives it: a type's first pick enters it
 * there and brings in the next button or, at the last type, calls onComplete_.
 */
#include "RestPlace/Room/GuidedPicker.h"

#include "Toolkit/Toolkit.h"

using namespace engine;

namespace {

constexpr int kTypeButtons = 5;
constexpr int kButtonsFromTheLeft = 3;
constexpr float kMoveInSeconds = 0.5f;
constexpr int kBreathingTag = 999;
constexpr float kBreathSeconds = 0.3f;
constexpr float kBreathScale = 0.8f;

void stopBreathing(Node& node) {
    // Stopping by tag keeps a second breath from piling onto the first, and the scale is reset
    // because the action may stop halfway.
    node.stopAction(kBreathingTag);
    node.setScale(1);
}

}  // namespace

GuidedPicker::GuidedPicker(Node* room, ItemBar& bar, std::vector<Shelf> shelves, std::function<void()> onComplete)
    : ItemPicker(room, bar, std::move(shelves), "Button_", kTypeButtons),
      room_(room),
      onComplete_(std::move(onComplete)) {}

void GuidedPicker::breathAnimation(Node& node) {
    stopBreathing(node);
    const Action breath = act::sequence(act::scaleTo(kBreathSeconds, kBreathScale), act::scaleTo(kBreathSeconds, 1));
    node.run(act::forever(breath).tagged(kBreathingTag));
}

void GuidedPicker::open() {
    ItemPicker::open();
    typeVisited.clear();
    for (int type = 0; type < typeCount(); ++type) {
        typeButton(type).setVisible(type == 0);
        breathAnimation(typeButton(type));
    }
}

void GuidedPicker::onTypeSelected(int type) {
    stopBreathing(typeButton(type));
    if (Node* marker = kb::find(room_, format("ui_mininew_%d", type + 1))) marker->setVisible(false);
}

void GuidedPicker::nextButtonPlay(int type) {
    // Later picks in the same type end here. With five types, the first pick in type 0 brings in
    // button 1, and the first in type 4 completes the round.
    if (!typeVisited.insert(type).second) return;
    if (type + 1 == typeCount()) return onComplete_();
    singleButtonMovein(type + 1);
}

void GuidedPicker::singleButtonMovein(int type) {
    Button& button = typeButton(type);
    const Vec2 place = button.position();
    button.setVisible(true);
    // Types 0 to 2 start at -0.2 window widths, the others at 1.9.
    button.setPositionX(windowSize().width * (type < kButtonsFromTheLeft ? -0.2f : 1.9f));
    button.run(act::eased(ease::backOut, act::moveTo(kMoveInSeconds, place)));
}
