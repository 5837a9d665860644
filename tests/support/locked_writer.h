// A worker that writes an item the way the engine does: under the item's lock, taking its
// time. A reader that waits for the lock sees what it wrote; one that does not sees the
// values from before.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "foundation/item.h"

class LockedWriter {
public:
    LockedWriter(SpSItem item, std::function<void(SItem&)> write) : m_item(std::move(item))
    {
        m_thread = std::thread([this, write = std::move(write)] {
            const auto guard = m_item->lock();
            m_holding = true;
            // Long enough for a reader that does not wait to have read the old values.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            write(*m_item);
        });
        while (!m_holding)
            std::this_thread::yield();
    }
    ~LockedWriter() { m_thread.join(); }
    LockedWriter(const LockedWriter&) = delete;
    LockedWriter& operator=(const LockedWriter&) = delete;

private:
    SpSItem m_item;
    std::atomic<bool> m_holding{false};
    std::thread m_thread;
};
