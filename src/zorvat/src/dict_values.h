// Typed writes into the base library's dictionaries, done the way every writer of
// preset parameters does them: the value is stored only when the slot has the wanted type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tier0/dictionary.h"

namespace Zorvat {

int writeIntArray(Tier0::IDictionary* dict, const char* key, const std::vector<int32_t>& values);
int writeInt(Tier0::IDictionary* dict, const char* key, int32_t value);
int writePair(Tier0::IDictionary* dict, const char* key, int32_t first, int32_t second);
int writeString(Tier0::IDictionary* dict, const char* key, const std::string& text);

} // namespace Zorvat
