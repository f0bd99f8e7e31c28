// Plays the makeup room, the dress-up room and the photo studio by pointer.
#pragma once

#include <string>

namespace play {

// Each begins when its scene is about to show, and ends having tapped the result overlay's next button.
void putOnMakeup();
void dressUp();
void takePhoto();

// Their steps. Types and items count from 0.

/// Taps the type's button and waits until its items lie still in the bar.
void openType(int type);
void openBackdropType(int type);
/// Scrolls the bar to the item, if need be, and taps it.
void pickItem(int item);
/// Picks an item of each type in turn, until Done shows.
void tryEveryType();
/// Taps Done in a room or in a panel of the studio.
void tapDone();
/// From a studio that is about to show, follows the finger until the framed photo waits to be kept or dropped.
void shootPhoto();
/// Waits until the overlay's next button answers, and taps it.
void leaveByOverlay();
/// From the handbook, scrolls to the unlocked entry and plays it through its instruction page, until its scene is about
/// to show.
void openFromHandBook(const std::string& title);

}  // namespace play
