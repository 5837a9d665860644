// The statistics parameters' life in "common.cfg": whether a fetch is due, the fetch and
// its parsing (run on a worker), storing, the sending decision and the client identifier.
#pragma once

#include <atomic>
#include <string>

#include "foundation/config_file.h"
#include "online/stat_params.h"

class StatSender;

class StatManager {
public:
    // "common.cfg" in the per-user data folder.
    static std::string commonConfigPath();

    // Loads "common.cfg" into the manager's configuration and tells whether a fetch is
    // due: no stored date or period, period 0, or more than period days since the date.
    bool isUpdateTimeDue();

    // The code every failed fetch reports.
    static constexpr int kFetchFailed = 103000;
    // GET of toolsBase + "stat.json" into text, bounded by the statistics limits; 0 or
    // kFetchFailed.
    static int downloadStatParams(const std::string& toolsBase, std::string& text,
                                  const std::atomic<bool>* cancel = nullptr);
    // Fetches and parses; 0 only when the answer was a JSON object, else kFetchFailed.
    static int GetStatParams(const std::string& toolsBase, StatParams& params,
                             const std::atomic<bool>* cancel = nullptr);
    // Loads config from its file, stores the record over it and saves the file, so every
    // other key survives.
    static void saveStatParams(const StatParams& params, ConfigFile& config);
    // Whether analytics hits go out during this run.
    static bool decideSending(int productId, const std::string& version, ConfigFile& config);

    // "ClientGuid" of config; when absent or empty a fresh identifier is made, stored and
    // saved.
    static std::string getOrCreateClientGuid(ConfigFile& config);
    static std::string getClientGuid(StatSender& sender);

    ConfigFile& config() { return m_config; }

private:
    ConfigFile m_config;
};
