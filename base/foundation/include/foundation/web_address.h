// Which web addresses the program may hand to the desktop's browser.
#pragma once

#include <string>

// True only for an http or https address whose host is not a placeholder under the
// reserved ".invalid" domain (which no browser should ever look up).
bool isOpenableWebAddress(const std::string& address);
