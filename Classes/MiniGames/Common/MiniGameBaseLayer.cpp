/*
 * Gives pages and games their common frame: a height without the unsafe top, a count-down laid
 * over them, and a background that fills the window.
 */
#include "MiniGames/Common/MiniGameBaseLayer.h"

#include "AppShell/AppShell.h"
#include "MiniGames/Common/MiniGameOverlays.h"
#include "MiniGames/Common/Pieces.h"

using namespace engine;

bool MiniGameBaseLayer::init() {
    setContentSize({contentSize().width, contentSize().height - QNSpread::getSafeAreaTop()});
    return true;
}

void MiniGameBaseLayer::initCountDownLayer(MiniGameCountDownFinishedDelegate* delegate) {
    // A sibling of the game rather than a child, so the game layer's own scale and position do not
    // affect it. Without a parent this call fails.
    parent()->addChild(MiniGameCountDownLayer::scene(delegate), kOverlayZ);
}

Layer* MiniGameBaseLayer::addTopLayer(int zOrder) {
    Layer* layer = addChild(Layer::create(), zOrder);
    MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
    return layer;
}

Ref<MiniGameBgLayer> MiniGameBgLayer::layerWithFile(const std::string& file) {
    return layerWithSprite(Sprite::create(file));
}

Ref<MiniGameBgLayer> MiniGameBgLayer::layerWithTexture(Ref<Texture> texture) {
    return layerWithSprite(Sprite::create(texture));
}

Ref<MiniGameBgLayer> MiniGameBgLayer::layerWithSprite(Ref<Sprite> sprite) {
    // Passes a missing picture on as null, before the sprite is used.
    if (!sprite) return nullptr;
    // The fill scale depends on the size the picture was drawn for, so the larger picture set
    // needs its own base size.
    const Size drawnFor = MiniGameUtil::shouldShowHighRetinaImages() ? Size(640, 960) : kMiniGameSizeDevice;
    sprite->setPosition(windowSize().center());
    sprite->setScale(MiniGameUtil::calculateFillScaleTimes(drawnFor));
    const auto layer = make<MiniGameBgLayer>();
    layer->sprite_ = layer->addChild(sprite);
    return layer;
}

Ref<Scene> arcade::pageScene(const std::string& background, const Ref<Node>& page) {
    const Ref<Scene> scene = Scene::createWith(page);
    // The negative order draws the background behind the page.
    if (scene && !background.empty()) scene->addChild(MiniGameBgLayer::layerWithFile(pathOf(background)), -2);
    return scene;
}
