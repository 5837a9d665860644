// Codec and container names of the preset files turned into the shared numeric ids.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "foundation/log.h"
#include "foundation/text_split.h"
#include "zorvat/zorvat.h"

namespace Zorvat {
namespace {

struct SName {
    const char* name;
    int id;
};

// Tested in this order; the first name contained in the text wins, so longer names that
// contain shorter ones ("mp3onlyffmpeg" and "mp3") come first.
constexpr SName kCodecs[] = {
    {"h264", kCodecH264},       {"h263", kCodecH263},     {"mpeg4", kCodecMpeg4},
    {"mpeg2", kCodecMpeg2},     {"wmv1", kCodecWmv1},     {"wmv2", kCodecWmv2},
    {"theora", kCodecTheora},   {"vp8", kCodecVp8},       {"dvvideo", kCodecDvVideo},
    {"mp2", kCodecMp2},         {"mp3onlyffmpeg", kCodecMp3OnlyFfmpeg},
    {"mp3", kCodecMp3},         {"aac", kCodecAac},       {"ac3", kCodecAc3},
    {"vorbis", kCodecVorbis},   {"wmav1", kCodecWmaV1},   {"wmav2", kCodecWmaV2},
    {"flac", kCodecFlac},       {"alac", kCodecAlac},     {"pcm", kCodecPcm},
    {"amr", kCodecAmr},
};

constexpr SName kFormats[] = {
    {"mp4", kFormatMp4},     {"mov", kFormatMov},       {"3gp", kFormat3gp},
    {"avi", kFormatAvi},     {"flv", kFormatFlv},       {"wmv", kFormatWmv},
    {"webm", kFormatWebm},   {"matroska", kFormatMatroska}, {"realmedia", kFormatRealMedia},
    {"mp3", kFormatMp3},     {"m4a", kFormatM4a},       {"ogg", kFormatOgg},
    {"mpeg", kFormatMpeg},   {"wtv", kFormatWtv},       {"gif", kFormatGif},
    {"jpeg", kFormatJpeg},   {"flac", kFormatFlac},     {"asf", kFormatAsf},
    {"wav", kFormatWav},     {"aac", kFormatAac},       {"amr", kFormatAmr},
    {"dv", kFormatDv},
};

template <size_t N>
int findName(std::string& text, const SName (&table)[N], const char* what)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const SName& entry : table) {
        if (text.find(entry.name) != std::string::npos)
            return entry.id;
    }
    SAFFREL_LOG(4, "Zorvat") << "Can't parse " << what << ", str " << text;
    return 0;
}

} // namespace

int parseCodec(std::string text) { return findName(text, kCodecs, "codec"); }

int parseFormat(std::string text) { return findName(text, kFormats, "format"); }

std::vector<int> fn_tokenize(const std::string& text)
{
    std::vector<std::string> pieces;
    splitString(text, "|", pieces);
    // Sized once and filled in place: growing it would instantiate, and export, the
    // standard library's reallocation code.
    std::vector<int> numbers(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i)
        numbers[i] = std::stoi(pieces[i], nullptr, 10);
    return numbers;
}

} // namespace Zorvat
