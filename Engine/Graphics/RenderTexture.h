// A texture to draw nodes into, at any time. It starts transparent and keeps its contents.
// As a node it shows them upright and centred on its position.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

namespace engine {

class RenderTexture : public Node {
public:
    /// The size is cut to whole units. Null, and logged, when it is empty or too large.
    static Ref<RenderTexture> create(Size size);

    /// Opens the texture for `capture`, keeping its contents or clearing them first.
    void begin();
    void begin(Color clearColor);
    /// Draws the node and its subtree as they are now, placed by its own transform and not by its ancestors'.
    /// Outside `begin` and `end` it opens and closes the texture by itself. Given an area, in the texture's units, it
    /// draws only inside that, which spares a software renderer the rest.
    void capture(Node* node, std::optional<Rect> area = std::nullopt);
    void end();
    void clear(Color color = kTransparent);

    /// Its rows run bottom-up, so a sprite made from it is upside down.
    Texture* texture() const { return texture_; }
    /// The contents, upright.
    Image toImage() const;
    /// Saves the contents as `Image::save` does. A relative name lies in the writable folder.
    bool save(const std::string& file) const;
    /// Saves now, and reports the full path on the next frame, unless saving failed.
    void save(const std::string& file, std::function<void(const std::string& path)> onSaved) const;

protected:
    void draw(Renderer& renderer, const Affine& transform) override;

private:
    explicit RenderTexture(Ref<Texture> texture);
    void open(std::optional<Color> clearColor);

    Ref<Texture> texture_;
    bool open_ = false;
};

}  // namespace engine
