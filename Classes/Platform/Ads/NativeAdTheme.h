// The four looks of a native ad.
#pragma once

#include <string>

/// Draws one by the remote weights, and gives the JSON that describes it to the Java side.
std::string drawNativeAdTheme();
