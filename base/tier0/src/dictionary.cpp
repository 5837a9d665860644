/*
 * Implements the base library's typed key/value dictionary. A CDictionary and every CDictValue it
 * creates share one DictCore, whose mutex guards both the entry order and each value's bytes. The
 * dictionary holds one reference per entry, and get, set, first and next hand callers an extra
 * reference they must release. remove and clear drop only the dictionary's reference, so a value a
 * caller still holds stays readable. The dictSet* helpers write through set only after checking
 * the slot's type.
 */
#include "tier0/dictionary.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tier0/ref_counted.h"

namespace Tier0 {
namespace {

class CDictValue;

// What the dictionary and its handed-out values share: entries in insertion order.
// Values keep the core alive, so a value outliving its dictionary stays safe to use.
struct DictCore {
    std::mutex mutex;
    std::vector<CDictValue*> entries;
};

// Checked on every write: an int array needs a multiple of 4 bytes (12 passes, 10 fails) and a
// pair exactly 8, while strings and unknown types accept any length, including 0.
bool sizeFitsType(int32_t type, size_t bytes)
{
    switch (type) {
    case kDictString:
        return true;
    case kDictIntArray:
        return bytes % 4 == 0;
    case kDictIntPair:
        return bytes == 8;
    default:
        return true;
    }
}

class CDictValue final : public TRefCounted<IDictionaryValue> {
public:
    CDictValue(std::shared_ptr<DictCore> core, std::string key, int32_t type)
        : m_core(std::move(core)), m_key(std::move(key)), m_type(type)
    {
    }

    // Takes no lock because key and type never change; the key pointer lives as long as this
    // value.
    void info(TDictValueInfo* out) override
    {
        if (!out)
            return;
        out->key = m_key.c_str();
        out->type = m_type;
        out->reserved = 0;
    }

    // Two-step read: a null buffer reports the needed size, then a buffer at least that large
    // receives the whole value; a partial copy never happens.
    int read(void* buffer, size_t* size) override
    {
        if (!size)
            return kDictBadArgument;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        if (!buffer || *size < m_data.size()) {
            *size = m_data.size();
            return kDictBufferTooSmall;
        }
        if (!m_data.empty())
            memcpy(buffer, m_data.data(), m_data.size());
        *size = m_data.size();
        return kDictOk;
    }

    size_t dataSize() override
    {
        std::lock_guard<std::mutex> guard(m_core->mutex);
        return m_data.size();
    }

    // Null data with zero bytes is allowed and empties the value.
    int set(const void* data, size_t bytes) override
    {
        if (!data && bytes)
            return kDictBadArgument;
        if (!sizeFitsType(m_type, bytes))
            return kDictBadSize;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        const auto* p = static_cast<const unsigned char*>(data);
        m_data.assign(p, p + bytes);
        return kDictOk;
    }

    // Finds its own position by a linear scan, so walking n entries costs O(n²). A value already
    // removed is not found and yields null, ending the walk.
    void next(IDictionaryValue** out) override
    {
        if (!out)
            return;
        *out = nullptr;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        auto& entries = m_core->entries;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i] == this) {
                if (i + 1 < entries.size()) {
                    entries[i + 1]->addRef();
                    *out = entries[i + 1];
                }
                return;
            }
        }
    }

    const std::string& key() const { return m_key; }
    int32_t type() const { return m_type; }
    // Copying between dictionaries; the caller holds both locks.
    const std::vector<unsigned char>& rawData() const { return m_data; }
    void setRawData(const std::vector<unsigned char>& data) { m_data = data; }

private:
    std::shared_ptr<DictCore> m_core;
    const std::string m_key;
    const int32_t m_type;
    std::vector<unsigned char> m_data;
};

// The destructor calls clear, dropping only the dictionary's own references.
class CDictionary final : public TRefCounted<IDictionary> {
public:
    CDictionary() : m_core(std::make_shared<DictCore>()) {}
    ~CDictionary() override { clear(); }

    int get(const char* key, IDictionaryValue** out) override
    {
        if (!key || !out)
            return kDictBadArgument;
        *out = nullptr;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        CDictValue* value = find(key);
        if (!value)
            return kDictNotFound;
        value->addRef();
        *out = value;
        return kDictOk;
    }

    // An existing key is returned unchanged even when its type differs; callers must compare
    // info().type, as setTyped does. New keys are appended, keeping insertion order.
    int set(const char* key, int32_t type, IDictionaryValue** out) override
    {
        if (!key || !out)
            return kDictBadArgument;
        *out = nullptr;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        CDictValue* value = find(key);
        if (!value) {
            value = new CDictValue(m_core, key, type);
            m_core->entries.push_back(value);
        }
        value->addRef();
        *out = value;
        return kDictOk;
    }

    // The release happens after the lock is dropped, so a value deleted here is never destroyed
    // while the mutex is held.
    int remove(const char* key) override
    {
        if (!key)
            return kDictBadArgument;
        CDictValue* removed = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_core->mutex);
            auto& entries = m_core->entries;
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->key() == key) {
                    removed = *it;
                    entries.erase(it);
                    break;
                }
            }
        }
        if (!removed)
            return kDictNotFound;
        removed->release();
        return kDictOk;
    }

    size_t count() override
    {
        std::lock_guard<std::mutex> guard(m_core->mutex);
        return m_core->entries.size();
    }

    // Entries are swapped out under the lock and released after it, for the same reason as in
    // remove.
    void clear() override
    {
        std::vector<CDictValue*> old;
        {
            std::lock_guard<std::mutex> guard(m_core->mutex);
            old.swap(m_core->entries);
        }
        for (CDictValue* value : old)
            value->release();
    }

    // Bytes are copied, not shared, so later writes to one dictionary never reach the other; each
    // copied entry starts with the single reference its new dictionary holds.
    int clone(IDictionary** out) override
    {
        if (!out)
            return kDictBadArgument;
        auto* copy = new CDictionary;
        {
            std::lock_guard<std::mutex> guard(m_core->mutex);
            for (CDictValue* value : m_core->entries) {
                auto* dup = new CDictValue(copy->m_core, value->key(), value->type());
                dup->setRawData(value->rawData());
                copy->m_core->entries.push_back(dup);
            }
        }
        *out = copy;
        return kDictOk;
    }

    bool has(const char* key) override
    {
        if (!key)
            return false;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        return find(key) != nullptr;
    }

    void first(IDictionaryValue** out) override
    {
        if (!out)
            return;
        std::lock_guard<std::mutex> guard(m_core->mutex);
        *out = nullptr;
        if (!m_core->entries.empty()) {
            m_core->entries.front()->addRef();
            *out = m_core->entries.front();
        }
    }

private:
    // The caller must hold the mutex; matching is exact, std::string against the C string.
    CDictValue* find(const char* key) const
    {
        for (CDictValue* value : m_core->entries) {
            if (value->key() == key)
                return value;
        }
        return nullptr;
    }

    std::shared_ptr<DictCore> m_core;
};

// The value is released on every path after set succeeds. A pair written under a key holding a
// string fails with kDictTypeMismatch and leaves the string untouched.
int setTyped(IDictionary* dict, const char* key, int32_t type, const void* data, size_t bytes)
{
    if (!dict)
        return kDictBadArgument;
    IDictionaryValue* value = nullptr;
    int rc = dict->set(key, type, &value);
    if (rc != kDictOk)
        return rc;
    if (!value)
        return kDictBadArgument;
    TDictValueInfo info{};
    value->info(&info);
    rc = info.type == type ? value->set(data, bytes) : kDictTypeMismatch;
    value->release();
    return rc;
}

} // namespace

int dictSetString(IDictionary* dict, const char* key, const char* text, size_t length)
{
    return setTyped(dict, key, kDictString, text, length);
}

int dictSetInts(IDictionary* dict, const char* key, const int32_t* values, size_t count)
{
    // count * 4 bytes is always a multiple of 4, so the array size check passes.
    return setTyped(dict, key, kDictIntArray, values, count * sizeof(int32_t));
}

int dictSetPair(IDictionary* dict, const char* key, int32_t first, int32_t second)
{
    const int32_t pair[2] = {first, second};
    return setTyped(dict, key, kDictIntPair, pair, sizeof pair);
}

} // namespace Tier0

// The caller receives the only reference.
extern "C" int createDictionary(Tier0::IDictionary** out)
{
    if (!out)
        return Tier0::kDictBadArgument;
    *out = new Tier0::CDictionary;
    return 0;
}
