// The statistics of one window without widgets: the two analytics senders and their
// start-up refreshes, the switches drawn from the stored probabilities, the URL events,
// the closing hit sent once and the first-show hit sent once per process. Every request
// runs on a worker of its sender; nothing here waits for one.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <QObject>

class ConfigFile;
class CUrlEventSender;
class StatSender;

class CStatController : public QObject {
    Q_OBJECT

public:
    // The program settings give the addresses; "common.cfg" holds the parameters and the
    // switches, and is saved by whoever receives commonConfigChanged.
    CStatController(int productId, ConfigFile& appConfig, ConfigFile& commonConfig,
                    QObject* parent = nullptr);
    // close().
    ~CStatController() override;

    // Fills the hits' and events' parameters and opens the URL events.
    void open();
    // Makes both senders and starts their refreshes; the probability is the one stored
    // before them. started follows once both refreshes have ended.
    void startSenders(double oldAllUrlsProbability);
    StatSender* sender() const { return m_sender; }
    StatSender* firstStartSender() const { return m_firstStartSender; }
    std::map<std::string, std::string>& config() { return m_config; }
    const std::map<std::string, std::string>& config() const { return m_config; }

    // Queues one URL event on its worker and returns at once.
    void postUrlEvent(std::string event);
    // The events of a failed link and of a pasted link, when their switches are on.
    void postParsingError(const std::string& url, const std::string& detail);
    void postPastedUrl(const std::string& url, int64_t duration);

    // The closing hit goes once per window.
    bool closeHitSent() const { return m_closeHitSent; }
    void markCloseHitSent() { m_closeHitSent = true; }
    // True for the first caller of the process: "&ea=show" goes once, whichever window is
    // shown first.
    static bool takeFirstShowHit();
    static void resetFirstShowHit();

    // The URL events and the senders end; their workers give queued requests at most
    // about 2 s each.
    void close();

signals:
    // "common.cfg" changed and should be saved.
    void commonConfigChanged();
    // Both refreshes ended and the switches are drawn.
    void started();

private:
    void finishStartup(double oldAllUrlsProbability);
    void drawSwitches(double oldAllUrlsProbability);

    int m_productId;
    ConfigFile& m_appConfig;
    ConfigFile& m_commonConfig;
    std::map<std::string, std::string> m_config;
    StatSender* m_sender = nullptr;
    StatSender* m_firstStartSender = nullptr;
    std::unique_ptr<CUrlEventSender> m_urlEvents;
    bool m_failedUrlEvents = false;
    bool m_closeHitSent = false;
};
