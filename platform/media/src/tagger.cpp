// The tagger: copies every stream of a file into a new one with a title, a comment and a
// cover picture. The cover goes where the container can hold one (MP4, MOV, M4A and 3GP as
// an attached picture, MP3 as an ID3 picture frame, FLAC as a picture block); other
// containers keep title and comment only.
#include <cstring>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "foundation/dict_read.h"
#include "foundation/log.h"
#include "job_base.h"
#include "media/transcoder.h"
#include "media_ids.h"
#include "output_file.h"
#include "stream_copy.h"
#include "tier0/dictionary.h"

namespace MMConv {

namespace {

constexpr const char* kTag = "MMConvTagger";
// Cover pictures larger than this are not read.
constexpr int64_t kMaxCoverBytes = 16 * 1024 * 1024;

// The test hook of setTaggerCreatedHook; taggers are made on job threads, hence the lock.
std::mutex s_hookMutex;
TaggerCreatedHook s_createdHook = nullptr;
void* s_createdHookContext = nullptr;

struct STags {
    std::string title;
    std::string comment;
    std::string artwork;
};

// A cover picture as one packet of its image codec.
struct SCover {
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    ff::PacketPtr packet;
};

bool holdsCover(const char* muxer)
{
    for (const char* name : {"mp4", "ipod", "3gp", "mp3", "flac"}) {
        if (std::strcmp(muxer, name) == 0)
            return true;
    }
    return false;
}

// Whether a writer takes every stream of the input that the tagger copies.
bool takesEveryStream(const AVOutputFormat* format, const AVFormatContext* input)
{
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        const AVStream* in = input->streams[i];
        const AVMediaType type = in->codecpar->codec_type;
        if ((in->disposition & AV_DISPOSITION_ATTACHED_PIC) ||
            (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_SUBTITLE))
            continue;
        if (avformat_query_codec(format, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) != 1)
            return false;
    }
    return true;
}

// Reads a JPEG or PNG picture; anything else gives no cover.
bool readCover(const std::string& path, SCover& cover)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0 || st.st_size > kMaxCoverBytes) {
        SAFFREL_LOG(4, kTag) << "readCover | no usable picture at '" << path << "'";
        return false;
    }
    ff::InputPtr image;
    if (const int r = ff::openLocalInput(path, nullptr, image); r < 0) {
        SAFFREL_LOG(4, kTag) << "readCover | '" << path << "' | " << ff::errText(r);
        return false;
    }
    if (image->nb_streams < 1)
        return false;
    const AVCodecParameters* par = image->streams[0]->codecpar;
    if (par->codec_id != AV_CODEC_ID_MJPEG && par->codec_id != AV_CODEC_ID_PNG) {
        SAFFREL_LOG(4, kTag) << "readCover | '" << path << "' is " << avcodec_get_name(par->codec_id)
                             << ", not JPEG or PNG";
        return false;
    }
    cover.packet.reset(av_packet_alloc());
    if (!cover.packet || av_read_frame(image.get(), cover.packet.get()) < 0 || cover.packet->size <= 0)
        return false;
    cover.codec = par->codec_id;
    cover.width = par->width;
    cover.height = par->height;
    return true;
}

class CTagger final : public CJobBase {
public:
    CTagger(std::string input, std::string output, STags tags, ISimpleTransDelegate* delegate)
        : CJobBase(delegate, kTag), m_inputPath(std::move(input)), m_outputPath(std::move(output)),
          m_tags(std::move(tags))
    {
    }

protected:
    int run() override;

private:
    int write(const AVOutputFormat* format, AVFormatContext* input, const SCover* cover, const char* brand);

    std::string m_inputPath;
    std::string m_outputPath;
    STags m_tags;
};

int CTagger::write(const AVOutputFormat* format, AVFormatContext* input, const SCover* cover, const char* brand)
{
    const AVIOInterruptCB interrupt = interruptCallback();
    COutputFile out(kTag);
    if (const int r = out.open(m_outputPath, format, interrupt); r != kResultOk)
        return r;

    std::vector<SCopiedStream> copies(input->nb_streams);
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* in = input->streams[i];
        const bool oldCover = (in->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        const AVMediaType type = in->codecpar->codec_type;
        // A new cover replaces the old one; data streams rarely survive a container.
        if ((oldCover && cover) || (type != AVMEDIA_TYPE_VIDEO && type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_SUBTITLE))
            continue;
        if (avformat_query_codec(format, in->codecpar->codec_id, FF_COMPLIANCE_NORMAL) == 0)
            continue;
        AVStream* o = out.addCopyStream(in);
        if (!o)
            return kResultCodec;
        copies[i] = SCopiedStream{in, o, startOffset(input, in)};
    }
    AVStream* coverStream = nullptr;
    if (cover) {
        coverStream = avformat_new_stream(out.ctx(), nullptr);
        if (!coverStream)
            return kResultCodec;
        coverStream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
        coverStream->codecpar->codec_id = cover->codec;
        coverStream->codecpar->width = cover->width;
        coverStream->codecpar->height = cover->height;
        coverStream->disposition = AV_DISPOSITION_ATTACHED_PIC;
        coverStream->time_base = AVRational{1, 90000};
        av_dict_set(&coverStream->metadata, "comment", "Cover (front)", 0);
    }

    AVDictionary** meta = &out.ctx()->metadata;
    av_dict_copy(meta, input->metadata, 0);
    av_dict_set(meta, "encoder", nullptr, 0);
    if (!m_tags.title.empty())
        av_dict_set(meta, "title", m_tags.title.c_str(), 0);
    if (!m_tags.comment.empty())
        av_dict_set(meta, "comment", m_tags.comment.c_str(), 0);

    AVDictionary* options = nullptr;
    if (std::strcmp(format->name, "mp3") == 0)
        av_dict_set(&options, "id3v2_version", "3", 0); // the version most players read
    if (brand)
        av_dict_set(&options, "brand", brand, 0);
    const int header = out.writeHeader(&options);
    av_dict_free(&options);
    if (header != kResultOk)
        return header;

    if (coverStream) {
        ff::PacketPtr pic(av_packet_clone(cover->packet.get()));
        if (!pic)
            return kResultCodec;
        pic->stream_index = coverStream->index;
        pic->pts = pic->dts = 0;
        pic->flags |= AV_PKT_FLAG_KEY;
        if (const int r = out.writePacket(pic.get()); r != kResultOk)
            return r;
    }

    const int64_t totalUs = ff::durationUs(input, nullptr);
    ff::PacketPtr pkt(av_packet_alloc());
    if (!pkt)
        return kResultCodec;
    int readResult = kResultOk;
    while (readPacket(input, pkt.get(), kResultInputOpen, readResult)) {
        // A stream that appears only while reading has no place in the output.
        if (pkt->stream_index < 0 || static_cast<size_t>(pkt->stream_index) >= copies.size()) {
            av_packet_unref(pkt.get());
            continue;
        }
        const SCopiedStream& copy = copies[static_cast<size_t>(pkt->stream_index)];
        if (!copy.out) {
            av_packet_unref(pkt.get());
            continue;
        }
        const int64_t endUs = copy.prepare(pkt.get());
        if (totalUs > 0 && endUs >= 0)
            reportProgress(static_cast<double>(endUs) / static_cast<double>(totalUs));
        const int w = out.writePacket(pkt.get());
        av_packet_unref(pkt.get());
        if (w != kResultOk)
            return w;
    }
    if (readResult != kResultOk)
        return readResult;
    return completeOutput(out);
}

int CTagger::run()
{
    const AVIOInterruptCB interrupt = interruptCallback();
    ff::InputPtr input;
    if (const int r = openJobInput(m_inputPath, input); r != kResultOk)
        return r;
    // The output keeps the input's container, told apart as the probe does.
    const char* muxer = MMCore::ids::muxerForFormat(MMCore::ids::formatIdFromInput(input.get(), m_inputPath));
    const AVOutputFormat* format = *muxer ? av_guess_format(muxer, nullptr, nullptr) : nullptr;
    if (!format)
        format = av_guess_format(nullptr, m_outputPath.c_str(), nullptr);
    if (!format) {
        SAFFREL_LOG(3, kTag) << "run | no container for '" << m_outputPath << "'";
        return kResultUnsupported;
    }

    SCover cover;
    const AVOutputFormat* coverFormat = format;
    const char* brand = nullptr;
    if (std::strcmp(format->name, "mov") == 0 && !m_tags.artwork.empty()) {
        // FFmpeg's QuickTime writer drops covers; its MP4 writer keeps one, and with the
        // QuickTime brand readers still take the file for a MOV. Only when it takes every
        // stream: a MOV without a cover beats one that lost its sound.
        coverFormat = av_guess_format("mp4", nullptr, nullptr);
        brand = "qt  ";
        if (!coverFormat || !takesEveryStream(coverFormat, input.get()))
            coverFormat = nullptr;
    }
    const bool withCover = coverFormat && !m_tags.artwork.empty() && holdsCover(coverFormat->name) &&
                           readCover(m_tags.artwork, cover);
    if (!withCover) {
        coverFormat = format;
        brand = nullptr;
    }
    int r = write(coverFormat, input.get(), withCover ? &cover : nullptr, brand);
    if (r == kResultUnsupported && withCover && !stopRequested()) {
        // The container refused the picture: title and comment still go in.
        SAFFREL_LOG(4, kTag) << "run | '" << m_outputPath << "' written without its cover";
        if (avformat_seek_file(input.get(), -1, INT64_MIN, 0, 0, AVSEEK_FLAG_BACKWARD) < 0) {
            input.reset();
            if (ff::openLocalInput(m_inputPath, &interrupt, input) < 0)
                return kResultInputOpen;
        }
        r = write(format, input.get(), nullptr, nullptr);
    }
    return r;
}

} // namespace

int createTagger(const char* input, const char* output, Tier0::IDictionary* tags, ISimpleTransDelegate* delegate,
                 ISimpleTranscoder** job)
{
    if (!input || !*input || !output || !*output || !delegate || !job)
        return kResultBadArgument;
    if (const int r = checkInputOutput(input, output, kTag, "createTagger"); r != kResultOk)
        return r;
    STags values;
    if (tags) {
        values.title = Tier0::dictString(tags, "TagTitle");
        values.comment = Tier0::dictString(tags, "TagComments");
        values.artwork = Tier0::dictString(tags, "TagArtwork");
    }
    *job = new CTagger(input, output, std::move(values), delegate);
    TaggerCreatedHook hook = nullptr;
    void* context = nullptr;
    {
        std::lock_guard<std::mutex> lock(s_hookMutex);
        hook = s_createdHook;
        context = s_createdHookContext;
    }
    if (hook)
        hook(*job, context);
    return kResultOk;
}

void setTaggerCreatedHook(TaggerCreatedHook hook, void* context)
{
    std::lock_guard<std::mutex> lock(s_hookMutex);
    s_createdHook = hook;
    s_createdHookContext = context;
}

} // namespace MMConv
