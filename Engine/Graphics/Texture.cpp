/*
 * Reads picture files, wraps images made in memory and makes render targets, and keeps the
 * textures that come from files in a cache by name. A load learns the size from the file's bytes
 * and starts a Decoding, which the texture holds until decodeAll collects its pixels. The first
 * call of handle() does that and creates the driver's texture. Pictures loaded ahead also pass
 * through a queue that uploadOneAhead empties one by one, posting itself again until nothing is
 * left.
 */
#include "Engine/Graphics/Texture.h"

#include <deque>

#include "Engine/Backend/Gpu.h"
#include "Engine/Backend/ImageCodec.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Cache.h"
#include "Engine/Graphics/Decoding.h"
#include "Engine/Graphics/Premultiply.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

constexpr int kLongestSmallSide = 700;
constexpr int kMostSmallPixels = 360 * 360;

/// By the name asked for, so that a hit on a packaged picture touches no file. Never destroyed: singletons use it at
/// exit.
Cache<Texture>& cache() {
    static auto& textures = *new Cache<Texture>;
    return textures;
}

uint64_t nextSerialNumber() {
    static uint64_t count = 0;
    return ++count;
}

/// Pictures loaded ahead, waiting for their turn to be uploaded.
std::deque<Ref<Texture>>& dueForUpload() {
    static auto& due = *new std::deque<Ref<Texture>>;
    return due;
}

/// One upload a frame, of the first picture that is decoded; nothing waits for the workers here. A small one is drawn
/// from the shared page, so it is copied there instead, unless the page has no room for it.
void uploadOneAhead() {
    auto& due = dueForUpload();
    const auto decoded = std::ranges::find_if(due, &Texture::isDecoded);
    if (decoded != due.end()) {
        // A finished Decoding still holds the pixels, so they are moved into the texture before
        // the page or the driver asks for them.
        Texture::decodeAll(std::array{decoded->get()});
        if (!Renderer::instance().placeAhead(**decoded)) (*decoded)->handle();
        due.erase(decoded);
    }
    // The chain goes on while textures wait, even if none was ready this time. It ends with an
    // empty queue, which loadAhead takes as the sign to start a new one.
    if (!due.empty()) director().scheduler().post(uploadOneAhead);
}

}  // namespace

// Both limits must hold. A picture of 700 x 185 has 129500 pixels, under the 129600 allowed, and
// is small; 360 x 361 has too many pixels, and 701 x 10 is too long. A target is not small at any
// size.
Texture::Texture(Kind kind, int width, int height)
    : serialNumber_(nextSerialNumber()),
      width_(width),
      height_(height),
      small_(kind == Kind::Picture && std::max(width, height) <= kLongestSmallSide &&
             width * height <= kMostSmallPixels) {}

Ref<Texture> Texture::load(const std::string& file) {
    const auto found = cache().find(file);
    // A stale entry stays in place while the file is read again. Success replaces it below, and
    // failure erases it, so the old picture is not handed out once more.
    if (found != cache().end() && found->second->isCurrent()) return found->second;
    Ref<Texture> texture = read(file);
    if (!texture) {
        if (found != cache().end()) cache().erase(found);
        return nullptr;
    }
    texture->file_ = file;
    return cache()[file] = texture;
}

Ref<Texture> Texture::read(const std::string& file) {
    const std::string path = files::fullPath(file);
    // Taken before the bytes, so that a file replaced meanwhile is read again next time.
    const std::optional<files::Version> version = files::isPackaged(path) ? std::nullopt : files::versionOf(path);
    auto bytes = files::read(path.empty() ? file : path);
    if (!bytes) return nullptr;
    const auto size = codec::checkFraming(*bytes);
    if (!size) {
        log::error("damaged picture: %s", file.c_str());
        return nullptr;
    }
    auto texture = Ref<Texture>::adopt(new Texture(Kind::Picture, size->width, size->height));
    texture->decoding_ = Decoding::start(std::move(*bytes));
    if (version) texture->source_.emplace(path, *version);
    return texture;
}

bool Texture::isCurrent() const {
    // Without a source, as for a packaged file, the texture stays current. An empty version
    // differs from the one stored, so it counts as a change.
    return !source_ || files::versionOf(source_->first) == source_->second;
}

std::vector<Ref<Texture>> Texture::loadAhead(std::span<const std::string> files) {
    std::vector<Ref<Texture>> loaded;
    for (const std::string& file : files) {
        if (Ref<Texture> texture = load(file)) loaded.push_back(std::move(texture));
    }
    const bool wasIdle = dueForUpload().empty();
    // The queue holds references of its own, so a texture waits there safely even if the caller
    // lets go of the result.
    std::ranges::copy_if(loaded, std::back_inserter(dueForUpload()),
                         [](const auto& each) { return !each->isUploaded(); });
    if (wasIdle && !dueForUpload().empty()) director().scheduler().post(uploadOneAhead);
    return loaded;
}

void Texture::forget(const std::string& path) {
    cache().erase(path);
}

void Texture::dropUnused() {
    dropUnshared(cache());
}

Ref<Texture> Texture::create(Image image) {
    if (image.pixels().empty()) return nullptr;
    auto texture = Ref<Texture>::adopt(new Texture(Kind::Picture, image.width(), image.height()));
    // The image is moved only now, because the constructor above still needs its width and height.
    texture->decoding_ = Decoding::of(std::move(image));
    return texture;
}

Ref<Texture> Texture::createTarget(int pixelWidth, int pixelHeight) {
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > Image::kMaxSide) {
        log::error("cannot make a texture of %d x %d pixels", pixelWidth, pixelHeight);
        return nullptr;
    }
    // A target has no Decoding, so decodeAll passes over it and handle() creates it without
    // pixels.
    return Ref<Texture>::adopt(new Texture(Kind::Target, pixelWidth, pixelHeight));
}

Texture::~Texture() {
    gpu::deleteTexture(handle_);
}

Image Texture::readPixels() {
    return readPixels(width_, height_);
}

Image Texture::readPixels(int width, int height) {
    // The size is held within the texture: 300 x -5 asked of one 256 wide gives 256 x 0. Calling
    // handle() uploads a texture that has not been drawn yet.
    Image image = gpu::readTexture(handle(), std::clamp(width, 0, width_), std::clamp(height, 0, height_));
    for (Color& pixel : image.pixels()) pixel = unpremultiplied(pixel);
    return image;
}

unsigned Texture::handle() {
    if (handle_) return handle_;
    decodeAll(std::array{this});
    handle_ = gpu::createTexture(width_, height_, image_.pixels().empty() ? nullptr : image_.pixels().data());
    // A small picture keeps its pixels for premultipliedPixels(); others give up that memory once
    // the driver has them.
    if (!small_) image_ = {};
    return handle_;
}

bool Texture::isDecoded() const {
    return !decoding_ || decoding_->isDone();
}

void Texture::decodeAll(std::span<Texture* const> textures) {
    std::vector<std::shared_ptr<Decoding>> due;
    for (Texture* texture : textures) {
        if (texture->decoding_) due.push_back(texture->decoding_);
    }
    if (due.empty()) return;
    Decoding::finishAll(due);
    // takeDecoded() clears decoding_, so testing it again lets a texture that is listed twice be
    // taken only once.
    for (Texture* texture : textures) {
        if (texture->decoding_) texture->takeDecoded();
    }
}

void Texture::takeDecoded() {
    const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr);
    image_ = std::move(decoding->image());
    opaque_ = decoding->isOpaque();
    // The size was promised at load, before decoding. If the pixels do not match it, an image of
    // the promised size takes their place, so that width_ and height_ stay true for the upload.
    if (image_.width() == width_ && image_.height() == height_) return;
    log::error("damaged picture: %s", file_.c_str());
    image_ = Image(width_, height_);
    opaque_ = false;
}

}  // namespace engine
