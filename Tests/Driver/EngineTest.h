// The fixture under every test that runs the engine: the baked content, an empty data folder, a set clock and seed,
// and a log in which an error that the test did not expect is a failure. After the test, what it set in the environment
// is taken back, and every singleton of the game and of the SDK is forgotten, to be made again as a new process would.
// KELBRA_SEED=7 and KELBRA_TEST_SIZE=480x720 run the tests with another seed or window.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Tests/Driver/Driver.h"

namespace driver {

class EngineTest : public testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// Runs an empty scene, and gives it.
    static engine::Scene& emptyScene();
    /// The same with a plain backdrop, "backdrop", so that a child sees something wherever a thing is put down.
    static engine::Scene& sceneWithBackdrop();

protected:
    /// For a fixture after which the process ends, maybe with work under way: nothing needs forgetting.
    bool endsTheProcess_ = false;
};

/// The test's own writable folder, ending in "/".
const std::string& dataFolder();
std::string screenshotFolder();
int seed();

/// From now on errors that contain the text are no failure; at least one must come before the test ends.
void expectError(const std::string& text);
/// The same, but none has to come. An empty text allows every error.
void allowErrors(const std::string& text = "");
/// From now on a warning counts as an error.
void forbidWarnings();
/// How many lines of any level have held the text.
int timesLogged(const std::string& text);

/// Shows what survives a restart: plays each run in a fresh process, one after another, all on one data folder.
/// It must be the whole body of its test.
void inSeparateRuns(const std::vector<std::function<void()>>& runs);

/// Calls back with cut and bit-flipped copies of a packaged file, written under the given name to the data folder.
/// Errors are allowed from then on.
void forDamagedCopies(const std::string& file, const std::string& copyName,
                      const std::function<void(const std::string& path)>& load);

}  // namespace driver
