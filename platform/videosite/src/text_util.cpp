/*
 * Byte-wise text helpers: lower changes ASCII letters only, and percentEncode keeps letters,
 * digits and "-_.~" as they are, so a space becomes "%20".
 */
#include "text_util.h"

#include <algorithm>
#include <cctype>

namespace videosite {

std::string lower(std::string s)
{
    // Each char goes through unsigned char, since tolower of a negative value other than EOF is
    // undefined.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string percentEncode(const std::string& v)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : v) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace videosite
