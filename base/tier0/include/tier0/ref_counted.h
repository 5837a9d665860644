// Conventional reference counting for the platform libraries' own objects: the creator's
// reference is the first one, and the object goes when the last is given back.
#pragma once

#include <atomic>
#include <cstdint>

namespace Tier0 {

template <class Interface>
class TRefCounted : public Interface {
public:
    int64_t addRef() override { return m_refs.fetch_add(1) + 1; }
    int32_t release() override
    {
        const int64_t left = m_refs.fetch_sub(1) - 1;
        if (left == 0)
            delete this;
        return static_cast<int32_t>(left);
    }

protected:
    virtual ~TRefCounted() = default;
    // The references held now.
    int64_t refCount() const { return m_refs.load(); }

private:
    std::atomic<int64_t> m_refs{1};
};

} // namespace Tier0
