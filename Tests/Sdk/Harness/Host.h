// The Java side of one run of the SDK's tests: the real one, or under the sanitizers a stand-in for what the SDK asks.
// Either way the app is "demo.app" 1.2.3 on the device "d1".
#pragma once

#include <string>

namespace sdktest::host {

void boot(const std::string& assetFolder, const std::string& dataFolder, const std::string& country);
void tick();
void pause();
void resume();
/// Ends the process as the launcher does, with a status that tells whether the test has failed.
[[noreturn]] void exit();

}  // namespace sdktest::host
