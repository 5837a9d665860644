/*
 * Joins the enabled parts of an output file name with one separator, in a fixed order: prefix,
 * number, title, today's date in the download format, upload date, author, resolution and postfix.
 * The joined text then goes through sanitizeFileName. The prefix starts the name as it is, so
 * every later part gets a separator in front of it.
 */
#include "options/out_file_name.h"

#include <cstdio>

#include <QDate>
#include <QString>

#include "foundation/file_names.h"

namespace {

void appendPart(std::string& name, const std::string& separator, const std::string& part)
{
    // The separator goes only between parts, so a name never starts with one.
    if (!name.empty())
        name += separator;
    name += part;
}

std::string numberText(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    std::string out = text;
    // Pads to at least three digits: 7 gives "007", 42 gives "042", and 1234 stays as it is.
    while (out.size() <= 2)
        out.insert(out.begin(), '0');
    return out;
}

} // namespace

std::string makeOutFileName(const std::string& separator, const std::string& downloadDateFormat,
                            const std::string& uploadDate, const std::string& prefix,
                            const std::string& postfix, int number, const std::string& title,
                            bool titleOn, const std::string& author,
                            const std::string& resolution)
{
    std::string name = prefix;
    if (number > 0)
        appendPart(name, separator, numberText(number));
    // An empty title still brings its separator: the title was asked for.
    if (titleOn)
        appendPart(name, separator, title);

    const std::string today = QDate::currentDate()
                                  .toString(QString::fromUtf8(downloadDateFormat.c_str()))
                                  .toUtf8()
                                  .toStdString();
    for (const std::string* part : {&today, &uploadDate, &author, &resolution, &postfix}) {
        if (!part->empty())
            appendPart(name, separator, *part);
    }
    // When every part came out empty, the bare title is used, even when titleOn was false.
    if (name.empty())
        name = title;
    return sanitizeFileName(name);
}
