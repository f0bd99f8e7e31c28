// Lets the monkey loose in rounds. Each round is played by a forked copy of the test's process, on a copy of its data
// folder, so the test itself goes on unharmed and can offer the next round another moment.
//     KELBRA_MONKEY_EVENTS=10000   the events on each screen, and in each minute of a playthrough
//     KELBRA_MONKEY_ROUND=17       plays only that round, as a failure suggests
//     KELBRA_MONKEY_SEED=4242      the seed when KELBRA_SEED is not set; CI draws it from the commit
#pragma once

#include <functional>

#include "Tests/AppShell/GameTest.h"

namespace monkey {

class MonkeyTest : public driver::GameTest {
protected:
    MonkeyTest();
    ~MonkeyTest() override;

    /// Every round starts from the present moment.
    void letLoose();
    /// Every round starts from a random moment of the playthrough, which takes about that many seconds of game time.
    void letLooseDuring(const std::function<void()>& playthrough, int seconds);
    void expectDeadEnd() { hasWayOn_ = false; }

private:
    void forkRound(int round);

    bool hasWayOn_ = true;
    int eventsPlayed_ = 0;
};

}  // namespace monkey
