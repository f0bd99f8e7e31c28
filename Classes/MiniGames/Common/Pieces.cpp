/*
 * Makes the pictures, bars, numbers, buttons and motions that the pages share. Picture names pass
 * through `pathOf`, and the `add` helpers return a plain pointer to a node that its parent owns,
 * while `picture` and `button` leave the adding to the caller.
 */
#include "MiniGames/Common/Pieces.h"

using namespace engine;

namespace arcade {

// "ok1.png" gets the common path, while a name with a slash is kept. An empty name stays empty, so
// an unset button picture does not turn into a path.
std::string pathOf(const std::string& name) {
    return name.empty() || name.find('/') != name.npos ? name : MiniGameUtil::getUICommonPath(name);
}

Ref<Sprite> picture(const std::string& name) {
    const Ref<Sprite> sprite = Sprite::create(pathOf(name));
    return sprite ? sprite : Sprite::create();
}

Sprite* addPicture(Node* parent, const std::string& name, Vec2 at, int zOrder) {
    Sprite* sprite = parent->addChild(picture(name), zOrder);
    sprite->setPosition(at);
    return sprite;
}

Sprite* addTopBar(Node* parent, const std::string& name, float drop, int zOrder) {
    Sprite* bar = parent->addChild(picture(name), zOrder);
    // Places the centre: a bar 80 high with a drop of 20 lies 60 below the edge, its top at 20.
    bar->setPosition(designPoint(0.5f, 1) - Vec2(0, drop + bar->contentSize().height / 2));
    bar->setScaleX(kMiniGameSizeDevice.width / bar->contentSize().width);
    return bar;
}

MiniGameImageLabelSprite* addNumber(Node* parent, const std::string& digits, int number, Vec2 at, Align alignment) {
    auto* label = parent->addChild(MiniGameImageLabelSprite::withDigits(pathOf(digits), alignment));
    label->setPosition(at);
    label->setNumber(number);
    return label;
}

Ref<MenuItem> button(const ButtonLook& look, std::function<void()> action) {
    const auto item = make<MenuItem>();
    item->setName(look.name);
    item->setPictures(pathOf(look.normal), pathOf(look.pressed), pathOf(look.disabled));
    item->setHandler([action](MenuItem*) { action(); });
    return item;
}

MenuItem* addButton(Node* parent, const ButtonLook& look, Vec2 at, std::function<void()> action) {
    MenuItem* item = parent->addChild(Menu::create())->addChild(button(look, action));
    item->setPosition(at);
    return item;
}

MenuItem* addBarButton(Node* bar, const ButtonLook& look, float y, std::function<void()> action) {
    MenuItem* item = addButton(bar, look, {0, y}, action);
    // Set afterwards, since the width is known only once the button exists: on a bar 600 wide, a
    // button of 80 gets x 560.
    item->setPositionX(bar->contentSize().width - item->contentSize().width / 2);
    return item;
}

void playButtonSound() {
    audio::playEffect("sound/MiniGames/Common/button.wav");
}

void popUp(Node* panel, float scale) {
    panel->setScale(0.3f);
    panel->run(act::scaleTo(0.3f, scale));
}

Action riseAndFade(float height, float riseSeconds, float fadeSeconds, float staySeconds) {
    return act::sequence(act::moveBy(riseSeconds, {0, height}), act::delay(staySeconds), act::fadeOut(fadeSeconds),
                         act::removeSelf());
}

}  // namespace arcade
