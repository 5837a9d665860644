// Statistics hit senders as the main window uses them. Nothing is posted yet: each sender
// keeps the hits it was asked to send, so that the start-up's statistics steps can be
// followed.
#pragma once

#include <string>
#include <vector>

class StatSender {
public:
    struct Hit {
        int mode;
        std::string action;
        std::string category;
    };

    StatSender(int productId, int kind, const std::string& version);

    void refreshSettings();
    void setCd4(int value);

    int productId() const { return m_productId; }
    int kind() const { return m_kind; }
    int cd4() const { return m_cd4; }
    int refreshCount() const { return m_refreshCount; }
    const std::vector<Hit>& hits() const { return m_hits; }

private:
    friend void send_stats(StatSender* sender, int mode, const std::string& action,
                           const std::string& category);

    int m_productId;
    int m_kind;
    std::string m_version;
    int m_cd4 = 0;
    int m_refreshCount = 0;
    std::vector<Hit> m_hits;
};

// mode 0 marks the start of the run, 2 its end, 1 neither.
void send_stats(StatSender* sender, int mode, const std::string& action,
                const std::string& category);
