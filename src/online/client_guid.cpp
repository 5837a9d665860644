/*
 * Makes client identifiers from Qt's random UUID without braces, and checks stored text for 36 hex
 * characters with dashes at 8, 13, 18 and 23.
 */
#include "online/client_guid.h"

#include <cctype>

#include <QUuid>

std::string makeClientGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

bool isWellFormedClientGuid(const std::string& text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}
