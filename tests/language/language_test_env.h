// The table of the translation languages and a reader of the translation sources, on the
// shared QApplication.
#pragma once

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include "qt_app_env.h"

// Shows Qt strings as text in test failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace langtest {

using qttest::waitFor;

// A translation language: its code, the locale its file is written for, its own name.
struct SLanguage {
    const char* code;
    const char* locale;
    const char* nativeName;
};

inline const std::vector<SLanguage>& translationLanguages()
{
    static const std::vector<SLanguage> languages = {
        {"dk", "da_DK", "Dansk"},        {"de", "de_DE", "Deutsch"},
        {"gr", "el_GR", "Ελληνικά"},     {"es", "es_ES", "Español"},
        {"fr", "fr_FR", "Français"},     {"it", "it_IT", "Italiano"},
        {"hu", "hu_HU", "Magyar"},       {"nl", "nl_NL", "Nederlands"},
        {"pl", "pl_PL", "Polski"},       {"pt", "pt_PT", "Português"},
        {"br", "pt_BR", "Português (Brasil)"}, {"ru", "ru_RU", "Русский"},
        {"sk", "sk_SK", "Slovenčina"},   {"si", "sl_SI", "Slovenščina"},
        {"fi", "fi_FI", "Suomi"},        {"sv", "sv_SE", "Svenska"},
        {"vn", "vi_VN", "Tiếng Việt"},   {"tr", "tr_TR", "Türkçe"},
        {"th", "th_TH", "ไทย"},           {"ja", "ja_JP", "日本語"},
        {"cn", "zh_CN", "简体中文"},      {"tw", "zh_TW", "繁體中文"}};
    return languages;
}

struct STsMessage {
    QString context;
    QString source;
    QString translation;  // a plural message: its forms, one after the other
    QString type; // "", "unfinished", "obsolete" or "vanished"
    QStringList forms;    // a plural message's forms, in the language's order
};

struct STsFile {
    bool read = false;
    QString language;
    QString sourceLanguage;
    std::vector<STsMessage> messages;
};

inline QString tsPath(const char* code)
{
    return QStringLiteral(SAFFREL_TRANSLATIONS_DIR "/brenlo_%1.ts").arg(QLatin1String(code));
}

inline STsFile readTsFile(const QString& path)
{
    STsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString context;
    STsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
            ts.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = STsMessage();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message is read form by form.
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            message.translation = message.forms.isEmpty() ? text : message.forms.join(QString());
            ts.messages.push_back(message);
        }
    }
    ts.read = !xml.hasError();
    return ts;
}

} // namespace langtest
