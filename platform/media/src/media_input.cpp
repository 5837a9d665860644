// The media probe on libavformat: everything is read once when the input is created, so
// an input holds no file open and answers from any thread.
#include "media/media_input.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "foundation/log.h"
#include "media_ids.h"
#include "tier0/ref_counted.h"

namespace MMCore {

namespace {

constexpr const char* kTag = "MMCore";

// One value per id; index 0 is unused, a missing value is not set.
struct SValues {
    static constexpr int kCount = kValueChannels + 1;
    bool known[kCount] = {};
    int64_t value[kCount] = {};

    void put(int id, int64_t v)
    {
        known[id] = true;
        value[id] = v;
    }
    void putPositive(int id, int64_t v)
    {
        if (v > 0)
            put(id, v);
    }
    int get(int id, TMediaValue* out) const
    {
        if (!out)
            return kProbeBadArgument;
        if (id <= 0 || id >= kCount || !known[id])
            return kProbeNoValue;
        out->nValue = static_cast<int32_t>(value[id]);
        out->nValue64 = value[id];
        return kProbeOk;
    }
};

class CMediaStream final : public Tier0::TRefCounted<IMediaStream> {
public:
    explicit CMediaStream(const SValues& values) : m_values(values) {}
    int getValue(int id, TMediaValue* out) override { return m_values.get(id, out); }

private:
    SValues m_values;
};

class CMediaInput final : public Tier0::TRefCounted<IMediaInput> {
public:
    CMediaInput(std::string path, std::string reader, SValues values, std::vector<SValues> streams)
        : m_path(std::move(path)), m_reader(std::move(reader)), m_values(values), m_streams(std::move(streams))
    {
    }

    int getValue(int id, TMediaValue* out) override { return m_values.get(id, out); }
    int streamCount() override { return static_cast<int>(m_streams.size()); }
    const char* readerName() override { return m_reader.c_str(); }
    const char* path() override { return m_path.c_str(); }

    int getStream(int index, IMediaStream** out) override
    {
        if (!out || index < 0)
            return kProbeBadArgument;
        if (static_cast<size_t>(index) >= m_streams.size())
            return kProbeNoStream;
        *out = new CMediaStream(m_streams[static_cast<size_t>(index)]);
        return kProbeOk;
    }

private:
    std::string m_path;
    std::string m_reader;
    SValues m_values;
    std::vector<SValues> m_streams;
};

int64_t toMs(int64_t ts, AVRational base)
{
    if (ts == AV_NOPTS_VALUE || ts <= 0)
        return 0;
    return av_rescale_q(ts, base, AVRational{1, 1000});
}

SValues describeStream(const AVStream* st)
{
    SValues v;
    const AVCodecParameters* par = st->codecpar;
    const bool cover = (st->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    switch (par->codec_type) {
    case AVMEDIA_TYPE_VIDEO:
        v.put(kValueMediaType, cover ? kStreamPicture : kStreamVideo);
        v.putPositive(kValueWidth, par->width);
        v.putPositive(kValueHeight, par->height);
        break;
    case AVMEDIA_TYPE_AUDIO:
        v.put(kValueMediaType, kStreamAudio);
        v.putPositive(kValueSampleRate, par->sample_rate);
        v.putPositive(kValueChannels, par->ch_layout.nb_channels);
        break;
    case AVMEDIA_TYPE_SUBTITLE:
        v.put(kValueMediaType, kStreamSubtitle);
        break;
    default:
        v.put(kValueMediaType, kStreamOther);
        break;
    }
    // A cover picture is no picture stream: an MP3 with a cover is still sound only.
    if (!cover) {
        if (const uint32_t codec = ids::codecIdFromFfmpeg(par->codec_id))
            v.put(kValueCodec, codec);
    }
    v.putPositive(kValueBitrate, par->bit_rate);
    v.putPositive(kValueDuration, toMs(st->duration, st->time_base));
    return v;
}

} // namespace

int createMediaInput(int flags, const char* path, IMediaInput** out)
{
    if (!path || !*path || !out || flags != 0)
        return kProbeBadArgument;

    MMConv::ff::InputPtr input;
    const int rc = MMConv::ff::openLocalInput(path, nullptr, input);
    if (rc < 0) {
        SAFFREL_LOG(3, kTag) << "createMediaInput | cannot read '" << path << "': " << MMConv::ff::errText(rc);
        return kProbeOpenFailed;
    }

    SValues values;
    if (const uint32_t format = ids::formatIdFromInput(input.get(), path))
        values.put(kValueMediaFormat, format);
    if (input->duration != AV_NOPTS_VALUE)
        values.putPositive(kValueDuration, input->duration / (AV_TIME_BASE / 1000));
    values.putPositive(kValueBitrate, input->bit_rate);

    std::vector<SValues> streams;
    streams.reserve(input->nb_streams);
    for (unsigned i = 0; i < input->nb_streams; ++i)
        streams.push_back(describeStream(input->streams[i]));

    *out = new CMediaInput(path, input->iformat->name ? input->iformat->name : "", values, std::move(streams));
    return kProbeOk;
}

} // namespace MMCore
