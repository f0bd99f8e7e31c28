// The fixture of the town's tests, with the stored progress that they start from.
#pragma once

#include "Progress/GameDataService.h"
#include "Progress/HandBookService.h"
#include "Tests/AppShell/GameTest.h"
#include "Tests/Driver/Guide.h"
#include "Tests/Town/TownPlay.h"

class TownTest : public driver::GameTest {
protected:
    using enum GameDataService::SCENE;

    /// The place before it has just been finished, and the map has yet to show the walk.
    static void storeDuePlace(GameDataService::SCENE place) {
        progress().setMainLevel(place);
        progress().setCurrentPlace(GameDataService::SCENE(std::max(place - 1, 0)));
    }

    /// The last of them has just been finished.
    static void storeFinishedActivities(GameDataService::SCENE place, int count) {
        progress().setSubLevel(place, count);
        progress().setNewMiniGame(place, true);
    }

    static void launchIntoTown() {
        driver::launchGame();
        play::enterTown();
    }

    static bool isTextShown(const std::string& text) {
        const auto showsIt = [&](engine::Label* label) { return label->text() == text && driver::isOnScreen(label); };
        return std::ranges::any_of(driver::findAll<engine::Label>(), showsIt);
    }
};

inline bool fingerIsOn(const std::string& name) {
    return driver::node(name).containsWorldPoint(driver::waitForGuide().from);
}

inline bool isInHandBook(const std::string& title) {
    HandBookService& handBook = *HandBookService::getInstance();
    return handBook.isHandBookNodeUnlockAtNo(handBook.getDataByTitle(title).no);
}

/// The files that were handed to the share sheet.
inline std::vector<std::string> sharedFiles() {
    std::vector<std::string> files;
    for (const jni::Call& call : driver::java().calls("shareImage"))
        files.push_back(std::get<std::string>(call.arguments.at(0)));
    return files;
}
