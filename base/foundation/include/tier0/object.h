// The counting base of the program's own reference-counted classes and the intrusive
// smart pointer that holds every reference-counted object.
//
// The count starts at 1 and an object is deleted by the release that takes it from 0 to
// -1: whoever creates an object keeps that first reference, and objects may release
// themselves inside their own callbacks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/assert.h"
#include "tier0/iobject.h"

namespace Tier0 {

class CObject : public IObject {
public:
    CObject() = default;
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

    int64_t addRef() override { return m_nRefs.fetch_add(1); }

    int32_t release() override
    {
        const int64_t before = m_nRefs.fetch_sub(1);
        if (before == 0) {
            destroy();
            return 0;
        }
        SAFFREL_ASSERT(before >= 0 && "nRefs >= 0");
        return static_cast<int32_t>(before);
    }

    int64_t refCount() const { return m_nRefs.load(); }

protected:
    virtual ~CObject() = default;
    virtual void destroy() { delete this; }

private:
    std::atomic<int64_t> m_nRefs{1};
};

struct TPtr {};

template <class T, class Policy = TPtr>
class TSmartPtr {
public:
    TSmartPtr() = default;
    // Adopts one reference that the caller already holds.
    explicit TSmartPtr(T* adopted) : m_ptr(adopted) {}
    TSmartPtr(const TSmartPtr& other) : m_ptr(other.m_ptr)
    {
        if (m_ptr)
            m_ptr->addRef();
    }
    TSmartPtr(TSmartPtr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}
    ~TSmartPtr() { reset(); }

    TSmartPtr& operator=(const TSmartPtr& other)
    {
        if (this != std::addressof(other)) {
            if (other.m_ptr)
                other.m_ptr->addRef();
            reset();
            m_ptr = other.m_ptr;
        }
        return *this;
    }
    TSmartPtr& operator=(TSmartPtr&& other) noexcept
    {
        if (this != std::addressof(other)) {
            reset();
            m_ptr = std::exchange(other.m_ptr, nullptr);
        }
        return *this;
    }

    // Takes an extra reference of a borrowed object.
    static TSmartPtr share(T* borrowed)
    {
        if (borrowed)
            borrowed->addRef();
        return TSmartPtr(borrowed);
    }

    // The out-parameter of the create functions, which hand over one reference.
    T** operator&()
    {
        reset();
        return &m_ptr;
    }

    T* operator->() const
    {
        SAFFREL_ASSERT(m_ptr && "m_ptr");
        return m_ptr;
    }
    T& operator*() const
    {
        SAFFREL_ASSERT(m_ptr && "m_ptr");
        return *m_ptr;
    }

    T* get() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }

    void reset()
    {
        if (T* p = std::exchange(m_ptr, nullptr))
            p->release();
    }
    // Hands the reference to the caller.
    T* detach() { return std::exchange(m_ptr, nullptr); }

private:
    T* m_ptr = nullptr;
};

} // namespace Tier0
