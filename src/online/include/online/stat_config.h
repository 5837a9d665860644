// The statistics configuration map that URL events read, and the day number that dates
// the statistics parameters.
#pragma once

#include <ctime>
#include <map>
#include <string>

class ConfigFile;

using StatConfig = std::map<std::string, std::string>;

// Adds "APPNAME", "APPID", "VER", "COUNTRY_ID" and "GUID", each only when the map lacks
// it. version: the program version text. Lookups into common do not add keys to it.
void fillStatConfig(StatConfig& config, int productId, const std::string& version,
                    const ConfigFile& common);
// Adds "ADVTYPE" and "CAMPTYPE" the same way, from the program settings.
void fillAdvConfig(StatConfig& config, const ConfigFile& program);

// Whole days from 1 January 2000, 00:00 local time, to now (truncated toward zero).
int statDayNumber(std::time_t now);

// The value of key, or def when the key is absent; the settings gain no key.
std::string readSetting(const ConfigFile& settings, const std::string& key,
                        const std::string& def = std::string());
