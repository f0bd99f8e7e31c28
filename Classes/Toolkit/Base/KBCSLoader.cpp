/*
 * Builds a node tree from a layout file, fits the root to a size, then runs the hooks from the
 * leaves up. The three creators differ just in the size and lift they pass to `load`. `loadScene`
 * wraps the result under the tag by which `rootOf` finds it again.
 */
#include "Toolkit/Base/KBCSLoader.h"

#include "Engine/Engine.h"
#include "Engine/Layout/Layout.h"
#include "Platform/Facades/QNSpread.h"
#include "Toolkit/Base/KBCcsFileInit.h"

using namespace engine;

namespace kb {
namespace {

bool isLayoutName(std::string_view file) {
    // With no dot, `rfind` gives npos and adding 1 wraps to 0, so the whole name is compared.
    const std::string_view extension = file.substr(file.rfind('.') + 1);
    return extension == "csb" || extension == "json" || extension == "ExportJson";
}

Ref<Node> load(const std::string& file, Size size, float lift) {
    const Ref<Node> root = isLayoutName(file) ? layout::load(file) : nullptr;
    if (!root) return nullptr;
    // Set before the hooks run, so that they can already play this layout's animations.
    if (auto* backed = dynamic_cast<KBCcsFileInit*>(root.get())) backed->setLayoutFile(file);
    if (size != Size()) {
        root->setContentSize(size);
        root->setPositionY(root->position().y + lift);
        layout::arrange(root);
    }
    KBCSLoader::initCSFileNodes(root);
    return root;
}

}  // namespace

Ref<Node> KBCSLoader::createNode(const std::string& file, Size size) {
    return load(file, size, 0);
}

Ref<Node> KBCSLoader::createNodeWithVisibleSize(const std::string& file) {
    return load(file, windowSize(), 0);
}

Ref<Node> KBCSLoader::createNodeWithSafeAreaSize(const std::string& file) {
    const float bottom = QNSpread::getSafeAreaBottom();
    // A window 800 high with insets of 40 above and 30 below gives a root 730 high, lifted by 30.
    return load(file, {windowSize().width, windowSize().height - QNSpread::getSafeAreaTop() - bottom}, bottom);
}

void KBCSLoader::initCSFileNodes(Node* node) {
    // A copy, since a hook may add to its parent.
    for (const Ref<Node>& child : std::vector(node->children())) initCSFileNodes(child);
    if (auto* backed = dynamic_cast<KBCcsFileInit*>(node)) backed->initWithCSFile();
}

Ref<Scene> sceneAround(const Ref<Node>& root) {
    if (root) root->setTag(kRootTag);
    return Scene::createWith(root);
}

Ref<Scene> loadScene(const std::string& file) {
    return sceneAround(KBCSLoader::createNodeWithVisibleSize(file));
}

}  // namespace kb
