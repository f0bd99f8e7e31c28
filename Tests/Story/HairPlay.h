// Plays the hair salon, whole or stage by stage, for whichever role the story has.
#pragma once

#include <string>

#include "Tests/Driver/Driver.h"

namespace play {

/// The role's figure in the layout.
std::string salonFigure();

void takeEarringsOff();
/// The pair of earrings, pressed on the right one: the picture of the pair shows nothing between them.
driver::Target earrings();
void wetHair();
/// Shampoos the three spots.
void latherHair();
void rinseHair();
/// With both towels.
void towelHair();
void chooseHairStyle(int style);
void blowDryHair();
void combAndDyeHair();
/// Cuts or curls, as the style asks.
void shapeHair();
void putEarringsBack();

/// From the first step until the styles are offered.
void washHair();
void playHairSalonFor(int style);
/// Curls for the Girl, and a cut for the others.
void playHairSalon();

}  // namespace play
