// Text helpers without any other dependency, so that libzorvat can carry them alone.
#pragma once

#include <string>
#include <vector>

// Cuts text to at most maxBytes without splitting a UTF-8 character.
std::string truncateUtf8(const std::string& text, size_t maxBytes);

// The pieces of text between the delimiters, in order, empty pieces kept. An empty text
// gives no pieces; a text without the delimiter gives itself. An empty delimiter leaves
// out untouched.
void splitString(const std::string& text, const std::string& delimiter, std::vector<std::string>& out);

// Every occurrence of from replaced by to, left to right, the search going on after each
// inserted text, so that one pass decodes one level of escaping ("&amp;lt;" gives "&lt;").
// Built into a new string: a text full of matches takes linear time. An empty from leaves
// text untouched.
void replaceOccurrences(std::string& text, const std::string& from, const std::string& to);
