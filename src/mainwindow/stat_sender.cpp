/*
 * Records statistics instead of sending them: refreshes are counted, cd4 is kept, and send_stats
 * appends each hit to the sender, ignoring a null one.
 */
#include "mainwindow/stat_sender.h"

StatSender::StatSender(int productId, int kind, const std::string& version)
    : m_productId(productId), m_kind(kind), m_version(version)
{
}

void StatSender::refreshSettings()
{
    ++m_refreshCount;
}

void StatSender::setCd4(int value)
{
    m_cd4 = value;
}

void send_stats(StatSender* sender, int mode, const std::string& action,
                const std::string& category)
{
    if (sender)
        sender->m_hits.push_back({mode, action, category});
}
