/*
 * Fetches, checks and stores the statistics parameters, and decides whether this run sends
 * statistics. isUpdateTimeDue reads the stored day and period from common.cfg. GetStatParams
 * downloads "stat.json" from the tools base and parses it, and saveStatParams writes the result
 * back beside the file's other keys. decideSending reads the product family's switches, and
 * getOrCreateClientGuid keeps one client id in the config.
 */
#include "online/stat_manager.h"

#include <cstdlib>
#include <vector>

#include "foundation/data_buff.h"
#include "foundation/folders.h"
#include "foundation/log.h"
#include "net/dlutil.h"
#include "online/client_guid.h"
#include "online/stat_config.h"
#include "online/stat_env.h"
#include "online/stat_sender.h"

std::string StatManager::commonConfigPath()
{
    return joinPath(getAppFolder(kFolderUserData, -1), "common.cfg");
}

bool StatManager::isUpdateTimeDue()
{
    // m_config is pointed at common.cfg and reloaded on each call, so values saved since the last
    // call are seen.
    m_config.setPath(commonConfigPath());
    m_config.load();
    if (!m_config.contains("CurStatUpdateTime") || !m_config.contains("StatSettingUpdatePeriod"))
        return true;
    const int period = std::atoi(readSetting(m_config, "StatSettingUpdatePeriod").c_str());
    const int last = std::atoi(readSetting(m_config, "CurStatUpdateTime").c_str());
    // A missing key, a period of 0, or a text that atoi reads as 0 makes the refresh due.
    if (period == 0)
        return true;
    // Due only when more than period days have passed: with last 8993 and period 7, it is due on
    // day 9001 but not on day 9000.
    return static_cast<int64_t>(statDayNumber(online::statNow())) - last > period;
}

int StatManager::downloadStatParams(const std::string& toolsBase, std::string& text,
                                    const std::atomic<bool>* cancel)
{
    // toolsBase is expected to end in '/', as ServiceAddresses makes it.
    const std::string address = toolsBase + "stat.json";
    sys::DataBuff buffer;
    std::vector<char> headers;
    const int r = dlutil_downloadToMemory(address, &buffer, headers, std::string(),
                                          online::statRequestLimits(cancel));
    if (r != 0) {
        // noteRefusal reports a placeholder host once; any other error is logged here.
        if (!online::noteRefusal("Statistics parameters", r, address))
            SAFFREL_LOG(3, "StatMgr") << "downloadStatParams dlutil_downloadToMemory returned "
                                      << static_cast<unsigned>(r) << " for " << address;
        return kFetchFailed;
    }
    text = buffer.toString();
    return 0;
}

int StatManager::GetStatParams(const std::string& toolsBase, StatParams& params,
                               const std::atomic<bool>* cancel)
{
    std::string text;
    int r = downloadStatParams(toolsBase, text, cancel);
    if (r == 0 && !StatParamsParser::parse(params, text)) {
        // A login page or any other non-JSON answer must not replace the stored values.
        SAFFREL_LOG(3, "StatMgr") << "GetStatParams | the answer is not a JSON object";
        r = kFetchFailed;
    }
    if (r != 0)
        SAFFREL_LOG(3, "StatMgr") << "GetStatParams | downloadStatParams return res =" << r;
    return r;
}

namespace {

// A file that exists but cannot be read is never replaced: every other key would be lost.
bool unreadable(const std::string& path)
{
    ConfigFile probe;
    probe.setPath(path);
    if (probe.load() != kCfgCannotOpen)
        return false;
    SAFFREL_LOG(3, "StatMgr") << "cannot read " << path << "; it is left as it is";
    return true;
}

} // namespace

void StatManager::saveStatParams(const StatParams& p, ConfigFile& config)
{
    // Loading first keeps the file's other keys, since save writes the whole config; when the file
    // cannot be opened, nothing is written.
    if (config.load() == kCfgCannotOpen) {
        SAFFREL_LOG(3, "StatMgr") << "saveStatParams | cannot read " << config.path();
        return;
    }
    config.setInt("CurStatUpdateTime", p.updateTime);
    config.setBool("StatEnabled_yd", p.enabledYd);
    config.setInt("StatCaptureFreq_yd", p.captureFreqYd);
    config.setString("StatDisabledReleases_yd", p.disabledReleasesYd);
    config.setDouble("StatFailedUrlsProbability", p.failedUrlsProbability);
    config.setDouble("StatAllUrlsProbability", p.allUrlsProbability);
    config.setBool("StatEnabled_cvt", p.enabledCvt);
    config.setInt("StatCaptureFreq_cvt", p.captureFreqCvt);
    config.setString("StatDisabledReleases_cvt", p.disabledReleasesCvt);
    config.setInt("StatSettingUpdatePeriod", p.updatePeriod);
    if (const int r = config.save())
        SAFFREL_LOG(3, "StatMgr") << "saveStatParams | cannot save " << config.path() << " | " << r;
}

bool StatManager::decideSending(int productId, const std::string& version, ConfigFile& config)
{
    // These product ids use the "_cvt" keys, and every other id uses the "_yd" keys.
    const bool converter = productId == 2 || productId == 15 || productId == 33 || productId == 39;
    const std::string suffix = converter ? "_cvt" : "_yd";
    if (readSetting(config, "StatEnabled" + suffix) != "1")
        return false;
    if (config.contains("StatDisabledReleases" + suffix) &&
        readSetting(config, "StatDisabledReleases" + suffix).find(version) != std::string::npos)
        return false;
    int n = std::atoi(readSetting(config, "StatCaptureFreq" + suffix).c_str());
    if (n <= 0)
        n = 1;
    // With a frequency of 4, about one run in four sends; a value of 0, a negative value or an
    // unparsed value becomes 1, which always sends.
    return online::statRandom() % n == 0;
}

std::string StatManager::getOrCreateClientGuid(ConfigFile& config)
{
    const std::string stored = readSetting(config, "ClientGuid");
    if (!stored.empty())
        return stored;
    const std::string id = makeClientGuid();
    config.setString("ClientGuid", id);
    // The new id is still returned when the file cannot be read, but it is then kept only in
    // memory.
    if (unreadable(config.path()))
        return id;
    if (const int r = config.save())
        SAFFREL_LOG(3, "StatMgr") << "getOrCreateClientGuid | cannot save " << config.path()
                                  << " | " << r;
    return id;
}

std::string StatManager::getClientGuid(StatSender& sender)
{
    return getOrCreateClientGuid(sender.config());
}
