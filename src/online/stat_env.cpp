/*
 * Keeps the statistics code's shared state in one mutex-guarded singleton: request limits, an
 * optional clock and an optional random source that replace time() and an internal Mersenne
 * Twister, and the set of services already reported as placeholders.
 */
#include "online/stat_env.h"

#include <mutex>
#include <random>
#include <set>

#include "foundation/log.h"
#include "net/error_codes.h"

namespace online {

namespace {

struct Env {
    std::mutex mutex;
    StatLimits limits;
    std::function<std::time_t()> clock;
    std::function<int()> random;
    std::mt19937 engine {std::random_device{}()};
    std::set<std::string> refusedServices;
};

Env& env()
{
    static Env e;
    return e;
}

} // namespace

StatLimits statLimits()
{
    std::lock_guard<std::mutex> lock(env().mutex);
    return env().limits;
}

void setStatLimits(const StatLimits& limits)
{
    std::lock_guard<std::mutex> lock(env().mutex);
    env().limits = limits;
}

net::RequestLimits statRequestLimits(const std::atomic<bool>* cancel)
{
    const StatLimits l = statLimits();
    net::RequestLimits r;
    r.connectTimeoutMs = l.connectTimeoutMs;
    r.totalTimeoutMs = l.totalTimeoutMs;
    r.maxBytes = l.maxBytes;
    r.cancel = cancel;
    r.sameServerRedirectsOnly = true;
    return r;
}

std::time_t statNow()
{
    std::function<std::time_t()> clock;
    {
        std::lock_guard<std::mutex> lock(env().mutex);
        clock = env().clock;
    }
    // The clock is copied under the lock and called outside it, so a clock that calls back into
    // these functions does not block on the mutex.
    return clock ? clock() : std::time(nullptr);
}

void setStatClock(std::function<std::time_t()> clock)
{
    std::lock_guard<std::mutex> lock(env().mutex);
    env().clock = std::move(clock);
}

int statRandom()
{
    std::lock_guard<std::mutex> lock(env().mutex);
    if (env().random)
        return env().random();
    // The mask keeps the result non-negative, in 0..2147483647.
    return static_cast<int>(env().engine() & 0x7fffffff);
}

void setStatRandomSource(std::function<int()> source)
{
    std::lock_guard<std::mutex> lock(env().mutex);
    env().random = std::move(source);
}

bool drawFromProbability(double p)
{
    if (p == 0)
        return false;
    // statRandom() % 100 + 1 lies in 1..100, so p is the chance: p = 0.25 passes for 25 of the 100
    // values, and p = 1 always passes.
    return p * 100 >= statRandom() % 100 + 1;
}

bool noteRefusal(const std::string& service, int code, const std::string& url)
{
    if (code != net::err::kPlaceholderHost)
        return false;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(env().mutex);
        // insert reports whether the service is new, so each service is logged once per process,
        // while every placeholder refusal still returns true.
        first = env().refusedServices.insert(service).second;
    }
    if (first)
        SAFFREL_LOG(4, "Stat") << service << " | the service address is a placeholder, "
                               << "nothing is sent | " << url;
    return true;
}

} // namespace online
