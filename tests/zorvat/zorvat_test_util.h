// Helpers shared by the preset library's tests: temporary collection files, the log
// written during a test, and typed reads of dictionary values.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tier0/dictionary.h"
#include "tier0/logger.h"
#include "tier0/object.h"
#include "zorvat/zorvat.h"

namespace ztest {

// A folder under the test's TMPDIR, made once per process.
inline std::string tempFolder()
{
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/zorvat-XXXXXX";
        char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

inline std::string writeFile(const std::string& name, const std::string& content)
{
    const std::string path = tempFolder() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

inline std::string collectionXml(const std::string& body, const std::string& rootAttrs = "")
{
    return "<?xml version=\"1.0\"?>\n<PresetCollection" + rootAttrs + ">" + body + "</PresetCollection>\n";
}

// What the process logger writes from construction on.
class CLogTail {
public:
    CLogTail()
    {
        createLogger(&m_logger);
        m_logger->flush();
        m_path = logPath();
        std::ifstream in(m_path, std::ios::binary | std::ios::ate);
        m_start = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    }

    std::string text() const
    {
        m_logger->flush();
        std::ifstream in(m_path, std::ios::binary);
        if (!in)
            return {};
        in.seekg(m_start);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

private:
    std::string logPath() const
    {
        std::string buf(4096, '\0');
        const size_t need = m_logger->getLogFilePath(buf.data(), buf.size());
        buf.resize(need ? need - 1 : 0);
        return buf;
    }

    Tier0::TSmartPtr<Tier0::ILogger> m_logger;
    std::string m_path;
    std::streamoff m_start = 0;
};

struct SValue {
    int32_t type = 0;
    std::vector<unsigned char> bytes;

    std::vector<int32_t> ints() const
    {
        std::vector<int32_t> out(bytes.size() / 4);
        if (!out.empty())
            memcpy(out.data(), bytes.data(), out.size() * 4);
        return out;
    }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

inline std::optional<SValue> readValue(Tier0::IDictionary* dict, const char* key)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    if (!dict || dict->get(key, &value) != 0 || !value)
        return std::nullopt;
    SValue out;
    Tier0::TDictValueInfo info{};
    value->info(&info);
    out.type = info.type;
    size_t size = 0;
    value->read(nullptr, &size);
    out.bytes.resize(size);
    if (size && value->read(out.bytes.data(), &size) != 0)
        return std::nullopt;
    return out;
}

// The keys of a dictionary in their order.
inline std::vector<std::string> keys(Tier0::IDictionary* dict)
{
    std::vector<std::string> out;
    Tier0::TSmartPtr<Tier0::IDictionaryValue> entry;
    dict->first(&entry);
    while (entry) {
        Tier0::TDictValueInfo info{};
        entry->info(&info);
        out.emplace_back(info.key);
        Tier0::TSmartPtr<Tier0::IDictionaryValue> next;
        entry->next(&next);
        entry = std::move(next);
    }
    return out;
}

enum class EDict { Container, Audio, Video };

inline Tier0::TSmartPtr<Tier0::IDictionary> dictOf(Zorvat::IPreset* preset, EDict which)
{
    Tier0::TSmartPtr<Tier0::IDictionary> dict;
    switch (which) {
    case EDict::Container:
        preset->getContDict(&dict);
        break;
    case EDict::Audio:
        preset->getADict(&dict);
        break;
    case EDict::Video:
        preset->getVDict(&dict);
        break;
    }
    return dict;
}

// The library never gives back the count an object starts with. These give back every
// count that is left, so that a test ends with its objects deleted and a leak checker can
// still see real leaks. Nothing else may hold the objects any more.
inline void dispose(Tier0::IObject* object)
{
    // release answers the count before it; 0 means this call deleted the object.
    while (object->release() > 0) {
    }
}

inline void disposeCollection(Zorvat::IPresetCollection* collection)
{
    for (unsigned long i = 0; i < collection->count(); ++i) {
        Zorvat::IPreset* preset = nullptr;
        if (collection->get(i, &preset) != 0)
            continue;
        // Down to 0, so that the collection's own release deletes it.
        while (preset->release() > 1) {
        }
    }
    dispose(collection);
}

// A collection loaded for one test and disposed at its end.
class CLoaded {
public:
    explicit CLoaded(const std::string& path) { m_rc = loadPresetCollection(path.c_str(), &m_collection); }
    ~CLoaded()
    {
        if (m_collection)
            disposeCollection(m_collection);
    }
    CLoaded(const CLoaded&) = delete;
    CLoaded& operator=(const CLoaded&) = delete;

    int rc() const { return m_rc; }
    Zorvat::IPresetCollection* operator->() const { return m_collection; }
    Zorvat::IPresetCollection* get() const { return m_collection; }

    // The preset at index with a reference for the caller, or empty.
    Tier0::TSmartPtr<Zorvat::IPreset> preset(unsigned long index) const
    {
        Tier0::TSmartPtr<Zorvat::IPreset> out;
        if (m_collection)
            m_collection->get(index, &out);
        return out;
    }

private:
    Zorvat::IPresetCollection* m_collection = nullptr;
    int m_rc = -1;
};

} // namespace ztest
