/*
 * Both functions write into the caller's buffer of size bytes, always keeping one byte for the
 * terminator and leaving an empty string when nothing fits; a null buffer or a zero size is left
 * untouched.
 */
#include "out_buffer.h"

#include <cstring>

namespace videosite {

size_t copyLines(const std::vector<std::string>& lines, char* out, size_t size)
{
    if (!out || size == 0)
        return 0;
    size_t used = 0;
    size_t written = 0;
    out[0] = '\0';
    for (const std::string& line : lines) {
        const size_t need = line.size() + (written ? 1 : 0);
        // Stops at the first line that does not fit, and later lines are not tried; with size 8
        // and lines "abc", "de", "f" it writes "abc\nde" and returns 2.
        if (used + need + 1 > size)
            break;
        if (written)
            out[used++] = '\n';
        std::memcpy(out + used, line.data(), line.size());
        used += line.size();
        out[used] = '\0';
        ++written;
    }
    return written;
}

void copyText(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    // With size 4 and the text "abé" (4 bytes), n starts at 3, which is a continuation byte, and
    // backs off to 2, giving "ab".
    size_t n = text.size() < size ? text.size() : size - 1;
    // Back off continuation bytes so that a cut never splits a character.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

} // namespace videosite
