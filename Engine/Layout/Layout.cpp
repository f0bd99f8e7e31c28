/*
 * Builds node trees from layout files and sizes and places them. Builder makes the nodes of one
 * file depth first, with a further Builder for each nested file, binds widget callbacks by name
 * and starts the file's motions once its tree is whole. What depends on a parent's size is left in
 * each node's LayoutMark, and arrange() applies it from the top down, so it can run again when
 * sizes change. loadPictures() walks the same files without building nodes and gathers their
 * pictures and bitmap fonts.
 */
#include "Engine/Layout/Layout.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Layout/LayoutCallbackHandler.h"
#include "Engine/Layout/LayoutMark.h"
#include "Engine/Layout/Makers.h"
#include "Engine/Layout/Timeline.h"
#include "Engine/Scene/Director.h"
#include "Engine/Widgets/ImageView.h"
#include "Engine/Widgets/ListView.h"

namespace engine::layout {
namespace {

using formats::Fit;
using formats::Kind;
using formats::Lengths;
using formats::measure;
using formats::NodeT;

bool ignoresClasses = false;

std::map<std::string, Reader>& readers() {
    static std::map<std::string, Reader> readers;
    return readers;
}

Size measureSize(const Lengths& lengths, Size parent) {
    const Vec2 size = measure(lengths, parent);
    // A measured length may come out negative, and a size may not.
    return {std::max(0.f, size.x), std::max(0.f, size.y)};
}

void resize(Node& node, Size size) {
    if (auto* label = dynamic_cast<Label*>(&node)) return label->setBox(size);
    node.setContentSize(size);
}

void fit(Node& node, Fit mode, Size area) {
    const Size own = node.contentSize();
    // An empty node keeps its scale, as the divisions below would have no meaning for it.
    if (mode == Fit::None || own.width <= 0 || own.height <= 0) return;
    const float across = area.width / own.width;
    const float up = area.height / own.height;
    // A node of 200 x 100 in an area of 400 x 400 gets the factors 2 and 4: Cover takes 4 for both
    // axes, Stretch uses each on its own axis, and the other modes take 2.
    const float uniform = mode == Fit::Cover ? std::max(across, up) : std::min(across, up);
    node.setScaleX(mode == Fit::Stretch ? across : uniform);
    node.setScaleY(mode == Fit::Stretch ? up : uniform);
}

/// Lengths that do not depend on the parent are set once, and are then the game's to change.
std::optional<Lengths> ifRelative(const Lengths& lengths) {
    return lengths.x().share() != 0 || lengths.y().share() != 0 ? std::optional(lengths) : std::nullopt;
}

/// A file's root is measured against the window, once. Other nodes follow their parent in the layout pass.
void applyPlace(Node& node, LayoutMark& mark, const NodeT& data, bool isRoot) {
    node.setPlacedByCorner(false);
    node.setAnchor(formats::toVec2(data.anchor, node.anchor()));
    if (data.size) resize(node, measureSize(*data.size, windowSize()));
    if (data.position) node.setPosition(measure(*data.position, windowSize()));
    if (data.scrolling && data.scrolling->inner) mark.innerSize = *data.scrolling->inner;
    // A root leaves no size, position or fit in its mark. When its file is nested, the outer
    // file's node is applied to the same root afterwards, and that call fills them in.
    if (isRoot) return fit(node, data.fit, windowSize());
    if (data.size) mark.size = ifRelative(*data.size);
    if (data.position) mark.position = ifRelative(*data.position);
    mark.fit = data.fit;
}

/// Leaves alone what the file does not mention, so that a nested root keeps its own look.
void applyLook(Node& node, const NodeT& data) {
    node.setCascadesOpacity(true);
    node.setCascadesColor(true);
    if (!data.name.empty()) node.setName(data.name);
    if (data.tag) node.setTag(*data.tag);
    // A default counts as not mentioned: an outer node with z 0 leaves a nested root of order 5 at
    // 5.
    if (data.z != 0) node.setZOrder(data.z);
    if (data.rotation != 0) node.setRotation(data.rotation);
    if (!data.visible) node.setVisible(false);
    if (data.opacity != kWhite.a) node.setOpacity(data.opacity);
    if (data.color) node.setColor(formats::toColor(data.color));
    if (data.scale) {
        node.setScaleX(data.scale->x());
        node.setScaleY(data.scale->y());
    }
}

/// Builds the tree of one file.
class Builder {
public:
    static Ref<Node> load(const std::string& file, const Builder* outer, LayoutCallbackHandler* handler) {
        Builder builder(file, outer);
        if (!builder.layout_) return nullptr;
        Ref<Node> root = builder.build(*builder.layout_->root, handler);
        // Motions name their targets by index, so they can start only when every node has been
        // built.
        builder.startMotions();
        return root;
    }

private:
    Builder(const std::string& file, const Builder* outer)
        : file_(file), outer_(outer), layout_(formats::readLayout(file)) {}

    Ref<Node> build(const NodeT& data, LayoutCallbackHandler* handler) {
        Ref<Node> node = make(data, handler);
        // What is missing has been logged. A stand-in keeps its name and its children in the tree.
        if (!node) node = Node::create();
        if (!node->layoutMark()) node->setLayoutMark(std::make_shared<LayoutMark>());
        // The index is taken before the node is added, so it is the node's own place in nodes_. A
        // nested root has its inner file's origin first and then gains the outer one's.
        node->layoutMark()->origins.push_back({layout_->id, static_cast<uint32_t>(nodes_.size())});
        applyPlace(*node, *node->layoutMark(), data, nodes_.empty());
        applyLook(*node, data);
        // Added before its children, which gives the file's order: root 0, first child 1, that
        // child's child 2, second child 3. The pointers own nothing; the tree keeps the nodes
        // alive.
        nodes_.push_back(node);

        // A custom node that can answer callbacks does so for itself and everything below it, in
        // place of the handler from further up.
        if (auto* own = dynamic_cast<LayoutCallbackHandler*>(node.get()); own && data.kind == Kind::Class)
            handler = own;
        if (auto* widget = dynamic_cast<Widget*>(node.get()); widget && handler) bindCallbacks(*widget, data, *handler);
        for (const auto& child : data.children) node->addChild(build(*child, handler));
        return node;
    }

    Ref<Node> make(const NodeT& data, LayoutCallbackHandler* handler) const {
        if (data.kind == Kind::File) return makeNested(data, handler);
        return data.kind == Kind::Class ? makeCustom(data.source) : makeNode(data);
    }

    Ref<Node> makeCustom(const std::string& className) const {
        if (ignoresClasses) return nullptr;
        // The class name gets a suffix for the lookup, so Foo is made by the reader registered as
        // FooReader.
        const auto reader = readers().find(className + "Reader");
        Ref<Node> node = reader == readers().end() ? nullptr : reader->second();
        if (!node) log::error("no reader makes the class %s of %s", className.c_str(), file_.c_str());
        return node;
    }

    Ref<Node> makeNested(const NodeT& data, LayoutCallbackHandler* handler) const {
        // Only the chain of files under construction is searched. If A holds B and B holds A, the
        // inner A is refused and a plain node stands in for it, while A may hold B twice side by
        // side.
        if (isBuilding(data.source)) {
            log::error("the layout %s holds itself", data.source.c_str());
            return nullptr;
        }
        // The handler goes along, so names in the nested file are answered by the outer one until
        // a custom class below takes over.
        Ref<Node> root = load(data.source, this, handler);
        if (const Ref<Timeline> timeline = root && !data.play.empty() ? Timeline::load(data.source) : nullptr) {
            timeline->play(data.play, true);
            timeline->runOn(root);
        }
        return root;
    }

    bool isBuilding(const std::string& file) const { return file == file_ || (outer_ && outer_->isBuilding(file)); }

    template <class Callback>
    Callback locate(LayoutCallbackHandler& handler, Callback (LayoutCallbackHandler::*lookUp)(const std::string&),
                    const std::string& name) const {
        if (name.empty()) return nullptr;
        Callback callback = (handler.*lookUp)(name);
        if (!callback) log::warning("nothing answers the callback \"%s\" of %s", name.c_str(), file_.c_str());
        return callback;
    }

    void bindCallbacks(Widget& widget, const NodeT& data, LayoutCallbackHandler& handler) const {
        using Handler = LayoutCallbackHandler;
        if (auto click = locate(handler, &Handler::onLocateClickCallback, data.click_callback))
            widget.setOnClick(click);
        if (auto touch = locate(handler, &Handler::onLocateTouchCallback, data.touch_callback))
            widget.setOnTouch(touch);
        const auto event = locate(handler, &Handler::onLocateEventCallback, data.event_callback);
        if (auto* view = dynamic_cast<ScrollView*>(&widget); view && event) {
            // The view is captured as a plain pointer, since a Ref inside its own callback would
            // keep it alive for good.
            view->setOnScroll([event, view] { event(view, 0); });
        }
    }

    void startMotions() const {
        for (const auto& motion : layout_->motions) {
            // A motion's first channel decides which node it runs on. One without channels, or
            // with an index outside nodes_, is skipped.
            if (motion->channels.empty() || motion->channels[0]->target >= nodes_.size()) continue;
            const auto timeline = engine::make<Timeline>(file_, layout_);
            timeline->runOn(nodes_[motion->channels[0]->target]);
            timeline->playMotion(*motion);
        }
    }

    std::string file_;
    const Builder* outer_;
    std::shared_ptr<const formats::LayoutT> layout_;
    std::vector<Node*> nodes_;  // In the file's order.
};

void follow(Node& node, const LayoutMark& mark, Size area, bool isListItem) {
    if (mark.size) resize(node, measureSize(*mark.size, area));
    if (mark.position && !isListItem) node.setPosition(measure(*mark.position, area));
    // Comes after the resize, because the scale is worked out from the node's present content
    // size.
    fit(node, mark.fit, area);
}

/// `within` names the files that are being walked, which a nested file must not be one of.
void addPictures(const std::string& file, std::vector<std::string>& within, Pictures& pictures);

void addPictures(const formats::NodeT& node, std::vector<std::string>& within, Pictures& pictures) {
    using formats::Kind;
    const bool showsPictures = node.kind == Kind::Sprite || node.kind == Kind::Image || node.kind == Kind::Button;
    for (const std::string* picture : {&node.source, &node.pressed, &node.disabled}) {
        // Other kinds use these fields differently: for a nested file the source is a layout, and
        // for a custom class it is the class name.
        if (!showsPictures || picture->empty()) continue;
        const bool isSprite = node.kind == Kind::Sprite;
        if (auto frame = isSprite ? SpriteFrame::load(*picture) : ImageView::findPicture(*picture)) {
            pictures.frames.push_back(frame);
        }
    }
    const bool hasBitmapFont = node.kind == Kind::Text && node.text && node.text->font.ends_with(".fnt");
    if (auto font = hasBitmapFont ? BitmapFont::get(node.text->font) : nullptr) pictures.fonts.push_back(font);
    if (node.kind == Kind::File) addPictures(node.source, within, pictures);
    for (const auto& child : node.children) addPictures(*child, within, pictures);
}

void addPictures(const std::string& file, std::vector<std::string>& within, Pictures& pictures) {
    if (std::ranges::count(within, file) > 0) return;
    const auto layout = formats::readLayout(file);
    if (!layout) return;
    within.push_back(file);
    addPictures(*layout->root, within, pictures);
    // The name is taken off again after the walk, so a file used twice side by side is gathered
    // both times and only a file inside itself is stopped.
    within.pop_back();
}

}  // namespace

void registerReader(const std::string& readerName, Reader reader) {
    readers()[readerName] = std::move(reader);
}

bool hasReader(const std::string& readerName) {
    return readers().contains(readerName);
}

void ignoreClasses() {
    ignoresClasses = true;
}

Ref<Node> load(const std::string& file) {
    Ref<Node> root = Builder::load(file, nullptr, nullptr);
    // A file that cannot be read gives a null root, which arrange() ignores.
    arrange(root);
    return root;
}

Pictures loadPictures(const std::string& file) {
    Pictures pictures;
    std::vector<std::string> within;
    addPictures(file, within, pictures);
    return pictures;
}

void arrange(Node* node) {
    if (!node) return;
    const auto& mark = node->layoutMark();
    if (auto* view = dynamic_cast<ScrollView*>(node); view && mark && mark->innerSize) {
        // The inner size is set before the children are visited, since they may be measured
        // against it.
        view->setInnerSize(measureSize(*mark->innerSize, view->contentSize()));
    }
    // A list places its items itself, and its inner size comes from theirs.
    const bool isList = dynamic_cast<ListView*>(node) != nullptr;
    for (const auto& child : node->children()) {
        // The area comes from the child's actual parent, which need not be the node whose
        // children() listed it. A list's items are measured against the list itself.
        const Size area = (isList ? node : child->parent())->contentSize();
        if (child->layoutMark()) follow(*child, *child->layoutMark(), area, isList);
        // Goes down only after the child has its new size, because its own children are measured
        // against that.
        arrange(child);
    }
    // The size is unchanged. It is set again after the loop because the items have their final
    // sizes only then, and the list has to place them by those.
    if (isList) node->setContentSize(node->contentSize());
}

}  // namespace engine::layout
