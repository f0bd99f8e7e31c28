/*
 * Turns a touch into either a region fill or a print on the stamp layer, depending on the draw
 * type, and bursts sparkles at the same point. Paper, card and stamps are separate children
 * stacked by z-order, and together they are the picture. The colour and the fill pen are
 * remembered here and passed down to the fill layer, which does the colouring. A snapshot is drawn
 * from the three layers at once, but is written to disk only when the flash ends.
 */
#include "Coloring/Canvas/ColorinBoard.h"

#include "Coloring/Common/Pieces.h"
#include "Common/Layers/Effects.h"
#include "Platform/Facades/QNSharers.h"
#include "Toolkit/Base/KBUIHelper.h"
#include "Toolkit/Base/Utilities.h"

using namespace engine;
using namespace PictorDraw;

namespace {

enum ZOrder { kPaperZ, kCardZ, kStampsZ, kSparklesZ = 100 };

constexpr float kSnapshotFlash = 2 * kFrameSeconds;
constexpr Vec2 kShareSheetPlace(690, 190);

}  // namespace

bool ColorinBoard::init(int width, int height) {
    const Ref<DrawPenCanvas> penCanvas = DrawPenCanvas::create(width, height);
    if (!penCanvas) return false;
    setContentSize({width, height});
    paper_ = addChild(ColorLayer::create(kWhite, contentSize()), kPaperZ);
    fillLayer_ = addChild(ColorinFillCards::create(width, height), kCardZ);
    penCanvas_ = addAt(this, penCanvas, {width / 2, height / 2.f}, {}, kStampsZ);
    // The canvas has a touch listener of its own. Left on, it would print at every touch as well,
    // even while the board is filling.
    penCanvas_->setDrawEnabled(false);
    TouchListener listener;
    listener.allAtOnce = true;
    listener.began = [this](const Touch& touch) {
        paintAt(touch);
        return true;
    };
    addTouchListener(listener);
    return true;
}

void ColorinBoard::paintAt(const Touch& touch) {
    const Vec2 point = kb::Utilities::getLocationByTouchesInNode(touch, this);
    if (drawType_ == ColorinBoardDrawType::Pen) {
        penCanvas_->touchBeganAtPoint(point);
    } else if (const Node* lineArt = fillLayer_->getFrameSprite()) {
        // The fill layer expects a point in the line art's space, which differs from the board's
        // because the art is scaled to fit.
        fillLayer_->fillWithColorAt(lineArt->toLocal(touch.location));
    }
    kb::burstParticles(this, "ColoringRes/magic.plist", point, kSparklesZ);
}

void ColorinBoard::setColor(Color color) {
    if (color == fillColor_) return;
    fillColor_ = color;
    fillLayer_->setFillColor(color);
}

void ColorinBoard::setFillPenType(ColorinFillPenType type) {
    if (std::exchange(fillPenType_, type) != type) fillLayer_->setColorinFillPenType(type);
}

void ColorinBoard::clearBoard() {
    fillLayer_->clearCard();
    penCanvas_->clear();
}

void ColorinBoard::setPictureVisible(bool visible) {
    for (Node* layer : pictureLayers()) layer->setVisible(visible);
}

void ColorinBoard::vistScreenShot(SnapshotTarget target) {
    // Drawn before the layers are hidden. The timer's lambda holds a copy of the reference, which
    // keeps the texture alive until it is saved.
    const Ref<RenderTexture> snapshot = kb::KBUIHelper::drawNodes(pictureLayers(), contentSize());
    setPictureVisible(false);
    scheduleOnce("snapshot", kSnapshotFlash, [=, this] {
        setPictureVisible(true);
        const std::string path = files::writablePath() + "temp.jpg";
        snapshot->save(path);
        target == SnapshotTarget::Album ? saveToAlbum(path) : saveToShare(path);
    });
}

void ColorinBoard::saveToAlbum(const std::string& path) {
    QNSharers::saveToAlbumWithFile(path);
}

void ColorinBoard::saveToShare(const std::string& path) {
    QNSharers::shareImage(path, kShareSheetPlace.x, kShareSheetPlace.y);
}
