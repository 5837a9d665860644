// Typed reads of dictionary values, bounded, the counterparts of the typed writes of
// tier0/dictionary.h. A key that is missing or holds another type reads as nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tier0/dictionary.h"
#include "tier0/object.h"

namespace Tier0 {

// The value under key when it has the given type; null otherwise.
TSmartPtr<IDictionaryValue> dictValue(IDictionary* dict, const char* key, int32_t type);
// The first entries (at most 64) of an int32 array; empty when missing or of another type.
std::vector<int32_t> dictInts(IDictionary* dict, const char* key);
// A string value of at most 4096 bytes; empty when missing, longer or of another type.
std::string dictString(IDictionary* dict, const char* key);

} // namespace Tier0
