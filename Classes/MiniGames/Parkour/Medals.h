// The medals that a run's score earns, and the three cups that show them: every three medals make a tier.
#pragma once

#include <map>
#include <string>

class Medals {
public:
    static constexpr int kCups = 3;

    /// Reads the table of levels and scores. Without a row for the next level, there are no more medals.
    void readConfig(const std::string& file);
    void restart() { count_ = 0; }
    /// True when exactly this score earns the next one.
    bool award(int score);

    /// The cup, from 0, of the latest medal; there must be one.
    int latestCup() const { return (count_ - 1) % kCups; }
    std::string cupPicture(int cup) const;

private:
    std::map<int, int> scoreByLevel_;
    int count_ = 0;
};
