/*
 * Keeps a settings file that could not be opened at start from being written: load sets the
 * caller's flag, and save refuses while it is set.
 */
#include "mainwindow/settings_files.h"

#include "foundation/log.h"

void CSettingsFiles::load(ConfigFile& config, bool& unreadable)
{
    const int rc = config.load();
    // Only an open failure sets the flag; other load errors still allow saving.
    unreadable = rc == kCfgCannotOpen;
    if (unreadable)
        SAFFREL_LOG(3, "MainForm") << "cannot read " << config.path()
                                   << "; it will not be overwritten in this run";
}

bool CSettingsFiles::save(const ConfigFile& config, bool unreadable)
{
    if (unreadable) {
        SAFFREL_LOG(3, "MainForm") << "not saving " << config.path()
                                   << ": it could not be read at start";
        return false;
    }
    const int rc = config.save();
    if (rc != kCfgOk)
        SAFFREL_LOG(3, "MainForm") << "save | " << config.path() << " | " << rc;
    return rc == kCfgOk;
}
