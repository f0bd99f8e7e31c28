// What every screen of the story mode needs: the player's record, the remote switches and the names for analytics.
#pragma once

#include <source_location>
#include <string>

#include "Engine/Widgets/Button.h"
#include "Toolkit/Data/DataManager.h"

namespace kb {

using Role = UserInfo::eRoleType;

namespace story {

UserInfo& player();
// Rows of the tables; null when there is none.
FunctionData* toolRow(int id);
const DramaData* dramaRow(int id);
const TaskIntroData* taskIntroRow(int id);
const CheckpointData* checkpointRow(int id);

/// The text of a language key.
const std::string& text(const std::string& key);
bool isSwitchedOn(const std::string& remoteSwitch, bool fallback);

/// How far into a level the player is, as analytics count it.
enum class Stage { Drama = 0, Intro = 1, Play = 3, Rating = 5 };

// The two clothes levels have no checkpoint row to give them a number.
constexpr int kUndressLevel = 1;
constexpr int kGoHomeLevel = 18;

int currentLevel();
void beginMission(Stage stage, int level = currentLevel());
void completeMission(Stage stage, int level = currentLevel());

void hideBanner();
void hideSticker();
void playButtonSound();
/// Gives a button the picture in the player's language, pressed or not. Null is skipped.
void setLocalizedPicture(engine::Button* button, const std::string& englishFile);

/// Logs, as an error, what an operation needed and did not find.
void logAssertion(const char* source, const char* operation, const std::string& what,
                  std::source_location where = std::source_location::current());

}  // namespace story
}  // namespace kb
