// Which progress reports reach the rows: a value is taken when it moved by a tenth of a
// percent since the last one seen for its item, a row is given a value only when it grew
// (or fell back), and the remaining time of single items is worked out at most once a
// second.
#pragma once

#include <ctime>
#include <map>

// What a row was last given: progress and remaining seconds.
struct SShownProgress {
    bool set = false;
    float shown = 0.f;
    float remaining = 0.f;
};

class CProgressFilter {
public:
    // True when the item's value moved enough since the last one seen; remembers it then.
    bool takeSeen(unsigned long long id, double progress, bool stateChanged);
    // True at most once a second: whether a single item's remaining time is worked out now.
    bool remainingDue(time_t now);
    // True when the row is to be given shown; remembers it then.
    bool takeShown(unsigned long long rowId, float shown, float remaining);
    SShownProgress shown(unsigned long long rowId) const;

private:
    std::map<unsigned long long, double> m_lastSeen;
    std::map<unsigned long long, SShownProgress> m_shown;
    time_t m_lastRemainingTime = 0;
};
