#include "item_out_name.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include <QDate>
#include <QDateTime>
#include <QString>

#include "foundation/config_file.h"
#include "foundation/file_names.h"
#include "options/out_file_name.h"

namespace outname {
namespace {

// Control characters are legal in Linux names but turn a title into a name nobody can
// type or read; they become blanks before sanitising.
std::string cleanTitle(const std::string& title)
{
    std::string out = sanitizeFileName([&] {
        std::string text = title;
        for (char& c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte == 0x7F)
                c = ' ';
        }
        return text;
    }());
    while (!out.empty() && out.back() == '.')
        out.pop_back();
    return out;
}

void trimTrailingDotsAndBlanks(std::string& text)
{
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
}

} // namespace

std::string formatUploadDate(int32_t value, const std::string& format)
{
    if (value <= 0)
        return std::string();
    QDate date;
    if (value >= 19000101 && value <= 29991231)
        date = QDate(value / 10000, value / 100 % 100, value % 100);
    else
        date = QDateTime::fromSecsSinceEpoch(value, Qt::UTC).date();
    if (!date.isValid())
        return std::string();
    const QString pattern = format.empty() ? QStringLiteral("yyyy-MM-dd")
                                           : QString::fromUtf8(format.c_str());
    return date.toString(pattern).toUtf8().toStdString();
}

std::string makeName(ConfigFile& settings, const ItemNameParts& item, int number,
                     size_t folderBytes)
{
    std::string separator = settings.getString("SeparatorForOutFN", "");
    // What the options store for the empty separator.
    if (separator == "EMPTY")
        separator.clear();
    const std::string dateSetting = settings.getString("DateFormatForOutFN", "");
    const std::string dateFormat =
        settings.getBool("DownloadDateOutputName", false) ? dateSetting : std::string();
    const std::string uploadDate = settings.getBool("UploadDateOutputName", false)
                                       ? formatUploadDate(item.uploadDate, dateSetting)
                                       : std::string();
    const std::string prefix = settings.getString("NamePrefix", "");
    const std::string postfix = settings.getString("NamePostfix", "");
    const int shownNumber = settings.getBool("NumberingInOutFN", false) ? number : -1;
    const bool titleOn = settings.getBool("OriginalTitleInOutFN", false);
    const std::string resolution = settings.getBool("ResolutionStandartOutputName", false)
                                       ? getQualityName(item.selectedItag)
                                       : std::string();

    size_t budget = kMaxFileNameBytes - kReservedBytes;
    // The user's limit is for the whole file name, ".mp4" included; a limit that leaves no
    // room for a name is no limit.
    const int limit = settings.getInt("OutFileNameLengthLimit", 0);
    constexpr int kExtensionBytes = 4;
    if (limit > kExtensionBytes && static_cast<size_t>(limit - kExtensionBytes) < budget)
        budget = static_cast<size_t>(limit - kExtensionBytes);
    // The whole path must stay within PATH_MAX as well.
    const size_t pathRoom = folderBytes + 1 + kReservedBytes < PATH_MAX - 1
                                ? PATH_MAX - 1 - folderBytes - 1 - kReservedBytes
                                : 1;
    if (pathRoom < budget)
        budget = pathRoom;
    // Room for at least the fallback name: a budget smaller than one wide character would
    // leave nothing but the extension. A path that long then fails as too long, loudly.
    constexpr size_t kFallbackBytes = 5; // "video"
    if (budget < kFallbackBytes)
        budget = kFallbackBytes;

    std::string title = cleanTitle(item.title);
    auto compose = [&] {
        return makeOutFileName(separator, dateFormat, uploadDate, prefix, postfix, shownNumber,
                               title, titleOn, std::string(), resolution);
    };
    std::string name = compose();
    // The title gives way first, so the other parts the user asked for stay whole.
    while (name.size() > budget && !title.empty()) {
        const size_t excess = name.size() - budget;
        title = excess < title.size() ? truncateUtf8(title, title.size() - excess) : std::string();
        trimTrailingDotsAndBlanks(title);
        name = compose();
    }
    return makeSafeFileTitle(name, kMaxFileNameBytes - budget);
}

std::string freeDownloadPath(const std::string& path)
{
    return makeUniqueFileName(path, [](const std::string& name) {
        const std::string picture = name + kPicturePartSuffix;
        for (const std::string& written :
             {name, name + kTransferPartSuffix, picture, picture + kTransferPartSuffix}) {
            struct stat st {};
            // Anything but "no such file" (a dangling link included) counts as taken.
            if (::lstat(written.c_str(), &st) == 0 || errno != ENOENT)
                return true;
        }
        return false;
    });
}

bool makeFolders(const std::string& folder)
{
    struct stat info {};
    if (folder.empty())
        return false;
    for (size_t pos = folder.find('/', 1); ; pos = folder.find('/', pos + 1)) {
        const std::string level = folder.substr(0, pos);
        // Folders beside the user's files, as any other: what the umask allows.
        if (!level.empty() && ::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (pos == std::string::npos)
            break;
    }
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace outname
