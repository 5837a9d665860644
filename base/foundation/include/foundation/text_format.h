// Text templates with {KEY} placeholders, printf-style formatting and the version texts.
#pragma once

#include <map>
#include <string>

std::string makeTemplateKey(const std::string& key);

// Appends the rendered template to out; returns how many placeholders had no value.
// A placeholder without a value removes out's text from its last "&", so that
// "&name={KEY}" vanishes from a query string when KEY is unknown or empty.
int renderTemplate(const std::map<std::string, std::string>& values, const std::string& templ,
                   std::string& out);

std::string formatString(size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// "4.1.50" or "4.1.50.628".
std::string getAppVersionString(bool shortForm);
std::string getProgramVersion();
