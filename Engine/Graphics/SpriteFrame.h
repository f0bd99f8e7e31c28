// A part of a texture, and the cache of the named frames that sprite sheets bring.
#pragma once

#include <string>

#include "Engine/Graphics/Texture.h"

namespace engine {

class SpriteFrame : public RefCounted {
public:
    /// A whole picture file as a frame; null when it cannot be loaded.
    static Ref<SpriteFrame> load(const std::string& file);
    /// The rectangle is in units, counted from the texture's first row: the top of a picture. Null without a texture.
    static Ref<SpriteFrame> create(Ref<Texture> texture, const Rect& rect);
    static Ref<SpriteFrame> create(Ref<Texture> texture);
    /// A frame whose clear border was trimmed off: `rect` shows at `offset` from the lower left of the source size.
    static Ref<SpriteFrame> createTrimmed(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size sourceSize);

    /// Caches the frames of a sheet, replacing those of equal names. A bad sheet is logged and adds nothing.
    static bool addSheet(const std::string& file);
    /// Drops the cached frames that nothing else holds.
    static void dropUnused();
    /// The cached frame of that name, or null. `named` logs the miss and `find` does not.
    static Ref<SpriteFrame> named(const std::string& name);
    static Ref<SpriteFrame> find(const std::string& name);

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vec2 offset() const { return offset_; }
    Size sourceSize() const { return sourceSize_; }
    /// Its name in its sheet, or the file that it was loaded from; else empty.
    const std::string& name() const { return name_; }
    /// The rectangle in texture coordinates, from its lower left corner: the height is negative.
    Rect uv() const;

private:
    SpriteFrame() = default;

    Ref<Texture> texture_;
    Rect rect_;
    Vec2 offset_;
    Size sourceSize_;
    std::string name_;
};

}  // namespace engine
