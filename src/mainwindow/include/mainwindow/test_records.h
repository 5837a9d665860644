// What the window asked for that only tests look at (statistics it sent, hits, events,
// version checks, sounds). The shipped program keeps none of it: a test program switches
// the records on before its first window.
#pragma once

#include <utility>
#include <vector>

// Whether records are kept; off unless a test program turns it on.
inline bool& testRecordsKept()
{
    static bool kept = false;
    return kept;
}

// A list that grows only while records are kept.
template <typename T>
class CTestRecord {
public:
    void push_back(T value)
    {
        if (testRecordsKept())
            m_items.push_back(std::move(value));
    }
    operator const std::vector<T>&() const { return m_items; }

private:
    std::vector<T> m_items;
};

// A count that moves only while records are kept.
class CTestCounter {
public:
    CTestCounter& operator++()
    {
        if (testRecordsKept())
            ++m_count;
        return *this;
    }
    operator int() const { return m_count; }

private:
    int m_count = 0;
};
