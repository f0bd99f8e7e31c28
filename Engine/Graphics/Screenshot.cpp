/*
 * Renders the director's scene offscreen and reads it back, or gives an empty image when no target
 * can be made.
 */
#include "Engine/Graphics/Screenshot.h"

#include "Engine/Graphics/Renderer.h"

namespace engine {

Image takeScreenshot(float pixelsPerUnit) {
    const Size pixels = windowSize() * pixelsPerUnit;
    const Ref<Texture> texture = Texture::createTarget(std::lround(pixels.width), std::lround(pixels.height));
    if (!texture) return {};
    Renderer& renderer = Renderer::instance();
    // Keeping the window's size in units changes only the pixel density.
    renderer.beginPass(RenderTarget::of(texture, windowSize(), kBlack));
    director().visit(renderer);
    renderer.endPass();
    Image image = texture->readPixels();
    image.flipVertically();
    return image;
}

}  // namespace engine
