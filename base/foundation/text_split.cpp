#include "foundation/text_split.h"

std::string truncateUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    const auto continuation = [&text](size_t i) {
        return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    size_t cut = maxBytes;
    // Step back over continuation bytes to the start of the character that does not fit; a
    // character has at most three, so a longer run is not UTF-8 and is cut where it lies.
    for (int back = 0; back < 3 && cut > 0 && continuation(cut); ++back)
        --cut;
    if (continuation(cut))
        cut = maxBytes;
    return text.substr(0, cut);
}

void splitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out)
{
    if (delimiter.empty())
        return;
    out.clear();
    if (text.empty())
        return;
    size_t start = 0;
    for (size_t pos; (pos = text.find(delimiter, start)) != std::string::npos; start = pos + delimiter.size())
        out.push_back(text.substr(start, pos - start));
    out.push_back(text.substr(start));
}

void replaceOccurrences(std::string& text, const std::string& from, const std::string& to)
{
    size_t pos = from.empty() ? std::string::npos : text.find(from);
    if (pos == std::string::npos)
        return;
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    for (; pos != std::string::npos; pos = text.find(from, done)) {
        out.append(text, done, pos - done);
        out += to;
        done = pos + from.size();
    }
    out.append(text, done, std::string::npos);
    text.swap(out);
}
