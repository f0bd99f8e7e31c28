// Plays the story: its dramas, the pages between them and, through a table of their playthroughs, its levels.
#pragma once

#include "Game/Story.h"

namespace play {

/// The id of the drama that is playing; 0 outside the drama scene.
int currentDrama();
/// Taps through the dramas until their chain has ended, in a page or on the title.
void watchDramas();
/// On the role choice: picks the role and goes on.
void chooseRole(kb::Role role);
/// Plays whichever level is about to show.
void playLevel();
/// From the title's story button until the title shows again, or until the drama `stopAt` plays.
/// The role is the one who changes clothes.
void playStory(kb::Role role, int stopAt = 0);

}  // namespace play
