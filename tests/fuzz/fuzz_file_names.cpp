// File names from a site's title and the user's naming settings: the options' name, the
// engine's item name, sanitising and the unique name. Never empty, never a "/" inside a
// component, never a component over 255 bytes, never a hidden file. The entity decoding
// gives what the straightforward (quadratic) decoder gives.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "foundation/config_file.h"
#include "foundation/file_names.h"
#include "fuzz_check.h"
#include "item_out_name.h"
#include "options/out_file_name.h"

namespace {

// The decoder as first written: rescans after each match, backing up so that a match formed
// with what precedes the inserted text is replaced too.
void referenceReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        const long next = static_cast<long>(pos + to.size() + 1) - static_cast<long>(from.size());
        pos = next < 0 ? 0 : static_cast<size_t>(next);
    }
}

std::string referenceDecode(std::string text)
{
    if (text.empty())
        return text;
    static const std::pair<const char*, const char*> kPasses[]
        = {{"u0026", "&"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&#039;", "'"},  {"&#39;", "'"},
           {"&lt;", "<"},  {"&gt;", ">"},  {"&#x202a;", ""}, {"&#x202b;", ""}, {"&#x202c;", ""},
           {"&lrm;", ""},  {"&rlm;", ""},  {"%26", "&"},     {"%3C", "<"},     {"%3D", "="},
           {"%3E", ">"},   {"%3F", "?"},   {"%2C", ","},     {"%2F", "/"}};
    for (const auto& [from, to] : kPasses)
        referenceReplaceAll(text, from, to);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    for (const char* run : {"     ", "    ", "   ", "  "})
        referenceReplaceAll(text, run, " ");
    return text;
}

// nulAllowed: for the plain helpers, whose callers have turned control characters into
// blanks already.
void checkComponent(const std::string& name, bool nulAllowed = false)
{
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(name.find('/') == std::string::npos);
    FUZZ_CHECK(nulAllowed || name.find('\0') == std::string::npos);
    FUZZ_CHECK(name.size() <= kMaxFileNameBytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const std::string separator = in.ConsumeRandomLengthString(8);
    const std::string dateFormat = in.ConsumeRandomLengthString(16);
    const std::string prefix = in.ConsumeRandomLengthString(300);
    const std::string postfix = in.ConsumeRandomLengthString(300);
    const int limit = in.ConsumeIntegralInRange<int>(-1, 300);
    const size_t folderBytes = in.ConsumeIntegralInRange<size_t>(0, 5000);
    const int number = in.ConsumeIntegralInRange<int>(-1, 100000);
    const uint8_t flags = in.ConsumeIntegral<uint8_t>();
    const std::string title = in.ConsumeRemainingBytesAsString();

    if (title.size() <= 4096) // the reference is quadratic
        FUZZ_CHECK([&] {
            std::string t = title;
            decodeHtmlEntities(t);
            return t;
        }() == referenceDecode(title));

    const std::string sanitised = sanitizeFileName(title);
    FUZZ_CHECK(sanitised.find('/') == std::string::npos);
    const std::string safe = makeSafeFileTitle(sanitised, flags);
    checkComponent(safe, true);
    FUZZ_CHECK(safe[0] != '.'
               && safe.size() <= (flags < kMaxFileNameBytes ? kMaxFileNameBytes - flags : 1));

    const std::string optionsName
        = makeOutFileName(separator, dateFormat, std::string(), prefix, postfix, number, title,
                          flags & 1, std::string(), std::string());
    FUZZ_CHECK(optionsName.find('/') == std::string::npos);

    ConfigFile settings;
    settings.setString("SeparatorForOutFN", separator);
    settings.setString("DateFormatForOutFN", dateFormat);
    settings.setString("NamePrefix", prefix);
    settings.setString("NamePostfix", postfix);
    settings.setInt("OutFileNameLengthLimit", limit);
    settings.setBool("OriginalTitleInOutFN", flags & 1);
    settings.setBool("NumberingInOutFN", flags & 2);
    settings.setBool("DownloadDateOutputName", flags & 4);
    settings.setBool("ResolutionStandartOutputName", flags & 8);
    outname::ItemNameParts item;
    item.title = title;
    item.selectedItag = 22;
    const std::string name = outname::makeName(settings, item, number, folderBytes);
    checkComponent(name);
    FUZZ_CHECK(name[0] != '.');
    FUZZ_CHECK(name.size() + outname::kReservedBytes <= kMaxFileNameBytes);

    // The unique name of a taken file stays one component within the limit.
    static const std::string folder = [] {
        const std::string path = fuzz::scratchPath("names");
        ::mkdir(path.c_str(), 0700);
        return path;
    }();
    const std::string path = folder + "/" + name + ".mp4";
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    ::close(fd);
    const std::string unique = makeUniqueFileName(path);
    ::unlink(path.c_str());
    FUZZ_CHECK(unique != path && unique.compare(0, folder.size() + 1, folder + "/") == 0);
    checkComponent(unique.substr(folder.size() + 1));
    return 0;
}
