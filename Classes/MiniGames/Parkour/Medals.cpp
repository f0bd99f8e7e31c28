/*
 * Counts the medals of a run against a table of scores by level, and picks each cup's picture.
 */
#include "MiniGames/Parkour/Medals.h"

#include "Engine/Base/Format.h"
#include "Toolkit/Data/HCSVFile.h"

void Medals::readConfig(const std::string& file) {
    for (const kb::CsvRow& row : kb::HCSVFile::rowsOf(file)) {
        // Of two rows for one level, the first is kept.
        scoreByLevel_.emplace(row.integer("level"), row.integer("score"));
    }
}

bool Medals::award(int score) {
    const auto next = scoreByLevel_.find(count_ + 1);
    // The score must rise by one at a time: a skipped value would hold back this medal and all
    // later ones.
    if (next == scoreByLevel_.end() || next->second != score) return false;
    ++count_;
    return true;
}

std::string Medals::cupPicture(int cup) const {
    constexpr int kEmptyCup = 5;
    const bool isFilled = count_ > 0 && cup <= latestCup();
    // With four medals the tier is 2: cup 0 shows it, and cups 1 and 2 show as empty.
    const int tier = (count_ + kCups - 1) / kCups;
    return engine::format("Images/gameplay/Parkour/parkourUI/ui_jb_%d.png", isFilled ? tier : kEmptyCup);
}
