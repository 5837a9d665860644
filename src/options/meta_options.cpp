/*
 * Parses key=value text, dumps a native settings store as that text only on win32, and gives
 * languages their own names.
 */
#include "options/meta_options.h"

#include <QSettings>
#include <QString>
#include <QStringList>

std::string parseKeyValueText(const std::string& text, const std::string& key)
{
    std::string name;
    std::string value;
    bool inValue = false;
    // The first line whose name equals key wins. Names are compared exactly, spaces included, and
    // a line with no "=" has an empty value.
    for (const char c : text) {
        if (c == '=') {
            inValue = true;
        } else if (c == '\n') {
            if (name == key)
                return value;
            name.clear();
            value.clear();
            inValue = false;
        } else {
            (inValue ? value : name) += c;
        }
    }
    return std::string();
}

std::string getSettingsAsText(const std::string& storeName, const std::string& metaText)
{
    // The platform is read from metaText with the same parser, so it must sit on a line ending in
    // "\n".
    if (parseKeyValueText(metaText, "platform") != "win32")
        return std::string();
    QSettings store(QString::fromStdString(storeName), QSettings::NativeFormat);
    std::string out;
    // Each key becomes one line ending in "\n", so parseKeyValueText can read every line of the
    // output back.
    for (const QString& key : store.allKeys())
        out += key.toStdString() + "=" + store.value(key).toString().toStdString() + "\n";
    return out;
}

std::string getSettingsTextForSource(const std::string& sourceKind, const std::string& metaText)
{
    if (sourceKind != "registr")
        return std::string();
    return getSettingsAsText("registr", metaText);
}

std::wstring getNativeLanguageName(std::wstring code)
{
    static const struct {
        const wchar_t* code;
        const wchar_t* name;
    } kNames[] = {
        {L"da", L"Dansk"},      {L"de", L"Deutsch"},   {L"gr", L"Ελληνικά"},
        {L"es", L"Español"},    {L"fr", L"Français"},  {L"it", L"Italiano"},
        {L"hu", L"Magyar"},     {L"nl", L"Nederlands"}, {L"pl", L"Polski"},
        {L"pt", L"Português"},  {L"br", L"Português (Brasi)"}, {L"ru", L"Русский"},
        {L"sk", L"Slovenčina"}, {L"si", L"Slovenščina"}, {L"fi", L"Suomi"},
        {L"sv", L"Svenska"},    {L"vn", L"Tiếng Việt"}, {L"tr", L"Türkçe"},
        {L"ja", L"日本語"},     {L"cn", L"中文 (简体)"}, {L"tw", L"中文 (香港)"}};
    // A linear search with an exact, case-sensitive match: "DE" is not found and comes back as it
    // is.
    for (const auto& row : kNames)
        if (code == row.code)
            return row.name;
    return code;
}
