// The two ends of a day, by pointer only. Each playthrough starts when its scene is about to show.
#pragma once

#include "Town/Spa/SpaTools.h"

namespace play {

/// The whole morning routine, until the scene after it is about to show.
void wakeUp();
/// The whole evening at home: the bath, then sleep, until the night map is about to show.
void spendEvening();

/// The eight steps and the next button, until the scene after the bath is about to show.
void takeBath();

// Single steps.

/// From the home, through the instruction page, until the bath is about to show.
void openBath();
/// Takes the tool that the finger shows, and works with it until its step is done.
void useBathTool(spa::Step step);
/// From the home after the bath.
void goToSleep();

}  // namespace play
