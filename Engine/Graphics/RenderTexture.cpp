/*
 * Lets nodes be drawn into a texture through a renderer pass of its own, then shown, read back or
 * saved. Opening starts the pass and closing submits it, so what is captured reaches the texture
 * only at the close, and reading before that misses it.
 */
#include "Engine/Graphics/RenderTexture.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

int pixelsOfWholeUnits(float units) {
    // Cut before scaling: at a content scale of 2, 100.7 units become 200 pixels, not 201.
    return units > 0 ? static_cast<int>(std::min<float>(units, Image::kMaxSide)) * kContentScale : 0;
}

std::string writablePathOf(const std::string& file) {
    return file.starts_with('/') ? file : files::writablePath() + file;
}

}  // namespace

RenderTexture::RenderTexture(Ref<Texture> texture) : texture_(std::move(texture)) {
    setAnchor({0.5f, 0.5f});
    setContentSize(texture_->size());
}

Ref<RenderTexture> RenderTexture::create(Size size) {
    Ref<Texture> texture = Texture::createTarget(pixelsOfWholeUnits(size.width), pixelsOfWholeUnits(size.height));
    if (!texture) return nullptr;
    // Made in the driver now, mostly while a scene is built, and not in the frame that first draws into it.
    texture->handle();
    return Ref<RenderTexture>::adopt(new RenderTexture(std::move(texture)));
}

void RenderTexture::open(std::optional<Color> clearColor) {
    // Ends a pass still open from an earlier `begin`, so that passes do not pile up.
    end();
    open_ = true;
    Renderer::instance().beginPass(RenderTarget::of(texture_, texture_->size(), clearColor));
}

void RenderTexture::begin() {
    open(std::nullopt);
}

void RenderTexture::begin(Color clearColor) {
    open(clearColor);
}

void RenderTexture::capture(Node* node, std::optional<Rect> area) {
    if (!node) return;
    const bool wasOpen = open_;
    if (!wasOpen) begin();
    Renderer& renderer = Renderer::instance();
    if (area) renderer.pushClip({}, *area);
    node->visit(renderer, {});
    if (area) renderer.popClip();
    if (!wasOpen) end();
}

void RenderTexture::end() {
    // Without the flag, an extra call would end a pass that belongs to someone else, such as the
    // frame's.
    if (std::exchange(open_, false)) Renderer::instance().endPass();
}

void RenderTexture::clear(Color color) {
    // A pass without draws still clears, since the renderer skips an empty one only when it has no
    // clear colour.
    begin(color);
    end();
}

Image RenderTexture::toImage() const {
    Image image = texture_->readPixels();
    image.flipVertically();
    return image;
}

bool RenderTexture::save(const std::string& file) const {
    return toImage().save(writablePathOf(file));
}

void RenderTexture::save(const std::string& file, std::function<void(const std::string& path)> onSaved) const {
    if (!save(file) || !onSaved) return;
    // Captures the callback and the path but not the node, which may be gone by then.
    director().scheduler().post([onSaved = std::move(onSaved), path = writablePathOf(file)] { onSaved(path); });
}

void RenderTexture::draw(Renderer& renderer, const Affine& transform) {
    // Unflipped coordinates, unlike `kWholePicture`, because the rows run bottom-up.
    renderer.drawQuad({texture_}, transform, {{}, contentSize()}, {0, 0, 1, 1}, displayedColor());
}

}  // namespace engine
