// Small lookups of the options unit: key=value texts, the settings dump and the languages'
// own names.
#pragma once

#include <string>

// The value of key in lines of "key=value\n"; empty when no line ended by "\n" has the key.
// Every "=" of a line is dropped, so "a=b=c" gives "bc" for "a".
std::string parseKeyValueText(const std::string& text, const std::string& key);
// The native settings store as key=value lines; empty unless metaText says "platform=win32".
std::string getSettingsAsText(const std::string& storeName, const std::string& metaText);
// getSettingsAsText of the store "registr" for the kind "registr"; empty for any other kind.
std::string getSettingsTextForSource(const std::string& sourceKind, const std::string& metaText);
// The language's name in that language for one of the program's two-letter codes; any
// other code comes back unchanged.
std::wstring getNativeLanguageName(std::wstring code);
