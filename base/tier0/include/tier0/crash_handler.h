// On a fatal signal the crash handler writes a backtrace into the logs folder
// ("crash_<pid>.log") and lets the process die as it would have.
#pragma once

#include "tier0/iobject.h"

namespace Tier0 {

struct ICrashHandler : IObject {
    // Path of the report a crash would write.
    virtual const char* reportPath() = 0;

protected:
    ~ICrashHandler() = default;
};

} // namespace Tier0

extern "C" int createCrashHandler(Tier0::ICrashHandler** out);
