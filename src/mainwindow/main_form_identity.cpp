// Who the user is to the online services: the country and the client id.
#include "mainwindow/main_form.h"

#include "foundation/log.h"
#include "mainwindow/country_lookup.h"
#include "online/client_guid.h"
#include "online/stat_controller.h"

std::string MainForm::get_user_location()
{
    const std::string location = m_settings.common.getString("Location", "");
    if (!location.empty())
        return location;
    startCountryLookup();
    // The answer comes later (onCountryLookupFinished); this run goes on without it.
    return std::string();
}

void MainForm::startCountryLookup()
{
    if (m_countryLookup)
        return;
    // Read without inserting: the address stays out of the file unless the user put it in.
    const std::string service = m_settings.app.contains("LocationServiceUrl")
                                    ? m_settings.app.getString("LocationServiceUrl", "")
                                    : std::string(kLocationServiceUrl);
    if (service.empty())
        return;
    m_countryLookup = new CCountryLookup();
    connect(m_countryLookup, &CCountryLookup::finished, this, &MainForm::onCountryLookupFinished);
    m_countryLookup->start(service);
}

void MainForm::onCountryLookupFinished(int code, const QString& country)
{
    if (code != 0 || country.isEmpty())
        return;
    const std::string value = country.toStdString();
    m_settings.common.setString("Location", value);
    saveCommonConfig();
    auto& config = m_stats->config();
    const auto it = config.find("COUNTRY_ID");
    if (it == config.end() || it->second.empty())
        config["COUNTRY_ID"] = value;
}

std::string MainForm::getClientGuid()
{
    // Cached for the window's life (one window per process).
    std::string& cached = m_clientGuid;
    if (!cached.empty())
        return cached;
    if (m_settings.common.contains("ClientGuid"))
        cached = m_settings.common.getString("ClientGuid", "");
    if (cached.empty()) {
        // Only a fresh identifier is ever stored, never the text of a failure.
        cached = makeClientGuid();
        m_settings.common.setString("ClientGuid", cached);
        saveCommonConfig();
    }
    return cached;
}
