/*
 * Finds the changeable layers of its two images by tag, however deeply they are nested, so an item
 * can be recoloured or restamped without rebuilding the images. The tags are set by tintedLayer
 * and stampLayer while the images are put together.
 */
#include "Coloring/Page/PDChangeColorMenuItem.h"

#include "Coloring/Common/Pieces.h"
#include "Coloring/ResourcesLoader.h"

using namespace engine;
using namespace PictorDraw;

namespace {

void showStamp(Node* image, int index, float extraWidth) {
    image->walk([=](Node& layer) {
        if (layer.tag() != PDChangeColorMenuItem::kStampTag) return;
        // The new frame comes before the fitting, which has to work on the new stamp's size. The
        // index is not checked here and must lie within the stamp list.
        static_cast<Sprite&>(layer).setFrame(resources().getStampFiles()[index].fileName);
        fittedToWidth(&layer, layer.parent()->contentSize().width + extraWidth);
    });
}

}  // namespace

Ref<PDChangeColorMenuItem> PDChangeColorMenuItem::create(Ref<Node> normal, Ref<Node> selected,
                                                         std::function<void()> onTap) {
    const auto item = make<PDChangeColorMenuItem>();
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setHandler([onTap = std::move(onTap)](MenuItem*) { onTap(); });
    return item;
}

Ref<Node> PDChangeColorMenuItem::tintedLayer(const std::string& frame) {
    const Ref<Node> layer = picture(frame);
    layer->setTag(kTintedTag);
    return layer;
}

Ref<Node> PDChangeColorMenuItem::stampLayer(Ref<Node> stamp) {
    stamp->setTag(kStampTag);
    return stamp;
}

void PDChangeColorMenuItem::keepSelected(bool kept) {
    keptSelected_ = kept;
    // Passing false serves both cases: the override adds keptSelected_, which must therefore be
    // set first.
    setSelected(false);
}

void PDChangeColorMenuItem::setColor(Color color) {
    walk([=](Node& layer) {
        if (layer.tag() == kTintedTag) layer.setColor(color);
    });
}

void PDChangeColorMenuItem::setStamp(int index) {
    showStamp(normalImage(), index, -5_s);
    showStamp(selectedImage(), index, 4_s);
}
