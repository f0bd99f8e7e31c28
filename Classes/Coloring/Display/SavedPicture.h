// "screen.png": the picture that the coloring page and the drawing board hand to their display scenes.
#pragma once

#include "Engine/Engine.h"

namespace PictorDraw {

/// Draws the nodes, in order, into the file, and gives the file's path. A failure is logged.
std::string savePicture(const std::vector<engine::Node*>& nodes, engine::Size size);
/// The file's full path; empty when there is none or the last save failed, so that an older picture never stands in.
std::string savedPicturePath();

}  // namespace PictorDraw
