// File-name and text utilities for output names, temporary names and every parser.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/item.h"
#include "foundation/text_split.h"

// The longest final path component Linux file systems take, in bytes.
constexpr size_t kMaxFileNameBytes = 255;

std::string replaceFileExtension(const std::string& path, const std::string& newExtension);
std::string getExtensionByFormat(int itemType, int mediaFormat, bool withDot);
std::string sanitizeFileName(const std::string& name);
std::string getQualityName(int itag);
std::string makeTimeBasedName();

// The path itself when nothing exists there, else "base(n).ext" with the smallest free n.
// Only the last component is looked at, and it never grows past kMaxFileNameBytes.
std::string makeUniqueFileName(const std::string& path);
// The same with the caller's test of whether a name is taken.
std::string makeUniqueFileName(const std::string& path,
                               const std::function<bool(const std::string&)>& taken);

// A usable file title from a sanitised one: leading dots and blanks dropped, a fallback
// when nothing is left, and cut at a UTF-8 character boundary to leave room for
// reservedBytes (the extension and a "(n)" counter) within kMaxFileNameBytes.
std::string makeSafeFileTitle(const std::string& sanitised, size_t reservedBytes);

std::vector<std::shared_ptr<StreamDef>> collectStreams(const SItem& item);
void decodeHtmlEntities(std::string& text);
