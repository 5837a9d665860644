// The process-wide download options that every helper reads (connection counts and the
// name length limit), set from the main window through CDownloadHelper::setOption.
#pragma once

#include <string>

namespace dloptions {

enum class Key { NumberOfConnections, ConnectionsS, ConnectionsNS, ConnectionsA };

std::string get(Key key);
int nameLengthLimit();
bool set(const std::string& key, const std::string& value);

} // namespace dloptions
