#include <sstream>

#include "Tests/AppShell/GameTest.h"

using namespace engine;

namespace {

using Readers = driver::GameTest;

// Readers register themselves as the library loads, which a change to the linking could silently undo.
TEST_F(Readers, EveryClassCanBeNamedByALayoutBeforeLaunch) {
    std::istringstream lines(files::read(READER_LIST).value());
    int listed = 0;
    for (std::string name; std::getline(lines, name);) {
        if (name.empty() || name.starts_with('#')) continue;
        EXPECT_TRUE(layout::hasReader(name + "Reader")) << name;
        ++listed;
    }
    EXPECT_GT(listed, 0);
}

}  // namespace
