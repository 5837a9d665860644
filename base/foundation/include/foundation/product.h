// The maker's product tables and the addresses of pages on its web site.
#pragma once

#include <string>

constexpr int kThisProductId = 3;

std::string getProductIdentifier(int productId);
int getProductIdByIdentifier(const std::string& identifier);
std::string getProductDisplayName(int productId);
std::string getProductCode(const int& productId);
int getProductGroup(int productId);

std::string getProductPageUrl(int productId);
std::string getGuidePageUrl(int productId);
// The page of more programs, with the language segment after the host name for
// de, fr, es, it, pt and ru.
std::string getLocalizedPageUrl(const std::string& language);
// Inserts "language/" right after the host name of url.
std::string insertLanguageSegment(const std::string& url, const std::string& language);
