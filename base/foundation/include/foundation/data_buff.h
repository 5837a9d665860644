// The byte buffer that the download libraries fill, and the lock object.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace sys {

// Interface of the byte buffer; callers work through IDataBuff pointers and DataBuff supplies the
// storage.
class IDataBuff {
public:
    virtual bool resize(size_t n) = 0;
    virtual void clear() = 0;
    virtual void assign(const void* bytes, size_t n) = 0;
    virtual void assign(const std::string& text) = 0;
    virtual void* data() = 0;
    virtual void takeFrom(IDataBuff* other) = 0;
    virtual void attach(void* block, size_t n) = 0;
    virtual void transferTo(IDataBuff* other) = 0;
    virtual void* detach(size_t* outSize) = 0;
    virtual void getString(std::string& out) = 0;
    virtual void getWString(std::wstring& out) = 0;
    virtual std::string toString() = 0;
    virtual size_t size() = 0;
    virtual bool isEmpty() = 0;
    // Virtual so that deleting a DataBuff through an IDataBuff pointer runs DataBuff's destructor.
    virtual ~IDataBuff() = default;
    virtual bool append(const void* bytes, size_t n) = 0;
};

// A growable malloc block. A failed resize leaves the buffer as it was.
class DataBuff final : public IDataBuff {
public:
    DataBuff() = default;
    // Copying is refused so that two buffers never hold the same block.
    DataBuff(const DataBuff&) = delete;
    DataBuff& operator=(const DataBuff&) = delete;
    ~DataBuff() override;

    bool resize(size_t n) override;
    void clear() override;
    void assign(const void* bytes, size_t n) override;
    void assign(const std::string& text) override;
    // Null until something is stored, since m_data starts null.
    void* data() override { return m_data; }
    void takeFrom(IDataBuff* other) override;
    void attach(void* block, size_t n) override;
    void transferTo(IDataBuff* other) override;
    void* detach(size_t* outSize) override;
    void getString(std::string& out) override;
    void getWString(std::wstring& out) override;
    std::string toString() override;
    size_t size() override { return m_size; }
    // Emptiness is judged by m_size alone, not by whether m_data is set.
    bool isEmpty() override { return m_size == 0; }
    bool append(const void* bytes, size_t n) override;

private:
    bool offsetInBlock(const void* bytes, size_t& offset) const;

    // The block and its length in bytes; both start empty, so a new buffer holds no allocation.
    void* m_data = nullptr;
    size_t m_size = 0;
};

// Lock interface; Mutex implements it over std::mutex.
class ILockable {
public:
    virtual void lock() = 0;
    virtual bool tryLock() = 0;
    virtual void unlock() = 0;
    virtual ~ILockable() = default;
};

// Not recursive: a thread holding the lock must not call lock again, and unlock must come from the
// thread that locked.
class Mutex final : public ILockable {
public:
    void lock() override { m_mutex.lock(); }
    // Returns false at once when the lock is held, and may also fail spuriously, as
    // std::mutex::try_lock allows.
    bool tryLock() override { return m_mutex.try_lock(); }
    void unlock() override { m_mutex.unlock(); }

private:
    std::mutex m_mutex;
};

} // namespace sys
