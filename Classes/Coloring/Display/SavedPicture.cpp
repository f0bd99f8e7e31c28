/*
 * Renders nodes into one fixed file and remembers whether that worked, so that a later reader in
 * the same run can tell a fresh picture from a stale one.
 */
#include "Coloring/Display/SavedPicture.h"

#include "Toolkit/Base/KBUIHelper.h"

using namespace engine;

namespace PictorDraw {
namespace {

bool lastSaveFailed = false;

std::string path() {
    return files::writablePath() + "screen.png";
}

}  // namespace

std::string savePicture(const std::vector<Node*>& nodes, Size size) {
    const Ref<RenderTexture> drawn = kb::KBUIHelper::drawNodes(nodes, size);
    lastSaveFailed = !drawn || !drawn->save(path());
    // The file name never changes, so a texture cached under it would otherwise keep showing the
    // previous picture.
    Texture::forget(path());
    return path();
}

std::string savedPicturePath() {
    return lastSaveFailed ? std::string() : files::fullPath(path());
}

}  // namespace PictorDraw
