// Typed key/value dictionaries of the base library, iterated in insertion order.
// Value types: 1 string bytes (no terminating zero), 3 array of int32, 4 pair of int32.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tier0/iobject.h"

namespace Tier0 {

enum : int32_t { kDictString = 1, kDictIntArray = 3, kDictIntPair = 4 };

// Results of the dictionary calls.
enum : int {
    kDictOk = 0,
    kDictNotFound = 1,
    kDictBadArgument = 2,
    kDictTypeMismatch = 3,
    kDictBufferTooSmall = 4,
    kDictBadSize = 5,
};

// The 16-byte description of one entry.
struct TDictValueInfo {
    const char* key;
    int32_t type;
    int32_t reserved;
};

struct IDictionaryValue : IObject {
    virtual void info(TDictValueInfo* out) = 0;
    // Copies the value into buffer; *size holds the capacity and receives the length.
    // A buffer that is too small gets nothing, *size the length it needs.
    virtual int read(void* buffer, size_t* size) = 0;
    virtual size_t dataSize() = 0;
    // Replaces the content; the length must fit the type (4n for arrays, 8 for pairs).
    virtual int set(const void* data, size_t bytes) = 0;
    // The entry after this one, or null after the last.
    virtual void next(IDictionaryValue** out) = 0;

protected:
    ~IDictionaryValue() = default;
};

struct IDictionary : IObject {
    virtual int get(const char* key, IDictionaryValue** out) = 0;
    // A value under key ready to receive data of type; an existing key of another type
    // keeps its type and the caller sees it in info().
    virtual int set(const char* key, int32_t type, IDictionaryValue** out) = 0;
    virtual int remove(const char* key) = 0;
    virtual size_t count() = 0;
    virtual void clear() = 0;
    virtual int clone(IDictionary** out) = 0;
    virtual bool has(const char* key) = 0;
    virtual void first(IDictionaryValue** out) = 0;

protected:
    ~IDictionary() = default;
};

// Typed writes over the calls above, the way every writer of parameters does them: the
// value is stored only when the slot under key has the wanted type. Each returns 0 on success.
int dictSetString(IDictionary* dict, const char* key, const char* text, size_t length);
int dictSetInts(IDictionary* dict, const char* key, const int32_t* values, size_t count);
int dictSetPair(IDictionary* dict, const char* key, int32_t first, int32_t second);

} // namespace Tier0

extern "C" int createDictionary(Tier0::IDictionary** out);
