// The one maker of the client identifier that statistics and the main window share.
#pragma once

#include <string>

// A fresh random identifier in the form uuidgen prints: 36 characters, lower-case hex
// digits in groups of 8-4-4-4-12, no braces.
std::string makeClientGuid();
// True for a text of exactly that form (either case).
bool isWellFormedClientGuid(const std::string& text);
