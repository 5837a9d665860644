// A settings file held in memory: key=value lines, one per entry, in key order.
//
// Missing keys are created with the caller's default on their first read, so defaults
// live in the code and reach the file on the next save. The map is guarded by a lock:
// the download workers read and write keys while the GUI thread uses it.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

enum : int {
    kCfgOk = 0,
    kCfgWriteFailed = 101,
    kCfgFileMissing = 100002,
    kCfgCannotOpen = 100004,
};

class ConfigFile {
public:
    using Map = std::map<std::string, std::string>;

    ConfigFile() = default;
    ConfigFile(const ConfigFile& other);
    ConfigFile& operator=(const ConfigFile& other);

    std::string getString(const std::string& key, const std::string& def);
    void setString(const std::string& key, const std::string& value);
    bool getBool(const std::string& key, bool def);
    void setBool(const std::string& key, bool value);
    int getInt(const std::string& key, int def);
    void setInt(const std::string& key, int value);
    int64_t getInt64(const std::string& key, int64_t def);
    void setInt64(const std::string& key, int64_t value);
    double getDouble(const std::string& key, double def);
    void setDouble(const std::string& key, double value);

    // Whether the key is present (whatever its value), without inserting it.
    bool contains(const std::string& key) const;
    Map snapshot() const;

    void setPath(const std::string& path);
    std::string path() const;
    // The file content as the last load read it.
    std::string text() const;

    int load();
    // Writes the map to a temporary file beside the target, then renames it into place.
    int save() const;
    // Adds the lines of text to cfg's map; always 0.
    static int parse(const std::string& text, ConfigFile& cfg);
    // The file form of the map: "key=value\n" per non-empty value, in key order.
    std::string serialise() const;

private:
    mutable std::recursive_mutex m_lock;
    Map m_values;
    std::string m_path;
    std::string m_text;
};

bool isCfgTextChanged(const ConfigFile& cfg);

// Replaces the file at path with text, atomically; 0 or 101. The whole string is written,
// whatever bytes it holds.
int writeStringToFile(const std::string& path, const std::string& text);
int writeStringToFile(const std::string& path, const char* text);
