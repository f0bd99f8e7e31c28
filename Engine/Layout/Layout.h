// Turns layout files into node trees, and lays trees out again after a change of size.
#pragma once

#include "Engine/Base/Standard.h"
#include "Engine/Graphics/BitmapFont.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine::layout {

/// Makes the object for a class that a layout names. The loader then applies the stored properties to it.
using Reader = std::function<Ref<Node>()>;

/// The reader "MapSceneReader" serves the class "MapScene". May be called while the library loads.
void registerReader(const std::string& readerName, Reader reader);
bool hasReader(const std::string& readerName);
/// For tools that show layouts without the game's code: every class becomes a plain node, and no callback is bound.
void ignoreClasses();

/// Loads a binary (".csb") or text layout, laid out at its stored size. Null, and logged, when it is missing or broken.
Ref<Node> load(const std::string& file);

/// What the nodes of a layout show, held for as long as this lives.
struct Pictures {
    std::vector<Ref<SpriteFrame>> frames;
    std::vector<std::shared_ptr<BitmapFont>> fonts;
};
/// Loads what the file's nodes show, nested files included, so that a tree that is made from it later finds its
/// pictures decoded.
Pictures loadPictures(const std::string& file);

/// The layout pass: everything under the node that its file places or sizes by edges and percentages follows its
/// parent's present size.
void arrange(Node* node);

}  // namespace engine::layout
