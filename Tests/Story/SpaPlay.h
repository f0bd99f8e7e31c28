// Plays the back, face and foot spas, as whichever role was chosen.
#pragma once

namespace play {

void playBackSpa();
void playFaceSpa();
void playFootSpa();

// Their stretches, in order.

void leadToBed();
/// From the foam until the stones lie on their tray.
void treatBack();
void layStones();
void takeStonesOff();

/// From the towel until the hot water is in the bucket of that tool.
void fillBucket(int bucket);
/// From the medicine, which has been made, until the thermometer is offered.
void scentWater();

}  // namespace play
