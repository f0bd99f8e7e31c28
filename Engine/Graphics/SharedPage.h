// One large texture that small pictures are copied to when they are drawn, so that a figure made of many takes one
// draw call. It is only a cache: when it is full it starts anew with what is being drawn.
#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "Engine/Graphics/Texture.h"

namespace engine {

class SharedPage {
public:
    /// Finds room for as many of these small, decoded textures as it can. Others may lose their places.
    void admit(std::span<Texture* const> textures);
    /// Finds room for a small, decoded texture ahead of its first draw, unless that would mean starting anew.
    bool admitIfRoom(const Texture& texture) { return placeOf(texture) || place(texture); }
    /// Where the texture lies, in the page's texture coordinates.
    std::optional<Rect> placeOf(const Texture& texture) const;
    unsigned handle() const { return handle_; }

private:
    /// A row of pictures, filled from the left.
    struct Shelf {
        int y, height;
        int used = 0;
    };

    bool placeAll(std::span<Texture* const> textures);
    bool place(const Texture& texture);
    Shelf* shelfFor(int width, int height);

    unsigned handle_ = 0;
    std::vector<Shelf> shelves_;
    std::unordered_map<uint64_t, Rect> places_;  // By the texture's serial number: its address may come again.
    long filledPixels_ = 0;
};

}  // namespace engine
