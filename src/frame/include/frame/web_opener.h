// The one way the program opens a web page in the desktop's browser: only http(s)
// addresses that are no placeholders go out; anything else is logged and not opened.
#pragma once

#include <QString>

// True when the address was handed to the desktop's opener.
bool openWebAddress(const QString& address);
