// The coloring book and the doodle board, played by pointer.
#pragma once

#include <string>

#include "Tests/Driver/Driver.h"

namespace play {

// Each starts when the activity's first scene is about to show, and leaves by the display's next button.
void colorACard();
void doodle();

/// From the shelf, until the page of the book's card, counted from 1, runs and shows its crayons.
void openCard(const std::string& bookTitle, int number);
/// The point at these fractions of the canvas, of either screen.
engine::Vec2 onCanvas(float x, float y);
/// The canvas, pressed at that point of the world.
driver::Target canvasAt(engine::Vec2 point);
driver::Target canvasAt(float x, float y);
/// Taps a button of a drop-down, and waits until that has gone.
void chooseAndClose(const std::string& button);
/// Taps a button that drops a menu in, and waits until that rests.
void openMenu(const std::string& button);

}  // namespace play
