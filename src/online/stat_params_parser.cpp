/*
 * Parses the statistics parameters text with jansson into a StatParams the caller has already
 * filled. Each of "downloaders", "converters" and "global" is read only when it is an object. Each
 * member is read only when present with the expected JSON type; otherwise a log line is written
 * and the field keeps its value. parse returns true whenever the top level is an object, even if
 * every section is missing.
 */
#include "online/stat_params.h"

#include <jansson.h>

#include <algorithm>
#include <memory>

#include "foundation/log.h"

namespace {

// Lets unique_ptr drop the document's reference when parse returns.
struct JsonDeleter {
    void operator()(json_t* j) const { json_decref(j); }
};

// What a member lookup found: the value when it has the wanted type.
enum class Found { Missing, WrongType, Ok };

// value is set in every case, and is null when the key is absent.
Found member(json_t* section, const char* key, int (*isType)(const json_t*), json_t*& value)
{
    value = json_object_get(section, key);
    if (!value)
        return Found::Missing;
    return isType(value) ? Found::Ok : Found::WrongType;
}

int isInteger(const json_t* j) { return json_is_integer(j); }
int isString(const json_t* j) { return json_is_string(j); }
int isReal(const json_t* j) { return json_is_real(j); }

// Only an explicit false changes the flag; true, another type or an absent member leaves it as it
// was.
void readEnabled(json_t* section, bool& enabled)
{
    json_t* value = json_object_get(section, "enable_stat");
    if (!value)
        SAFFREL_LOG(6, "Stat") << "enable_stat doesn't exist";
    else if (json_is_false(value))
        enabled = false;
}

void readInt(json_t* section, const char* key, const char* name, int32_t& out)
{
    json_t* value = nullptr;
    switch (member(section, key, isInteger, value)) {
    case Found::Missing: SAFFREL_LOG(3, "Stat") << name << " doesn't exist"; break;
    case Found::WrongType: SAFFREL_LOG(3, "Stat") << name << ": wrong type"; break;
    case Found::Ok:
        // The integer is cut to its low 32 bits first: 4294967297 becomes 1, and 4294967295
        // becomes -1.
        out = static_cast<int32_t>(static_cast<uint32_t>(json_integer_value(value)));
        break;
    }
}

void readString(json_t* section, const char* key, std::string& out)
{
    json_t* value = nullptr;
    switch (member(section, key, isString, value)) {
    case Found::Missing: SAFFREL_LOG(3, "Stat") << key << " doesn't exist"; break;
    case Found::WrongType: SAFFREL_LOG(3, "Stat") << key << ": wrong type"; break;
    case Found::Ok: out.assign(json_string_value(value), json_string_length(value)); break;
    }
}

void readProbability(json_t* section, const char* key, double& out)
{
    json_t* value = nullptr;
    // A JSON integer such as 1 is not a real, so it is handled like a wrong type and the old value
    // stays.
    if (member(section, key, isReal, value) != Found::Ok) {
        SAFFREL_LOG(4, "Stat") << key << ": wrong type";
        return;
    }
    // Clamped to 0..1: 1.5 gives 1.0, and -0.2 gives 0.
    out = std::max(std::min(json_real_value(value), 1.0), 0.0);
}

void readFamily(json_t* section, bool& enabled, int32_t& divider, std::string& releases)
{
    readEnabled(section, enabled);
    readInt(section, "send_divider", "send_divider", divider);
    readString(section, "disabled_releases", releases);
}

} // namespace

bool StatParamsParser::parse(StatParams& params, const std::string& text)
{
    json_error_t error;
    std::unique_ptr<json_t, JsonDeleter> root(
        json_loadb(text.data(), text.size(), JSON_REJECT_DUPLICATES | JSON_DECODE_ANY, &error));
    if (!root) {
        SAFFREL_LOG(3, "Stat") << "error : root";
        SAFFREL_LOG(3, "Stat") << "error : on line " << error.line << ": " << error.text;
    }
    // When loading failed, doc is null; json_object_get then returns null, every section is
    // reported missing, and parse returns false.
    json_t* doc = root.get();

    json_t* downloaders = json_object_get(doc, "downloaders");
    if (!json_is_object(downloaders)) {
        SAFFREL_LOG(3, "Stat") << "failed to parse 'root/downloaders'";
    } else {
        readFamily(downloaders, params.enabledYd, params.captureFreqYd, params.disabledReleasesYd);
        readInt(downloaders, "duration_limit", "js_duration_limit", params.durationLimit);
        readProbability(downloaders, "failed_urls_stat_sending_probability",
                        params.failedUrlsProbability);
        readProbability(downloaders, "all_urls_stat_sending_probability",
                        params.allUrlsProbability);
    }
    json_t* converters = json_object_get(doc, "converters");
    if (!json_is_object(converters))
        SAFFREL_LOG(3, "Stat") << "failed to parse 'root/converters'";
    else
        readFamily(converters, params.enabledCvt, params.captureFreqCvt, params.disabledReleasesCvt);
    json_t* global = json_object_get(doc, "global");
    if (!json_is_object(global))
        SAFFREL_LOG(3, "Stat") << "failed to parse global";
    else
        readInt(global, "update_time", "update_time", params.updatePeriod);
    return json_is_object(doc);
}
