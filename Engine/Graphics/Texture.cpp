#include "Engine/Graphics/Texture.h"

#include <atomic>
#include <thread>

#include "Engine/Backend/Gpu.h"
#include "Engine/Backend/ImageCodec.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/Cache.h"
#include "Engine/Graphics/Premultiply.h"
#include "Engine/Storage/Files.h"

namespace engine {
namespace {

constexpr int kLongestSmallSide = 700;
constexpr int kMostSmallPixels = 360 * 360;
constexpr size_t kMostDecoders = 4;

/// By the name asked for, so that a hit touches no file. Never destroyed: singletons use it at exit.
Cache<Texture>& cache() {
    static auto& textures = *new Cache<Texture>;
    return textures;
}

/// The sizes of the JPEGs that have proved sound, by a hash of their bytes.
std::unordered_map<size_t, codec::PixelSize>& decodedBefore() {
    static auto& sizes = *new std::unordered_map<size_t, codec::PixelSize>;
    return sizes;
}

std::optional<codec::PixelSize> sizeIfKnownSound(const std::string& bytes) {
    if (const auto size = codec::checkPng(bytes)) return size;
    const auto found = decodedBefore().find(std::hash<std::string>()(bytes));
    return found == decodedBefore().end() ? std::nullopt : std::optional(found->second);
}

uint64_t nextSerialNumber() {
    static uint64_t count = 0;
    return ++count;
}

/// Calls `work` with every index below `count`, on this thread and a few more.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index; (index = next++) < count;) work(index);
    };
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min(count, kMostDecoders)) others.emplace_back(takeTurns);
    takeTurns();
}

}  // namespace

Texture::Texture(Kind kind, int width, int height)
    : serialNumber_(nextSerialNumber()),
      width_(width),
      height_(height),
      small_(kind == Kind::Picture && std::max(width, height) <= kLongestSmallSide &&
             width * height <= kMostSmallPixels),
      decoded_(kind == Kind::Target) {}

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
    if (const auto size = sizeIfKnownSound(*bytes)) {
        auto texture = Ref<Texture>::adopt(new Texture(Kind::Picture, size->width, size->height));
        texture->encoded_ = std::move(*bytes);
        return texture;
    }
    // A JPEG has no checksums: only decoding shows whether it is sound.
    if (auto image = codec::decode(*bytes)) {
        decodedBefore()[std::hash<std::string>()(*bytes)] = {image->width(), image->height()};
        return create(std::move(*image));
    }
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
    auto texture = Ref<Texture>::adopt(new Texture(Kind::Picture, image.width(), image.height()));
    texture->image_ = std::move(image);
    return texture;
}

Ref<Texture> Texture::createTarget(int pixelWidth, int pixelHeight) {
    if (std::min(pixelWidth, pixelHeight) < 1 || std::max(pixelWidth, pixelHeight) > Image::kMaxSide) {
        log::error("cannot make a texture of %d x %d pixels", pixelWidth, pixelHeight);
        return nullptr;
    }
    return Ref<Texture>::adopt(new Texture(Kind::Target, pixelWidth, pixelHeight));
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
    if (handle_) return handle_;
    decodeAll(std::array{this});
    handle_ = gpu::createTexture(width_, height_, image_.pixels().empty() ? nullptr : image_.pixels().data());
    if (!small_) image_ = {};
    return handle_;
}

void Texture::decodeAll(std::span<Texture* const> textures) {
    std::vector<Texture*> due;
    for (Texture* texture : textures) {
        if (!std::exchange(texture->decoded_, true)) due.push_back(texture);
    }
    if (due.empty()) return;
    std::ranges::sort(due, std::greater(), [](Texture* texture) { return texture->encoded_.size(); });
    inParallel(due.size(), [&due](size_t index) { due[index]->decode(); });
    for (Texture* texture : due) {
        if (!texture->image_.pixels().empty()) continue;
        log::error("damaged picture: %s", texture->file_.c_str());
        texture->image_ = Image(texture->width_, texture->height_);
    }
}

// Runs on any thread, so it touches nothing but this texture.
void Texture::decode() {
    if (!encoded_.empty()) image_ = codec::decode(std::exchange(encoded_, {})).value_or(Image());
    const std::span<Color> pixels = image_.pixels();
    opaque_ = !pixels.empty() && std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    if (!opaque_) std::ranges::transform(pixels, pixels.begin(), premultiplied);
}

}  // namespace engine
