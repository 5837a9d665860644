/*
 * Maps integer product ids to identifiers, display names, short codes and group numbers, and
 * builds web page addresses from them. The identifier and name lookups read a fixed table indexed
 * by id. Codes and groups come from separate sparse maps, and a miss falls back to "unkn" or -1.
 * Page addresses join the site constants with the dashed display name and ".htm". The localized
 * download address gets a percent-encoded language segment only for six listed codes.
 */
#include "foundation/product.h"

#include <map>

#include <QUrl>

#include "foundation/constants.h"

namespace {

// The identifier matched by getProductIdByIdentifier and the name used to build page addresses;
// both point at string literals, so rows own nothing.
struct ProductRow {
    const char* identifier;
    const char* displayName;
};

// The maker's products by id. Only row 3 is this program; the others name the maker's
// converters, recorders, editors and downloaders for other sites and systems.
const ProductRow kProducts[63] = {
    {"VeltranoVideoConverter", "Veltrano Video Converter"},     // 0
    {"VeltranoAudioConverter", "Veltrano Audio Converter"},     // 1
    {"VeltranoScreenRecorder", "Veltrano Screen Recorder"},     // 2
    {"Saffrel", "Saffrel"},                                     // 3
    {"VeltranoVideoEditor", "Veltrano Video Editor"},           // 4
    {"SaffrelPro", "Saffrel Pro"},                              // 5
    {"VeltranoDvdBurner", "Veltrano DVD Burner"},               // 6
    {"VeltranoAudioEditor", "Veltrano Audio Editor"},           // 7
    {"VeltranoPhotoResizer", "Veltrano Photo Resizer"},         // 8
    {"VeltranoGifMaker", "Veltrano GIF Maker"},                 // 9
    {"VeltranoMp3Cutter", "Veltrano MP3 Cutter"},               // 10
    {"VeltranoVideoJoiner", "Veltrano Video Joiner"},           // 11
    {"VeltranoVideoCutter", "Veltrano Video Cutter"},           // 12
    {"VeltranoDvdRipper", "Veltrano DVD Ripper"},               // 13
    {"VeltranoAudioRecorder", "Veltrano Audio Recorder"},       // 14
    {"VeltranoVoiceChanger", "Veltrano Voice Changer"},         // 15
    {"VeltranoSlideshow", "Veltrano Slideshow"},                // 16
    {"VeltranoMusicDownloader", "Veltrano Music Downloader"},   // 17
    {"VeltranoClipDownloader", "Veltrano Clip Downloader"},     // 18
    {"VeltranoStreamDownloader", "Veltrano Stream Downloader"}, // 19
    {"VeltranoImageConverter", "Veltrano Image Converter"},     // 20
    {"VeltranoPdfConverter", "Veltrano PDF Converter"},         // 21
    {"VeltranoDocConverter", "Veltrano Doc Converter"},         // 22
    {"VeltranoEbookConverter", "Veltrano Ebook Converter"},     // 23
    {"VeltranoVideoStabilizer", "Veltrano Video Stabilizer"},   // 24
    {"VeltranoVideoRotator", "Veltrano Video Rotator"},         // 25
    {"VeltranoVideoCompressor", "Veltrano Video Compressor"},   // 26
    {"VeltranoAudioJoiner", "Veltrano Audio Joiner"},           // 27
    {"VeltranoRingtoneMaker", "Veltrano Ringtone Maker"},       // 28
    {"VeltranoTagEditor", "Veltrano Tag Editor"},               // 29
    {"VeltranoCdRipper", "Veltrano CD Ripper"},                 // 30
    {"VeltranoCdBurner", "Veltrano CD Burner"},                 // 31
    {"VeltranoIsoMaker", "Veltrano ISO Maker"},                 // 32
    {"VeltranoWebcamRecorder", "Veltrano Webcam Recorder"},     // 33
    {"VeltranoCallRecorder", "Veltrano Call Recorder"},         // 34
    {"VeltranoMovieMaker", "Veltrano Movie Maker"},             // 35
    {"VeltranoPhotoEditor", "Veltrano Photo Editor"},           // 36
    {"VeltranoCollageMaker", "Veltrano Collage Maker"},         // 37
    {"VeltranoMemeMaker", "Veltrano Meme Maker"},               // 38
    {"VeltranoVideoSplitter", "Veltrano Video Splitter"},       // 39
    {"VeltranoAudioSplitter", "Veltrano Audio Splitter"},       // 40
    {"VeltranoVinylRecorder", "Veltrano Vinyl Recorder"},       // 41
    {"VeltranoKaraokeMaker", "Veltrano Karaoke Maker"},         // 42
    {"VeltranoSubtitleEditor", "Veltrano Subtitle Editor"},     // 43
    {"VeltranoVideoToGif", "Veltrano Video to GIF"},            // 44
    {"VeltranoVideoToMp3", "Veltrano Video to MP3"},            // 45
    {"VeltranoFlvConverter", "Veltrano FLV Converter"},         // 46
    {"VeltranoMkvConverter", "Veltrano MKV Converter"},         // 47
    {"VeltranoAviConverter", "Veltrano AVI Converter"},         // 48
    {"VeltranoWmvConverter", "Veltrano WMV Converter"},         // 49
    {"VeltranoMovConverter", "Veltrano MOV Converter"},         // 50
    {"VeltranoMp4Converter", "Veltrano MP4 Converter"},         // 51
    {"VeltranoWavConverter", "Veltrano WAV Converter"},         // 52
    {"VeltranoFlacConverter", "Veltrano FLAC Converter"},       // 53
    {"VeltranoOggConverter", "Veltrano OGG Converter"},         // 54
    {"VeltranoM4aConverter", "Veltrano M4A Converter"},         // 55
    {"VeltranoAacConverter", "Veltrano AAC Converter"},         // 56
    {"VeltranoWmaConverter", "Veltrano WMA Converter"},         // 57
    {"VeltranoAmrConverter", "Veltrano AMR Converter"},         // 58
    {"VeltranoAudioBooks", "Veltrano Audio Books"},             // 59
    {"SaffrelGuide", "Saffrel Guide"},                          // 60
    {"SaffrelProGuide", "Saffrel Pro Guide"},                   // 61
    {"VeltranoMediaPlayer", "Veltrano Media Player"},           // 62
};

// Bounds-checked access: any id outside 0..62, such as -1 or 63, gives null, so callers fall back
// to an empty string instead of reading past the table.
const ProductRow* productRow(int productId)
{
    if (productId < 0 || productId >= static_cast<int>(std::size(kProducts)))
        return nullptr;
    return &kProducts[productId];
}

// Takes the name by value and rewrites that copy, so "A B C" becomes "A-B-C"; only spaces change,
// and every other character passes through unencoded.
std::string dashed(std::string name)
{
    for (char& c : name) {
        if (c == ' ')
            c = '-';
    }
    return name;
}

} // namespace

// An unknown id gives an empty string rather than failing.
std::string getProductIdentifier(int productId)
{
    const ProductRow* row = productRow(productId);
    return row ? row->identifier : "";
}

// Linear, case-sensitive search where the first match wins. A miss returns -1, which
// getProductCode maps to "unkn_mac", while other unknown ids get "unkn".
int getProductIdByIdentifier(const std::string& identifier)
{
    for (int id = 0; id < static_cast<int>(std::size(kProducts)); ++id) {
        if (identifier == kProducts[id].identifier)
            return id;
    }
    return -1;
}

// Same bounds rule as getProductIdentifier; the empty result for an unknown id flows into the URL
// builders below.
std::string getProductDisplayName(int productId)
{
    const ProductRow* row = productRow(productId);
    return row ? row->displayName : "";
}

// Only the listed ids have codes, so for example 12 falls through to "unkn". The static map is
// built once, on the first call.
std::string getProductCode(const int& productId)
{
    static const std::map<int, const char*> kCodes = {
        {-1, "unkn_mac"}, {0, "vvc_mac"},  {1, "vac_mac"},  {2, "vsr_mac"},  {3, "kwob_mac"},
        {4, "vve_mac"},   {5, "kwobp_mac"}, {6, "vdb_mac"}, {7, "vae_mac"},  {8, "vpr_mac"},
        {9, "vgm_mac"},   {10, "vmc_mac"}, {11, "vvj_mac"}, {13, "vdr_mac"}, {14, "var_mac"},
        {17, "vmd_mac"},  {18, "vcd_mac"}, {19, "vsd_mac"}, {26, "vvcp_mac"}, {45, "vvm_mac"},
        {51, "vmp4_mac"}, {60, "kwob"},    {61, "kwobp"}};
    const auto it = kCodes.find(productId);
    return it == kCodes.end() ? "unkn" : it->second;
}

// Ids 3 and 5 share group 0, 0 and 1 share group 1, and 60 and 61 share group 5; every unlisted id
// gives -1.
int getProductGroup(int productId)
{
    static const std::map<int, int> kGroups = {{3, 0}, {5, 0}, {0, 1}, {1, 1}, {2, 2},
                                               {4, 3}, {6, 4}, {60, 5}, {61, 5}};
    const auto it = kGroups.find(productId);
    return it == kGroups.end() ? -1 : it->second;
}

std::string getProductPageUrl(int productId)
{
    // A name "A B" gives kSiteBase + kProductsPath + "A-B.htm"; for an id outside the table the
    // name is empty and the path ends in just ".htm".
    return kSiteBase + kProductsPath + dashed(getProductDisplayName(productId)) + ".htm";
}

std::string getGuidePageUrl(int productId)
{
    // Ids 3 and 5 borrow the names of rows 60 and 61; every other id uses its own row.
    const int row = productId == 3 ? 60 : productId == 5 ? 61 : productId;
    return kSiteBase + kGuidesPath + dashed(getProductDisplayName(row)) + ".htm";
}

std::string insertLanguageSegment(const std::string& url, const std::string& language)
{
    const size_t scheme = url.find("://");
    const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t pathStart = url.find('/', hostStart);
    const std::string segment =
        QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(language))).toStdString() + "/";
    if (pathStart == std::string::npos)
        return url + "/" + segment;
    return url.substr(0, pathStart + 1) + segment + url.substr(pathStart + 1);
}

std::string getLocalizedPageUrl(const std::string& language)
{
    const std::string url = kSiteBase + "free-veltrano-download.htm";
    // Any other language, including an empty one, gets the unlocalized address.
    for (const char* code : {"de", "fr", "es", "it", "pt", "ru"}) {
        if (language == code)
            return insertLanguageSegment(url, language);
    }
    return url;
}
