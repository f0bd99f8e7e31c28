// What the playthroughs of the story's levels share. A level's own starts when the level is about to show, and ends
// having left it.
#pragma once

#include "Game/Story.h"
#include "Tests/Driver/Driver.h"

namespace play {

kb::Role storyRole();
/// "man", "woman", "boy" or "girl".
std::string roleName();
/// For a test of one level: chooses the role as the task intro would, and opens the level over the title.
void openLevel(kb::eSceneID level, kb::Role role);

/// Whether the tool is on the bar and can be picked up.
bool isToolReady(int id);
/// Waits until it can, and gives its icon.
engine::Node& waitForTool(int id);
/// Waits until the tool is back on the bar and has come to rest there, and expects it not to pulse.
void expectToolRests(int id);
/// Picks the tool up and brings its middle to the goal, without letting go.
void carryTool(int id, const driver::Place& goal);
void dragTool(int id, const driver::Place& goal);
/// Carries the tool to the goal, rubs there until the condition holds, and lets go.
void rubWithTool(int id, const driver::Place& goal, const std::function<bool()>& until);

/// The tool that pulses on the bar; 0 while none does.
int pulsingTool();
/// Does what the bar's hints alone show until the condition holds: picks up the tool that pulses, and brings it to
/// where the arrows that then show point, one after another, working there until the tool is put away.
void followToolHints(const std::function<bool()>& isDone);

/// How many stars the player gives from now on; none at first.
void setStarsToGive(int stars);
void waitUntilLevelIsLeft();
/// Whether a level's ending asks a woman to rate it; it asks every other role.
enum class WomanRates { Yes, No };
/// Takes the done button and the display's next button, then the rating pop-up, which must come exactly when the
/// level asks the role to rate. The display goes to the screenshot "<name>-<role>-display".
void finishCareLevel(const std::string& name, WomanRates womanRates);

}  // namespace play
