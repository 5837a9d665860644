/*
 * Splits the text into words at spaces, tabs, newlines and colons, then reads each word as "-name"
 * taking the next word as its value, or as "name=value". Words of neither shape, a lone "-", and
 * words starting with '=' are dropped, and a value cannot contain a colon. For example, "-b 2 c=3"
 * gives (b,2) and (c,3).
 */
#include "codec_options.h"

namespace MMConv {

std::vector<std::pair<std::string, std::string>> parseCodecOptions(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == ':') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));

    std::vector<std::pair<std::string, std::string>> options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // The next word is taken even when it starts with '-': "-a -b 1" yields (a,"-b") and then
        // drops "1"; a final "-x" gets an empty value.
        if (w.size() > 1 && w[0] == '-') {
            // "-name value", as on the command line
            std::string value = i + 1 < words.size() ? words[++i] : std::string();
            options.emplace_back(w.substr(1), value);
        } else if (const size_t eq = w.find('='); eq != std::string::npos && eq > 0) {
            options.emplace_back(w.substr(0, eq), w.substr(eq + 1));
        }
    }
    return options;
}

} // namespace MMConv
