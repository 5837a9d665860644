// The program's two settings files: its own and the one shared with the maker's other
// programs. A file that could not be read at start is never replaced by defaults.
#pragma once

#include "foundation/config_file.h"

class CSettingsFiles {
public:
    ConfigFile app;
    ConfigFile common;
    bool appUnreadable = false;
    bool commonUnreadable = false;

    // Loads a file; unreadable says whether it could be read.
    static void load(ConfigFile& config, bool& unreadable);
    // Writes a file unless it was unreadable at start; false (and logged) when nothing was
    // written.
    static bool save(const ConfigFile& config, bool unreadable);
};
