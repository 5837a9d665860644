// The process-wide download options that every helper reads (connection counts), set from
// the main window through CDownloadHelper::setOption, which also takes the name length limit.
#pragma once

#include <string>

namespace dloptions {

enum class Key { NumberOfConnections, ConnectionsS, ConnectionsNS, ConnectionsA };

std::string get(Key key);
bool set(const std::string& key, const std::string& value);

} // namespace dloptions
