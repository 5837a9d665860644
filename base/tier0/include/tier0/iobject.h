// The reference-counting interface shared by every object that crosses between the
// program, libzorvat and the platform libraries.
#pragma once

#include <cstdint>

namespace Tier0 {

struct IObject {
    virtual int64_t addRef() = 0;
    virtual int32_t release() = 0;

protected:
    ~IObject() = default;
};

} // namespace Tier0
