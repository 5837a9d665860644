// The style sheet of each kind of form, and the short size text of a byte count.
#pragma once

#include <cstdint>
#include <string>

#include <QString>

namespace FormKind {
enum { MainWindow = 0, Playlist = 1, ListRow = 2, Options = 3, DurationOverlay = 4 };
}

// Empty for an unknown kind or a variant other than 0.
QString getFormStyleSheet(int formKind, int variant);
// "1.5 Mb" (or "1.5Mb" without the blank); empty for 0 bytes. Cut to one decimal, not rounded.
std::string formatFileSize(std::uint64_t bytes, bool blankBeforeUnit);
