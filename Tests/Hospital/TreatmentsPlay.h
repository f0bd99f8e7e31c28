// Plays the four treatments. Each function starts when its scene is about to show, and returns when the foot test runs.
#pragma once

#include <string>

#include "Tests/Driver/Driver.h"

class DragToRectTool;

namespace play {

void playWomanTreatment();
void playManTreatment();
void playOldWomanTreatment();
void playOldManTreatment();
/// The one of that patient index.
void playTreatment(int patientIndex);

// Stretches of them.

void takeWomansShoeOff();
/// From the ice until the foot x-ray opens.
void treatWomanUpToXRay();
void finishWomanAfterXRay();
/// From the flies until the nose laser opens.
void treatManUpToLaser();

// Single steps.

/// Where a child takes a tool: its own picture, or the box or bowl that keeps it out of sight until it is picked up.
driver::Target grip(const std::string& tool);
/// The drag tool on that node; null until its tray is set up.
DragToRectTool* toolOn(const std::string& tool);
void waitForTool(const std::string& tool);
/// Waits until the tool can be picked, and carries it to the node without letting go.
void carryTool(const std::string& tool, const std::string& goal);
void useTool(const std::string& tool, const std::string& goal);
/// Whether the last step is done, and the curtain is yet to come.
bool isTreatmentOver();

}  // namespace play
