// A picture that can be drawn, and the cache of those that come from files.
// A file is decoded on a worker as soon as it is loaded; its pixels reach the graphics driver at the first draw.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Scene/Director.h"
#include "Engine/Storage/Files.h"

namespace engine {

class Decoding;

class Texture : public RefCounted {
public:
    /// The cached texture of a PNG or JPEG file. One that is missing or damaged is logged and gives null.
    /// A packaged file is read once; a file of the player's, or one that a download wrote, is read again once it has
    /// changed on disk. Those who hold the old texture keep the old picture.
    static Ref<Texture> load(const std::string& file);
    /// Takes a file that has changed out of the cache. Those who hold its texture keep the old picture.
    static void forget(const std::string& path);
    /// Drops the cached textures that nothing else holds.
    static void dropUnused();
    /// Loads pictures that are about to be shown, and hands each to the driver in a frame of its own once the workers
    /// have decoded it (a small one to the shared page, where it has room), so that the frame that shows them has
    /// neither to wait nor to upload. Missing ones are logged
    /// and left out; the cache keeps the others only while someone holds them.
    static std::vector<Ref<Texture>> loadAhead(std::span<const std::string> files);

    static Ref<Texture> create(Image image);
    /// A transparent texture for the renderer to draw into. Its rows run bottom-up.
    static Ref<Texture> createTarget(int pixelWidth, int pixelHeight);
    ~Texture() override;

    /// The name that it was loaded by; empty for one made in memory.
    const std::string& file() const { return file_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    Size size() const { return {width_ / kContentScale, height_ / kContentScale}; }

    /// Linear filtering, which is the default, or the nearest pixel.
    void setSmooth(bool smooth) { smooth_ = smooth; }
    bool isSmooth() const { return smooth_; }

    /// The pixels that it holds, row for row.
    Image readPixels();
    /// Those of the part of that size at its lower left corner, which is the quicker for a small part of a large one.
    Image readPixels(int width, int height);

    // For the renderer.

    /// Whether its pixels are ready for the driver, so that its first draw waits for nothing.
    bool isDecoded() const;
    /// Waits for those that are still being decoded, and helps.
    static void decodeAll(std::span<Texture* const> textures);
    /// The driver's name for the texture, which is uploaded by the first call.
    unsigned handle();
    bool isUploaded() const { return handle_ != 0; }
    /// Whether no pixel lets anything through. Known once it is decoded.
    bool isOpaque() const { return opaque_; }
    /// Whether it is a picture small enough to be drawn from the shared page.
    bool isSmall() const { return small_; }
    /// Those of a small picture, once it is decoded.
    const Image& premultipliedPixels() const { return image_; }
    /// No other texture has had it, or will.
    uint64_t serialNumber() const { return serialNumber_; }

private:
    enum class Kind { Picture, Target };

    Texture(Kind kind, int width, int height);
    static Ref<Texture> read(const std::string& file);
    /// Whether the file that it was read from is still as it was then.
    bool isCurrent() const;
    void takeDecoded();

    std::string file_;
    /// Of a file outside the packaged ones: where it is, and the version that was read.
    std::optional<std::pair<std::string, files::Version>> source_;
    std::shared_ptr<Decoding> decoding_;  ///< Until the first draw.
    Image image_;
    uint64_t serialNumber_;
    int width_;
    int height_;
    unsigned handle_ = 0;
    bool small_;
    bool smooth_ = true;
    bool opaque_ = false;
};

}  // namespace engine
