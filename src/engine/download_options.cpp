/*
 * Keeps one table of download option texts for the whole process, created on first use and guarded
 * by its mutex. set maps the setting names the main window passes to keys and stores each value as
 * given, while get returns the stored text. The per-kind connection counts start empty, and
 * downloadVideo keeps the thread count already set when its count is empty.
 */
#include "download_options.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/download_helper.h"

namespace dloptions {
namespace {

struct Options {
    std::mutex lock;
    int lengthLimit = 0; // kept as given; naming reads the user's setting itself
    // All four keys are filled here, so get's operator[] never has to insert a missing entry.
    std::map<Key, std::string> texts{{Key::NumberOfConnections, "10"},
                                     {Key::ConnectionsS, ""},
                                     {Key::ConnectionsNS, ""},
                                     {Key::ConnectionsA, ""}};
};

Options& options()
{
    static Options instance;
    return instance;
}

} // namespace

std::string get(Key key)
{
    Options& o = options();
    std::lock_guard<std::mutex> guard(o.lock);
    return o.texts[key];
}

bool set(const std::string& key, const std::string& value)
{
    static const std::map<std::string, Key> kKeys = {
        {"NumberOfConnections", Key::NumberOfConnections},
        {"OptionOptNumOfConS", Key::ConnectionsS},
        {"OptionOptNumOfConNS", Key::ConnectionsNS},
        {"OptionOptNumOfConA", Key::ConnectionsA}};
    Options& o = options();
    std::lock_guard<std::mutex> guard(o.lock);
    // Tested before the key table. atoi turns non-numeric text into 0, and the call still reports
    // success.
    if (key == "OutFileNameLengthLimit") {
        o.lengthLimit = std::atoi(value.c_str());
        return true;
    }
    const auto it = kKeys.find(key);
    if (it == kKeys.end())
        return false;
    o.texts[it->second] = value;
    return true;
}

} // namespace dloptions

void CDownloadHelper::setOption(const std::string& key, const std::string& value)
{
    dloptions::set(key, value);
}
