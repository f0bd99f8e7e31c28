/*
 * Cuts textures into frames and keeps those of sprite sheets in a cache by name. The factories end
 * in createTrimmed, so a null texture gives a null frame whichever is called. A sheet is read into
 * values, its texture is loaded, and its entries become frames that enter the cache together once
 * the last has passed. Frames from single files stay out of the cache.
 */
#include "Engine/Graphics/SpriteFrame.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Cache.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/ValueList.h"

namespace engine {
namespace {

/// Never destroyed: singletons use it at exit.
Cache<SpriteFrame>& cache() {
    static auto& frames = *new Cache<SpriteFrame>;
    return frames;
}

/// A sheet counts in pixels from the top left. Null for an entry that does not lie on the texture.
Ref<SpriteFrame> readFrame(const Value& entry, const Ref<Texture>& texture) {
    const auto units = [&](const char* key) { return entry[key].asInt() / kContentScale; };
    const Rect rect(units("x"), units("y"), units("width"), units("height"));
    const Rect page({}, texture->size());
    // The sizes are tested apart, because a rectangle with a negative size could still have both
    // corners on the page.
    if (entry["width"].isNull() || rect.size.width < 0 || rect.size.height < 0) return nullptr;
    if (!page.contains(rect.origin) || !page.contains({rect.maxX(), rect.maxY()})) return nullptr;
    if (entry["sourceWidth"].isNull()) return SpriteFrame::create(texture, rect);
    const Size source(units("sourceWidth"), units("sourceHeight"));
    // The sheet measures the offset down from the source's top, the frame up from its bottom:
    // source height 100, offsetY 10 and height 60 give 30.
    const Vec2 offset(units("offsetX"), source.height - units("offsetY") - rect.size.height);
    return SpriteFrame::createTrimmed(texture, rect, offset, source);
}

// The result is false in every case, so that addSheet can log and leave in one statement.
bool refuseSheet(const std::string& file, const std::string& fault) {
    log::error("damaged sprite sheet %s: %s", file.c_str(), fault.c_str());
    return false;
}

}  // namespace

Ref<SpriteFrame> SpriteFrame::load(const std::string& file) {
    Ref<SpriteFrame> frame = create(Texture::load(file));
    if (frame) frame->name_ = file;
    return frame;
}

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture) {
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, const Rect& rect) {
    return createTrimmed(std::move(texture), rect, {}, rect.size);
}

Ref<SpriteFrame> SpriteFrame::createTrimmed(Ref<Texture> texture, const Rect& rect, Vec2 offset, Size sourceSize) {
    if (!texture) return nullptr;
    auto frame = Ref<SpriteFrame>::adopt(new SpriteFrame);
    frame->texture_ = std::move(texture);
    frame->rect_ = rect;
    frame->offset_ = offset;
    frame->sourceSize_ = sourceSize;
    return frame;
}

bool SpriteFrame::addSheet(const std::string& file) {
    const Value sheet = readValueList(file);
    if (sheet.isNull()) return false;
    const std::string page = sheet["texture"].asString();
    if (page.empty() || sheet["frames"].type() != Value::Type::Map) return refuseSheet(file, "no texture or no frames");
    // The sheet names its texture relative to its own folder.
    const Ref<Texture> texture = Texture::load(files::folderOf(file) + page);
    if (!texture) return false;

    // Frames wait here until the whole sheet has been read, so a bad entry late in it leaves the
    // cache untouched.
    std::vector<Ref<SpriteFrame>> frames;
    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        frames.push_back(readFrame(entry, texture));
        if (!frames.back()) return refuseSheet(file, "frame " + name + " is not on its texture");
        frames.back()->name_ = name;
    }
    for (const Ref<SpriteFrame>& frame : frames) cache()[frame->name_] = frame;
    return true;
}

void SpriteFrame::dropUnused() {
    dropUnshared(cache());
}

Ref<SpriteFrame> SpriteFrame::named(const std::string& name) {
    Ref<SpriteFrame> frame = find(name);
    if (!frame) log::error("no loaded sprite sheet has the frame %s", name.c_str());
    return frame;
}

Ref<SpriteFrame> SpriteFrame::find(const std::string& name) {
    const auto found = cache().find(name);
    return found == cache().end() ? nullptr : found->second;
}

Rect SpriteFrame::uv() const {
    const Size page = texture_->size();
    // It starts at the rectangle's last row: on a page 200 high, y = 20 and height 50 give 0.35
    // and a height of -0.25.
    return {rect_.minX() / page.width, rect_.maxY() / page.height, rect_.size.width / page.width,
            -rect_.size.height / page.height};
}

}  // namespace engine
