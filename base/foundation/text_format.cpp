/*
 * Fills "{key}" placeholders from a map, formats printf-style text into a sized buffer, and
 * reports the program version in short and long forms.
 */
#include "foundation/text_format.h"

#include <cctype>
#include <cstdarg>
#include <vector>

#include <QString>

#include "foundation/log.h"

namespace {

constexpr int kVersion[4] = {4, 1, 50, 628};

// Characters allowed inside a placeholder name; the cast keeps std::isalnum defined for bytes
// above 127.
bool isKeyChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

} // namespace

std::string makeTemplateKey(const std::string& key)
{
    return "{" + key + "}";
}

// Appends to out without clearing it and returns how many placeholders stayed unfilled. A missing
// or empty value erases out from its last '&' onward, so "a=1&b={x}" with x unknown leaves "a=1".
int renderTemplate(const std::map<std::string, std::string>& values, const std::string& templ,
                   std::string& out)
{
    int missing = 0;
    size_t copied = 0;
    size_t search = 0;
    for (;;) {
        const size_t open = templ.find('{', search);
        if (open == std::string::npos)
            break;
        size_t end = open + 1;
        while (end < templ.size() && isKeyChar(templ[end]))
            ++end;
        // A brace without key characters and a closing '}' stays literal text; scanning resumes at
        // the stopping character, so "{a{b}" still fills "{b}".
        if (end >= templ.size() || templ[end] != '}') {
            search = end;
            continue;
        }
        // "{}" has no key and is copied as text.
        if (end == open + 1) {
            search = end;
            continue;
        }
        out.append(templ, copied, open - copied);
        const std::string key = templ.substr(open + 1, end - open - 1);
        const auto it = values.find(key);
        if (it != values.end() && !it->second.empty()) {
            out += it->second;
        } else {
            const size_t amp = out.rfind('&');
            if (amp != std::string::npos)
                out.erase(amp);
            SAFFREL_LOG(4, "Tpl") << "Unknown Template Key: '" << key << "' In Template: '" << templ << "'";
            ++missing;
        }
        copied = search = end + 1;
    }
    out.append(templ, copied, std::string::npos);
    return missing;
}

// vsnprintf truncates output longer than bufferSize - 1 bytes; a null format or zero size gives an
// empty string.
std::string formatString(size_t bufferSize, const char* format, ...)
{
    if (!format || bufferSize == 0)
        return std::string();
    std::vector<char> buf(bufferSize, '\0');
    va_list args;
    va_start(args, format);
    vsnprintf(buf.data(), bufferSize, format, args);
    va_end(args);
    return std::string(buf.data());
}

// Both strings are built once, on the first call, and reused.
std::string getAppVersionString(bool shortForm)
{
    static const std::string kShort =
        QString("%1.%2.%3").arg(kVersion[0]).arg(kVersion[1]).arg(kVersion[2]).toStdString();
    static const std::string kLong = kShort + "." + std::to_string(kVersion[3]);
    return shortForm ? kShort : kLong;
}

std::string getProgramVersion()
{
    std::string version = "4,1,50,628";
    for (char& c : version) {
        if (c == ',')
            c = '.';
    }
    return version;
}
