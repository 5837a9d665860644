/*
 * Fills the statistics key map from product data and settings, reads one setting with a default,
 * and numbers days for the update schedule.
 */
#include "online/stat_config.h"

#include "foundation/config_file.h"
#include "foundation/product.h"

namespace {

void addOnce(StatConfig& config, const std::string& key, const std::string& value)
{
    config.emplace(key, value);  // an existing entry stays
}

} // namespace

std::string readSetting(const ConfigFile& settings, const std::string& key, const std::string& def)
{
    const ConfigFile::Map values = settings.snapshot();
    const auto it = values.find(key);
    // An absent key gives def; a key stored with an empty value gives that empty value.
    return it == values.end() ? def : it->second;
}

void fillStatConfig(StatConfig& config, int productId, const std::string& version,
                    const ConfigFile& common)
{
    // Each key is added only when absent, so a value set before this call wins.
    addOnce(config, "APPNAME", getProductIdentifier(productId));
    addOnce(config, "APPID", getProductCode(productId));
    addOnce(config, "VER", version);
    addOnce(config, "COUNTRY_ID", readSetting(common, "Location"));
    addOnce(config, "GUID", readSetting(common, "ClientGuid"));
}

void fillAdvConfig(StatConfig& config, const ConfigFile& program)
{
    addOnce(config, "ADVTYPE", readSetting(program, "AdvType"));
    addOnce(config, "CAMPTYPE", readSetting(program, "CampType"));
}

int statDayNumber(std::time_t now)
{
    // tm_year 100, month 0, day 1 in local time without daylight saving is day 0; a time 36 hours
    // later gives 1.5, which is cut to 1.
    std::tm epoch {};
    epoch.tm_year = 100;
    epoch.tm_mon = 0;
    epoch.tm_mday = 1;
    epoch.tm_isdst = 0;
    const std::time_t start = std::mktime(&epoch);
    return static_cast<int>(std::difftime(now, start) / 86400.0);
}
