// The fixture of the coloring and drawing tests.
#pragma once

#include "Common/Scenes/HandBookScene.h"
#include "Progress/HandBookService.h"
#include "Tests/Coloring/ColoringPlay.h"
#include "Tests/Driver/FullDisk.h"
#include "Tests/Engine/Graphics/Pixels.h"
#include "Tests/MiniGames/ArcadePlay.h"
#include "Tests/Town/TownTest.h"
#include "Town/Street/ParkScene.h"

class ColoringTest : public TownTest {
protected:
    /// Wins the target game before the park's room, counted from 0, and opens the room.
    static void enterParkRoom(int room) {
        // Room 2 has 2 / 2 = 1 finished activity before it, and room 4 has 2. The target game is
        // the room just before, so room must be at least 1. Progress is stored ahead of the
        // launch, so that the town starts from it.
        storeDuePlace(kPark);
        storeFinishedActivities(kPark, room / 2);
        launchIntoTown();
        play::goToDuePlace(play::Calendar::kComes);
        play::openStreetRoom(room - 1);
        play::winTargetGame();
        play::openStreetRoom(room);
    }

    static bool isInHandBook(const std::string& title) {
        const auto handBook = HandBookService::getInstance();
        return handBook->isHandBookNodeUnlockAtNo(handBook->getDataByTitle(title).no);
    }

    static engine::Color colorAt(engine::Vec2 point) { return pixels::at(engine::takeScreenshot(), point.x, point.y); }
    // Needs a save that succeeded, as value() has nothing to give otherwise.
    static engine::Image savedPicture() { return engine::Image::load(driver::dataFolder() + "screen.png").value(); }
};
