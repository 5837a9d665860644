/*
 * Percent-encodes text byte by byte for statistics query strings. Letters, digits, '-', '_' and
 * '~' pass unchanged, a space becomes "%2D", and every other byte becomes '%' with two uppercase
 * hex digits; for example, "a b/" gives "a%2Db%2F".
 */
#include "online/stat_escape.h"

std::string escapeStatString(const std::string& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~';
        if (plain) {
            out += ch;
        } else if (c == ' ') {
            out += "%2D";  // the services' convention: a space travels as the hyphen's code
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
