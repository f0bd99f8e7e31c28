// The files of the fonts that the arcade and the shell ask for by name.
#pragma once

#include <string>
#include <string_view>

/// Empty, which stands for the default font, for a name without a file.
inline std::string getFont(std::string_view name) {
    if (name == "LHF Bell Boy") return "LHF_Bell_Boy.ttf";
    if (name == "Impact") return "Impact.ttf";
    if (name == "MicrosoftNewTaiLue-Bold") return "NTAILUB.TTF";
    return "";
}
