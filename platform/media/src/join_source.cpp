#include "join_source.h"

#include <utility>

#include "media/transcoder.h"
#include "output_file.h"

namespace MMConv {

void SJoinSource::startReading()
{
    m_reader = std::thread([this] { readAll(); });
}

void SJoinSource::stopReading()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_spaceFree.notify_all();
    if (m_reader.joinable())
        m_reader.join();
}

void SJoinSource::readAll()
{
    ff::PacketPtr pkt;
    for (;;) {
        // A packet back from the writer is emptied here, just before the read that takes
        // memory of about the same size again.
        if (pkt)
            av_packet_unref(pkt.get());
        else
            pkt.reset(av_packet_alloc());
        const int r = pkt ? av_read_frame(input.get(), pkt.get()) : AVERROR(ENOMEM);
        std::unique_lock<std::mutex> lock(m_mutex);
        if (r < 0) {
            m_readEnd = true;
            m_readError = r == AVERROR_EOF ? 0 : r;
            const bool wake = m_writerWaits;
            lock.unlock();
            if (wake)
                m_dataReady.notify_one();
            return;
        }
        if (pkt->stream_index != stream.in->index)
            continue;
        if (full()) {
            m_readerWaits = true;
            m_spaceFree.wait(lock, [this] { return m_quit || !aboveResume(); });
            m_readerWaits = false;
        }
        if (m_quit)
            return;
        m_queuedBytes += pkt->size;
        m_queue.push_back(std::move(pkt));
        if (!m_spent.empty()) {
            pkt = std::move(m_spent.back());
            m_spent.pop_back();
            m_spentBytes -= pkt->size;
        }
        const bool wake = m_writerWaits && enoughForWriter();
        lock.unlock();
        if (wake)
            m_dataReady.notify_one();
    }
}

int SJoinSource::fill()
{
    if (pending || eof)
        return 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_queue.empty() && !m_readEnd) {
        m_writerWaits = true;
        m_dataReady.wait(lock, [this] { return enoughForWriter() || m_readEnd; });
        m_writerWaits = false;
    }
    if (m_queue.empty()) {
        eof = true;
        return m_readError;
    }
    pending = std::move(m_queue.front());
    m_queue.pop_front();
    m_queuedBytes -= pending->size;
    const bool wake = m_readerWaits && !aboveResume();
    lock.unlock();
    if (wake)
        m_spaceFree.notify_one();
    return 0;
}

int SJoinSource::writePending(COutputFile& out)
{
    if (av_packet_ref(m_forMuxer.get(), pending.get()) < 0)
        return kResultWrite;
    const int r = out.writePacket(m_forMuxer.get());
    av_packet_unref(m_forMuxer.get());
    m_written.push_back(std::move(pending));
    returnReleased();
    return r;
}

void SJoinSource::returnReleased()
{
    // The muxer lets go of a stream's packets in the order they were written.
    std::vector<ff::PacketPtr> released;
    while (!m_written.empty()) {
        const AVBufferRef* buf = m_written.front()->buf;
        if (buf && av_buffer_get_ref_count(buf) > 1)
            break;
        released.push_back(std::move(m_written.front()));
        m_written.pop_front();
    }
    if (released.empty())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The reader takes back what it reuses soon, which is about what the writer wrote while
    // the reader slept. Any more (from a muxer that held many packets, or for a reader that
    // has ended) is freed here, on leaving.
    if (m_readEnd || m_quit)
        return;
    for (ff::PacketPtr& pkt : released) {
        if (m_spent.size() >= kMaxQueued / 2 || m_spentBytes + pkt->size > kMaxQueuedBytes / 2)
            break;
        m_spentBytes += pkt->size;
        m_spent.push_back(std::move(pkt));
    }
}

} // namespace MMConv
