// What only the real Java side offers to a run of the SDK's tests.
#pragma once

#include "Tests/Host/JvmTest.h"

namespace sdktest::host {

driver::JvmTest& game();

}  // namespace sdktest::host
