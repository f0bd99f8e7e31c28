// Plays the mini-scenes that the hospital, the home and the story open. Each function starts when its scene is about
// to show, and returns when the scene beneath runs again and the white fade is over.
#pragma once

#include <string>
#include <vector>

#include "Tests/Driver/Driver.h"

namespace play {

void playFootXRay();
void playNoseLaser();
void playMouthLaser();
void playMedicine();
void playJuiceMaker();
void playKeyPuzzle();

/// Does what the guide finger of the running mini-scene shows, finger after finger, until the scene has popped itself.
/// Where no finger shows the way on (the mouth laser's viruses, the nose laser's spots after its one finger), does
/// what a child who has seen it does.
void followMiniSceneGuides();

/// Leaves the running mini-scene by its back button.
void leaveMiniScene();
/// Waits until the running mini-scene has popped itself.
void waitUntilMiniSceneIsGone();

// Up to the last move of the task, before the scene's own end.

void setBones();
void burnNoseSpots();
void makeMedicine();

// Single steps.

/// The juicer's switch starts the juice at its first touch, and its finger stays until the jug's takes its place.
void waitForJugGuide();
/// Waits until the white fade lets touches through.
void waitForFade();
/// Of the medicine's ingredients and of the fruits on the table: those that the recipe shows, in its order.
std::vector<engine::Node*> wantedIngredients();
std::vector<engine::Node*> wantedFruits();
/// Moves the finger, which holds the gun, until the beam's tip is on the target.
void aimLaserAt(const driver::Target& target);
/// Waits until the virus can be hit, and taps it.
void tapVirus(int tag);
/// Where a bone goes: the x-ray at its place, which shows before the bone itself does.
driver::Target placeOfBone(int bone);
/// Where a key goes: the place on the lock that shows its shape.
driver::Target placeOfKey(int key);

}  // namespace play
