// What the statistics take from their surroundings, in one place so that tests can set
// it: the clock, the random source of every draw, the bounds of each request, and the
// once-per-run note that a service's address is still a placeholder.
#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "net/request_limits.h"

namespace online {

// Bounds of one statistics request: 64 KiB per answer, 10 s to connect, 10 s in all.
struct StatLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 10000;
    size_t maxBytes = 64 * 1024;
};
StatLimits statLimits();
void setStatLimits(const StatLimits& limits);
// The current bounds with a cancel flag, for the dlutil_ and dlmgr_ calls.
net::RequestLimits statRequestLimits(const std::atomic<bool>* cancel);

// The current time; a test may replace it (nullptr restores the system clock).
std::time_t statNow();
void setStatClock(std::function<std::time_t()> clock);

// A non-negative random number as rand() gives; a test may replace the source (nullptr
// restores the default, seeded once per run). Every statistics draw uses it.
int statRandom();
void setStatRandomSource(std::function<int()> source);
// A draw from probability p: off when p is 0, else on when p * 100 >= statRandom() % 100 + 1.
bool drawFromProbability(double p);

// Logs, once per service and run, that a request was refused because the service's
// address is still a placeholder; other failures are left to the caller. true when
// code was such a refusal.
bool noteRefusal(const std::string& service, int code, const std::string& url);

} // namespace online
