/*
 * Translates FFmpeg's codec and demuxer identifiers into the library's own codec and format ids,
 * and turns those ids back into a muxer name, an FFmpeg codec and encoder names. Each translation
 * is a linear scan of a constant table that returns the first matching row. Formats that one
 * FFmpeg demuxer serves are told apart by file extension, then by the MP4 major brand or by bytes
 * at the start of a Matroska file.
 */
#include "media_ids.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace MMCore {
namespace ids {

namespace {

// Several rows may share one id, as the three H.263 variants and the two AMR ones do, so this
// direction is many to one and the way back goes through kEncoders.
struct CodecRow {
    AVCodecID ffmpeg;
    uint32_t id;
};

// Every FFmpeg codec that has an id of its own; PCM variants are handled as a range below.
constexpr CodecRow kCodecs[] = {
    {AV_CODEC_ID_H264, kMediaCodecH264},        {AV_CODEC_ID_HEVC, kMediaCodecHevc},
    {AV_CODEC_ID_H263, kMediaCodecH263},        {AV_CODEC_ID_H263P, kMediaCodecH263},
    {AV_CODEC_ID_H263I, kMediaCodecH263},       {AV_CODEC_ID_MPEG4, kMediaCodecMpeg4},
    {AV_CODEC_ID_MPEG2VIDEO, kMediaCodecMpeg2}, {AV_CODEC_ID_WMV1, kMediaCodecWmv1},
    {AV_CODEC_ID_WMV2, kMediaCodecWmv2},        {AV_CODEC_ID_THEORA, kMediaCodecTheora},
    {AV_CODEC_ID_VP8, kMediaCodecVp8},          {AV_CODEC_ID_VP9, kMediaCodecVp9},
    {AV_CODEC_ID_DVVIDEO, kMediaCodecDvVideo},  {AV_CODEC_ID_MP2, kMediaCodecMp2},
    {AV_CODEC_ID_MP3, kMediaCodecMp3},          {AV_CODEC_ID_MP3ADU, kMediaCodecMp3},
    {AV_CODEC_ID_MP3ON4, kMediaCodecMp3},       {AV_CODEC_ID_AAC, kMediaCodecAac},
    {AV_CODEC_ID_AAC_LATM, kMediaCodecAac},     {AV_CODEC_ID_AC3, kMediaCodecAc3},
    {AV_CODEC_ID_EAC3, kMediaCodecAc3},         {AV_CODEC_ID_VORBIS, kMediaCodecVorbis},
    {AV_CODEC_ID_WMAV1, kMediaCodecWmaV1},      {AV_CODEC_ID_WMAV2, kMediaCodecWmaV2},
    {AV_CODEC_ID_FLAC, kMediaCodecFlac},        {AV_CODEC_ID_ALAC, kMediaCodecAlac},
    {AV_CODEC_ID_AMR_NB, kMediaCodecAmr},       {AV_CODEC_ID_AMR_WB, kMediaCodecAmr},
    {AV_CODEC_ID_OPUS, kMediaCodecOpus},
};

// A demuxer name compared whole with AVInputFormat::name, and the format id it gives.
struct FormatRow {
    const char* demuxer;
    uint32_t id;
};

// Demuxers whose files all share one id. The MP4 family, Matroska and ASF are told apart
// by brand or extension in formatIdFromInput.
constexpr FormatRow kDemuxers[] = {
    {"avi", kMediaFormatAvi},       {"flv", kMediaFormatFlv},         {"live_flv", kMediaFormatFlv},
    {"rm", kMediaFormatRealMedia},  {"mp3", kMediaFormatMp3},         {"ogg", kMediaFormatOgg},
    {"mpeg", kMediaFormatMpeg},     {"mpegts", kMediaFormatMpeg},     {"mpegvideo", kMediaFormatMpeg},
    {"wtv", kMediaFormatWtv},       {"gif", kMediaFormatGif},         {"jpeg_pipe", kMediaFormatJpeg},
    {"mjpeg", kMediaFormatJpeg},    {"flac", kMediaFormatFlac},       {"wav", kMediaFormatWav},
    {"aac", kMediaFormatAac},       {"amr", kMediaFormatAmr},         {"amrnb", kMediaFormatAmr},
    {"amrwb", kMediaFormatAmr},     {"dv", kMediaFormatDv},
};

struct MuxerRow {
    uint32_t id;
    const char* muxer;
};

// kMediaFormatWmv and kMediaFormatAsf both write through the asf muxer, and kMediaFormatM4a
// through ipod.
constexpr MuxerRow kMuxers[] = {
    {kMediaFormatMp4, "mp4"},     {kMediaFormatMov, "mov"},   {kMediaFormat3gp, "3gp"},
    {kMediaFormatAvi, "avi"},     {kMediaFormatFlv, "flv"},   {kMediaFormatWmv, "asf"},
    {kMediaFormatWebm, "webm"},   {kMediaFormatMatroska, "matroska"}, {kMediaFormatRealMedia, "rm"},
    {kMediaFormatMp3, "mp3"},     {kMediaFormatM4a, "ipod"},  {kMediaFormatOgg, "ogg"},
    {kMediaFormatMpeg, "mpeg"},   {kMediaFormatWtv, "wtv"},   {kMediaFormatGif, "gif"},
    {kMediaFormatJpeg, "mjpeg"},  {kMediaFormatFlac, "flac"}, {kMediaFormatAsf, "asf"},
    {kMediaFormatWav, "wav"},     {kMediaFormatAac, "adts"},  {kMediaFormatAmr, "amr"},
    {kMediaFormatDv, "dv"},
};

struct EncoderRow {
    uint32_t id;
    AVCodecID ffmpeg;
    // Three slots, so a row names at most two encoders; aggregate initialization fills the unnamed
    // slots with nullptr, which ends each list that encodersFor returns.
    const char* encoders[3];
};

// libmp3lame first for both MP3 ids: FFmpeg has no MP3 encoder of its own that is always built.
constexpr EncoderRow kEncoders[] = {
    {kMediaCodecH264, AV_CODEC_ID_H264, {"libx264", nullptr}},
    {kMediaCodecHevc, AV_CODEC_ID_HEVC, {"libx265", nullptr}},
    {kMediaCodecH263, AV_CODEC_ID_H263, {"h263", nullptr}},
    {kMediaCodecMpeg4, AV_CODEC_ID_MPEG4, {"mpeg4", nullptr}},
    {kMediaCodecMpeg2, AV_CODEC_ID_MPEG2VIDEO, {"mpeg2video", nullptr}},
    {kMediaCodecWmv1, AV_CODEC_ID_WMV1, {"wmv1", nullptr}},
    {kMediaCodecWmv2, AV_CODEC_ID_WMV2, {"wmv2", nullptr}},
    {kMediaCodecTheora, AV_CODEC_ID_THEORA, {"libtheora", nullptr}},
    {kMediaCodecVp8, AV_CODEC_ID_VP8, {"libvpx", nullptr}},
    {kMediaCodecVp9, AV_CODEC_ID_VP9, {"libvpx-vp9", nullptr}},
    {kMediaCodecDvVideo, AV_CODEC_ID_DVVIDEO, {"dvvideo", nullptr}},
    {kMediaCodecMp2, AV_CODEC_ID_MP2, {"mp2", "mp2fixed", nullptr}},
    {kMediaCodecMp3, AV_CODEC_ID_MP3, {"libmp3lame", "libshine", nullptr}},
    {kMediaCodecMp3OnlyFfmpeg, AV_CODEC_ID_MP3, {"libmp3lame", "libshine", nullptr}},
    {kMediaCodecAac, AV_CODEC_ID_AAC, {"aac", nullptr}},
    {kMediaCodecAc3, AV_CODEC_ID_AC3, {"ac3", nullptr}},
    {kMediaCodecVorbis, AV_CODEC_ID_VORBIS, {"libvorbis", "vorbis", nullptr}},
    {kMediaCodecWmaV1, AV_CODEC_ID_WMAV1, {"wmav1", nullptr}},
    {kMediaCodecWmaV2, AV_CODEC_ID_WMAV2, {"wmav2", nullptr}},
    {kMediaCodecFlac, AV_CODEC_ID_FLAC, {"flac", nullptr}},
    {kMediaCodecAlac, AV_CODEC_ID_ALAC, {"alac", nullptr}},
    {kMediaCodecPcm, AV_CODEC_ID_PCM_S16LE, {"pcm_s16le", nullptr}},
    {kMediaCodecAmr, AV_CODEC_ID_AMR_NB, {"libopencore_amrnb", nullptr}},
    {kMediaCodecOpus, AV_CODEC_ID_OPUS, {"libopus", "opus", nullptr}},
};

// The lower-case extension of a path's file name, without the dot; empty when it has none.
std::string fileExtension(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "/a.b/c" has no extension, "/a/B.MP4"
    // gives "mp4", and "file." gives an empty one.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

const char* metadataValue(const AVFormatContext* input, const char* key)
{
    // With flags 0 the key must match whole but without regard to case; null when the file has no
    // such tag.
    const AVDictionaryEntry* entry = av_dict_get(input->metadata, key, nullptr, 0);
    return entry ? entry->value : nullptr;
}

uint32_t mp4FamilyId(const AVFormatContext* input, const std::string& extension)
{
    // A known extension decides before the brand, so a .mp4 file carrying a QuickTime brand is
    // still kMediaFormatMp4.
    if (extension == "mp4" || extension == "m4v")
        return kMediaFormatMp4;
    if (extension == "mov" || extension == "qt")
        return kMediaFormatMov;
    if (extension == "m4a" || extension == "m4b")
        return kMediaFormatM4a;
    if (extension == "3gp" || extension == "3g2")
        return kMediaFormat3gp;
    const char* brand = metadataValue(input, "major_brand");
    if (!brand)
        return kMediaFormatMov; // QuickTime files from before the brand box
    const std::string b(brand);
    // Brands are compared by prefix and case: "qt  " gives Mov, "M4A " M4a, "3gp4" 3gp; any other,
    // such as "isom", falls through to Mp4.
    if (b.rfind("qt", 0) == 0)
        return kMediaFormatMov;
    if (b.rfind("M4A", 0) == 0 || b.rfind("M4B", 0) == 0 || b.rfind("M4P", 0) == 0)
        return kMediaFormatM4a;
    if (b.rfind("3g", 0) == 0)
        return kMediaFormat3gp;
    return kMediaFormatMp4;
}

// Matroska and WebM share one demuxer; the EBML header names the document type.
uint32_t matroskaFamilyId(const std::string& path, const std::string& extension)
{
    if (extension == "webm")
        return kMediaFormatWebm;
    if (extension == "mkv" || extension == "mka" || extension == "mks" || extension == "mk3d")
        return kMediaFormatMatroska;
    // Only the first 256 bytes are searched; a file that cannot be opened leaves got at 0, the
    // search of an empty range returns end, and the result is Matroska.
    char head[256] = {};
    size_t got = 0;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        got = std::fread(head, 1, sizeof head, file);
        std::fclose(file);
    }
    static const char kWebmDocType[] = "\x42\x82\x84webm";
    const char* end = head + got;
    // The table's size minus one leaves out its terminating NUL, so only the bytes written in it
    // are sought.
    const char* hit = std::search(static_cast<const char*>(head), end, kWebmDocType, kWebmDocType + sizeof kWebmDocType - 1);
    return hit != end ? kMediaFormatWebm : kMediaFormatMatroska;
}

} // namespace

uint32_t codecIdFromFfmpeg(AVCodecID codec)
{
    for (const CodecRow& row : kCodecs) {
        if (row.ffmpeg == codec)
            return row.id;
    }
    // Only after the table, so the codecs it names keep their own ids; ids from
    // AV_CODEC_ID_FIRST_AUDIO up to AV_CODEC_ID_ADPCM_IMA_QT become kMediaCodecPcm.
    if (codec >= AV_CODEC_ID_FIRST_AUDIO && codec < AV_CODEC_ID_ADPCM_IMA_QT)
        return kMediaCodecPcm;
    // Any other codec falls back on its media type; subtitle, data and unknown ids give 0.
    switch (avcodec_get_type(codec)) {
    case AVMEDIA_TYPE_VIDEO:
        return kMediaCodecOtherVideo;
    case AVMEDIA_TYPE_AUDIO:
        return kMediaCodecOtherAudio;
    default:
        return 0;
    }
}

uint32_t formatIdFromInput(const AVFormatContext* input, const std::string& path)
{
    // 0 means unknown, also for a context without a demuxer or a demuxer name.
    if (!input || !input->iformat || !input->iformat->name)
        return 0;
    const std::string name = input->iformat->name;
    const std::string extension = fileExtension(path);
    // FFmpeg's demuxer for the MP4 family lists these names together, comma-separated, so this
    // test picks it out where the exact-name table below could not.
    if (name.find("mp4") != std::string::npos && name.find("mov") != std::string::npos)
        return mp4FamilyId(input, extension);
    if (name.find("matroska") != std::string::npos)
        return matroskaFamilyId(path, extension);
    // Only a .wmv extension gives Wmv; any other file from the ASF demuxer is Asf.
    if (name == "asf" || name == "asf_o")
        return extension == "wmv" ? kMediaFormatWmv : kMediaFormatAsf;
    for (const FormatRow& row : kDemuxers) {
        if (name == row.demuxer)
            return row.id;
    }
    // image2 reads many kinds of picture; only a .jpg or .jpeg name makes it Jpeg.
    if (name == "image2" && (extension == "jpg" || extension == "jpeg"))
        return kMediaFormatJpeg;
    return 0;
}

const char* muxerForFormat(uint32_t formatId)
{
    for (const MuxerRow& row : kMuxers) {
        if (row.id == formatId)
            return row.muxer;
    }
    // An id without a muxer row gets an empty name, not null.
    return "";
}

AVCodecID ffmpegCodecFor(uint32_t codecId)
{
    for (const EncoderRow& row : kEncoders) {
        // First row wins: kMediaCodecMp3 and kMediaCodecMp3OnlyFfmpeg both give AV_CODEC_ID_MP3,
        // and kMediaCodecAmr gives the narrow-band id only.
        if (row.id == codecId)
            return row.ffmpeg;
    }
    return AV_CODEC_ID_NONE;
}

const char* const* encodersFor(uint32_t codecId)
{
    // For an unknown id, a list holding only the terminator, so a caller walking to nullptr tries
    // no encoder.
    static const char* const kNone[] = {nullptr};
    for (const EncoderRow& row : kEncoders) {
        if (row.id == codecId)
            return row.encoders;
    }
    return kNone;
}

} // namespace ids
} // namespace MMCore
