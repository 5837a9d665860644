// One input of the join. A reader thread reads the chosen stream's packets ahead into a
// bounded queue, so that neither input waits on the other or on the writer. Packets the
// writer is done with go back to the reader, which frees their data just before it
// reads the next one: the memory is freed on the thread that allocated it and taken
// again at once, instead of both threads contending for one allocator arena and the
// arena being handed back to the system and faulted in again.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "stream_copy.h"

namespace MMConv {

class COutputFile;

struct SJoinSource {
    // The queue's bounds. The reader sleeps when it is full and is woken once it is down to
    // three quarters, so the writer still has several megabytes to write while the woken
    // reader waits for a processor. Sound packets are small: the count bound lets the
    // sound's reader run many seconds ahead, so the writer never waits for it.
    static constexpr size_t kMaxQueued = 1024;
    static constexpr int64_t kMaxQueuedBytes = 4 << 20;
    // A writer that caught up with the reader sleeps until this much is read (or the input
    // ends): a few pictures, so that the two threads do not wake each other for every one.
    static constexpr size_t kWakeWriterCount = 8;
    static constexpr int64_t kWakeWriterBytes = kMaxQueuedBytes / 8;

    ff::InputPtr input;
    SCopiedStream stream;
    // The next packet of the chosen stream, taken from the queue, so that the two inputs can
    // be written in time order; null when none is taken.
    ff::PacketPtr pending;
    bool eof = false;

    SJoinSource() = default;
    SJoinSource(const SJoinSource&) = delete;
    SJoinSource& operator=(const SJoinSource&) = delete;
    ~SJoinSource() { stopReading(); }

    void startReading();
    void stopReading();

    // Takes the next packet of the chosen stream when none is pending, waiting for the
    // reader when the queue is empty. 0, or an FFmpeg error.
    int fill();
    // Writes the pending packet, whose timestamps are already the output's. The muxer gets
    // a reference of its own; the packet goes back to the reader once the muxer lets go
    // of the data. 0 or a result code.
    int writePending(COutputFile& out);

private:
    void readAll();
    bool full() const { return m_queue.size() >= kMaxQueued || m_queuedBytes >= kMaxQueuedBytes; }
    bool enoughForWriter() const { return m_queue.size() >= kWakeWriterCount || m_queuedBytes >= kWakeWriterBytes; }
    bool aboveResume() const
    {
        return m_queue.size() >= kMaxQueued * 3 / 4 || m_queuedBytes >= kMaxQueuedBytes * 3 / 4;
    }
    // Moves the written packets whose data the muxer no longer holds to the reader.
    void returnReleased();

    std::mutex m_mutex;
    std::condition_variable m_spaceFree;  // the reader waits on it when the queue is full
    std::condition_variable m_dataReady;  // the writer waits on it when the queue is empty
    std::deque<ff::PacketPtr> m_queue;
    int64_t m_queuedBytes = 0;
    std::vector<ff::PacketPtr> m_spent;  // written, for the reader to free and reuse
    int64_t m_spentBytes = 0;
    int m_readError = 0;
    bool m_readEnd = false;
    bool m_quit = false;
    bool m_readerWaits = false;
    bool m_writerWaits = false;
    std::thread m_reader;

    // The writer's side only: packets written whose data the muxer may still hold, and the
    // packet that carries the muxer's reference.
    std::deque<ff::PacketPtr> m_written;
    ff::PacketPtr m_forMuxer{av_packet_alloc()};
};

} // namespace MMConv
