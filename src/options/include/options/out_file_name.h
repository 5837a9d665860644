// The output file name of a download, composed from the naming options. The engine names
// every downloaded file with it and the options window shows a sample made the same way.
#pragma once

#include <string>

// Joins, in this order, the parts that are present: prefix, number (at least three digits,
// only when above 0), title (when titleOn), today's date in downloadDateFormat, uploadDate,
// author, resolution and postfix, with the separator between two of them. A name with
// nothing in it is the title. The result is sanitised; it carries no folder, no extension
// and no length limit.
std::string makeOutFileName(const std::string& separator, const std::string& downloadDateFormat,
                            const std::string& uploadDate, const std::string& prefix,
                            const std::string& postfix, int number, const std::string& title,
                            bool titleOn, const std::string& author,
                            const std::string& resolution);
