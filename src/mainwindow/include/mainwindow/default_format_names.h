// The default download format's names in the settings and their codes: a picture height,
// -1 for audio, -2 for the "Default Format" entry, 0 for none.
#pragma once

#include <string>
#include <vector>

// "720p HD" -> 720; a text not in the table -> 0.
int defaultFormatCode(const std::string& text);
// 720 -> "720p HD"; codes without a name (72 and 0 among them) -> "".
std::string defaultFormatText(int code);
// The formats offered for the default, highest first, audio last.
const std::vector<int>& offeredDefaultFormats();
