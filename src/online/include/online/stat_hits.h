// The analytics hits whose text the main window computes: the preset in use and the run
// counters sent at close.
#pragma once

#include <string>
#include <vector>

// "category|<category>|name|<short name>" with every space made "-"; the short name is
// the preset's name cut before its first "-", trailing spaces removed.
std::string presetStatLabel(const std::string& category, const std::string& name);
// The action of the preset hit: "&ea=Preset&el=" + the escaped label.
std::string presetStatAction(const std::string& label);

// The actions of the run-counter hits, in sending order (each is sent with mode 1 and
// category "MainWindow"): single and playlist links added, and the numbers of entries of
// the parsed playlists. Empty when no link was added.
std::vector<std::string> downloadCountActions(int single, int playlists,
                                              const std::vector<int>& entries);
