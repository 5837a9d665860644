// The failure note an installation leaves for the next start: whatever the file holds,
// reading it never crashes, and what the box would show is a few lines of valid text
// without control characters or marks that reorder the text; the note is gone once read.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include <QString>
#include <QStringList>

#include "fuzz_check.h"
#include "update_failure_note.h"

namespace {

bool shownCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if (u == '\n')
        return true;
    if (c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029)
        return false;
    return !(u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) ||
             (u >= 0x2066 && u <= 0x2069));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string archive = fuzz::scratchPath("Saffrel.tar.gz");
    const std::string note = archive + ".install-error";
    {
        std::ofstream out(note, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const std::string shown = update::takeInstallFailure(archive);
    struct stat st {};
    FUZZ_CHECK(::lstat(note.c_str(), &st) != 0);
    const QString text = QString::fromStdString(shown);
    FUZZ_CHECK(text.toStdString() == shown);  // valid UTF-8
    for (const QChar c : text)
        FUZZ_CHECK(shownCharacter(c));
    if (!shown.empty()) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        FUZZ_CHECK(lines.size() <= update::kShownNoteLines + 1);
        for (const QString& line : lines)
            FUZZ_CHECK(!line.trimmed().isEmpty() && line.size() <= update::kShownNoteLineChars + 1);
    }
    // What was read is what the note held, up to its bound.
    const std::string held(reinterpret_cast<const char*>(data), std::min<size_t>(size, 4096));
    FUZZ_CHECK(update::shownFailureNote(held) == shown);
    return 0;
}
