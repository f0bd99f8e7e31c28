#include "Engine/Graphics/Texture.h"

#include "Engine/Backend/Gpu.h"
#include "Engine/Backend/ImageCodec.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Cache.h"
#include "Engine/Graphics/Premultiply.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

/// By the name asked for, so that a hit touches no file. Never destroyed: singletons use it at exit.
Cache<Texture>& cache() {
    static auto& textures = *new Cache<Texture>;
    return textures;
}

}  // namespace

Ref<Texture> Texture::load(const std::string& file) {
    if (const auto found = cache().find(file); found != cache().end()) return found->second;
    Ref<Texture> texture = read(file);
    if (!texture) return nullptr;
    texture->file_ = file;
    return cache()[file] = texture;
}

Ref<Texture> Texture::read(const std::string& file) {
    auto bytes = files::read(file);
    if (!bytes) return nullptr;
    if (const auto size = codec::checkPng(*bytes)) {
        auto texture = Ref<Texture>::adopt(new Texture(size->width, size->height));
        texture->encoded_ = std::move(*bytes);
        return texture;
    }
    // A JPEG has no checksums: only decoding shows whether it is sound.
    if (auto image = codec::decode(*bytes)) return create(std::move(*image));
    log::error("damaged picture: %s", file.c_str());
    return nullptr;
}

void Texture::forget(const std::string& path) {
    cache().erase(path);
}

void Texture::dropUnused() {
    dropUnshared(cache());
}

Ref<Texture> Texture::create(Image image) {
    if (image.pixels().empty()) return nullptr;
    auto texture = Ref<Texture>::adopt(new Texture(image.width(), image.height()));
    texture->image_ = std::move(image);
    return texture;
}

Ref<Texture> Texture::createTarget(int pixelWidth, int pixelHeight) {
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > Image::kMaxSide) {
        log::error("cannot make a texture of %d x %d pixels", pixelWidth, pixelHeight);
        return nullptr;
    }
    return Ref<Texture>::adopt(new Texture(pixelWidth, pixelHeight));
}

Texture::~Texture() {
    gpu::deleteTexture(handle_);
}

Image Texture::readPixels() {
    Image image = gpu::readTexture(handle(), width_, height_);
    for (Color& pixel : image.pixels()) pixel = unpremultiplied(pixel);
    return image;
}

unsigned Texture::handle() {
    if (!handle_) upload();
    return handle_;
}

void Texture::upload() {
    Image image = std::exchange(image_, {});
    if (!encoded_.empty()) {
        auto decoded = codec::decode(std::exchange(encoded_, {}));
        if (decoded) image = std::move(*decoded);
        if (!decoded) log::error("damaged picture: %s", file_.c_str());
    }
    const std::span<Color> pixels = image.pixels();
    opaque_ = !pixels.empty() && std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    for (Color& pixel : pixels) pixel = premultiplied(pixel);
    handle_ = gpu::createTexture(width_, height_, pixels.empty() ? nullptr : pixels.data());
}

}  // namespace engine
