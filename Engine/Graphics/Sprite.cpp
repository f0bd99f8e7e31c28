/*
 * Makes sprites from files, textures or cached frames, and draws them. The factories with a
 * picture end in the one that takes a frame, which turns a null frame into a null sprite. On
 * drawing, the frame is stretched from its source size to the content size, mirrored as the flips
 * say, and sent as one quad. A rectangle that passes its texture's edge takes the path through
 * drawRepeated, which first cuts it to the part in view.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {
namespace {

/// By how many units a rectangle must pass its texture's edge to mean repetition, and not just rounding.
constexpr float kEdgeTolerance = 1;

// On a texture 100 units wide, 0 to 100.5 still counts as inside, while 0 to 102 repeats.
bool reachesBeyond(float from, float to, float limit) {
    return from < -kEdgeTolerance || to > limit + kEdgeTolerance;
}

// Rectangles that do not meet give a negative width or height, so the caller has to test the size.
Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.minX(), b.minX()), bottom = std::max(a.minY(), b.minY());
    return {left, bottom, std::min(a.maxX(), b.maxX()) - left, std::min(a.maxY(), b.maxY()) - bottom};
}

}  // namespace

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Ref<Sprite> Sprite::create() {
    return make<Sprite>();
}

Ref<Sprite> Sprite::create(const std::string& file) {
    return create(SpriteFrame::load(file));
}

Ref<Sprite> Sprite::create(Ref<Texture> texture) {
    return create(SpriteFrame::create(std::move(texture)));
}

Ref<Sprite> Sprite::create(Ref<Texture> texture, const Rect& rect) {
    return create(SpriteFrame::create(std::move(texture), rect));
}

Ref<Sprite> Sprite::create(Ref<SpriteFrame> frame) {
    if (!frame) return nullptr;
    Ref<Sprite> sprite = create();
    sprite->setFrame(std::move(frame));
    return sprite;
}

Ref<Sprite> Sprite::createFromSheet(const std::string& frameName) {
    return create(SpriteFrame::named(frameName));
}

bool Sprite::setTexture(const std::string& file) {
    const Ref<SpriteFrame> frame = SpriteFrame::load(file);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (!frame_ && contentSize() == Size()) return setFrame(SpriteFrame::create(std::move(texture)));
    frame_ = SpriteFrame::create(std::move(texture));
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    frame_ = std::move(frame);
    if (frame_) setContentSize(frame_->sourceSize());
}

bool Sprite::setFrame(const std::string& frameName) {
    const Ref<SpriteFrame> frame = SpriteFrame::named(frameName);
    if (frame) setFrame(frame);
    return frame != nullptr;
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame drops any trimming of the old one. Without a picture there is still no frame
    // afterwards, but the size is set.
    frame_ = SpriteFrame::create(texture(), rect);
    setContentSize(rect.size);
}

// Needs a frame, which draw checks for before it calls this.
Material Sprite::material() const {
    const Rect& rect = frame_->rect();
    const Size page = texture()->size();
    return {texture(), blend_, gray_, reachesBeyond(rect.minX(), rect.maxX(), page.width),
            reachesBeyond(rect.minY(), rect.maxY(), page.height)};
}

Affine Sprite::flipTransform() const {
    const Size size = contentSize();
    // Negating an axis moves the picture across the origin, and the shift brings it back: at width
    // 100, x = 30 lands at 70.
    return {flippedX_ ? -1.f : 1.f,     0, 0, flippedY_ ? -1.f : 1.f, flippedX_ ? size.width : 0,
            flippedY_ ? size.height : 0};
}

void Sprite::draw(Renderer& renderer, const Affine& transform) {
    // The stretch below divides by the source size.
    if (!frame_ || frame_->sourceSize().width <= 0 || frame_->sourceSize().height <= 0) return;
    const Size size = contentSize(), source = frame_->sourceSize();
    const Affine stretch{size.width / source.width, 0, 0, size.height / source.height, 0, 0};
    // The stretch applies first, since flipTransform works in content units.
    const Affine placed = transform * flipTransform() * stretch;
    const Material look = material();
    if (look.repeatX || look.repeatY) return drawRepeated(renderer, placed, look);
    renderer.drawQuad(look, placed, {frame_->offset(), frame_->rect().size}, frame_->uv(), displayedColor());
}

// Floats cannot place the pixels of a picture millions of units long, so only the part in view is drawn.
void Sprite::drawRepeated(Renderer& renderer, const Affine& transform, const Material& material) {
    const Rect& rect = frame_->rect();
    const Rect shown = overlap({{}, rect.size}, transform.inverse().apply(Rect({}, renderer.targetSize())));
    if (!(shown.size.width > 0 && shown.size.height > 0)) return;
    // Whole repeats are taken off in double precision: 1000010 on a page of 100 becomes 10, thus
    // 0.1.
    const auto share = [](double at, double page, bool repeats) { return (repeats ? std::fmod(at, page) : at) / page; };
    const Size page = texture()->size();
    const Rect uv(share(double{rect.minX()} + shown.minX(), page.width, material.repeatX),
                  share(double{rect.maxY()} - shown.minY(), page.height, material.repeatY),
                  shown.size.width / page.width, -shown.size.height / page.height);
    renderer.drawQuad(material, transform * Affine::translation(shown.origin), {{}, shown.size}, uv, displayedColor());
}

}  // namespace engine
