// The engine objects one window drives: the downloading helper, the two detecting helpers
// and the playlist parser. They are made on first use on the GUI thread and read by the
// download optimisation's idle test on its worker; one lock covers all four.
#pragma once

#include <mutex>
#include <vector>

class CDownloadHelper;
class CPlaylistParser;
class ConfigFile;
class QObject;

class CEngineHelpers {
public:
    explicit CEngineHelpers(ConfigFile* config);
    ~CEngineHelpers();
    CEngineHelpers(const CEngineHelpers&) = delete;
    CEngineHelpers& operator=(const CEngineHelpers&) = delete;

    // Each returns its object, made at the first call; made tells the caller that this call
    // made it, so that the caller wires it once.
    CDownloadHelper* downloadHelper(bool& made);
    CDownloadHelper* playlistDetectHelper(bool& made);
    CDownloadHelper* pasteDetectHelper(bool& made);
    CPlaylistParser* playlistParser(bool& made);

    bool exist() const;
    // True when none of the four that exist has work.
    bool isIdle() const;
    // Stops the helpers' downloads, then (stopParser) the parser; makes none of them.
    void stopHelpers();
    void stopParser();
    // The four that exist, as senders of their reports.
    std::vector<QObject*> senders() const;
    // Deletes all four.
    void destroy();

private:
    ConfigFile* m_config;
    // What the downloading helper divides the progress it reports by.
    int m_progressDivisor = 1;
    mutable std::mutex m_lock;
    CDownloadHelper* m_playlistDetectHelper = nullptr;
    CDownloadHelper* m_pasteDetectHelper = nullptr;
    CDownloadHelper* m_downloadHelper = nullptr;
    CPlaylistParser* m_playlistParser = nullptr;
};
