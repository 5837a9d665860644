// The measurement files of the download-speed optimisation: one record per line,
// "stamp;bytes-per-second;host;link-index;", of which only the speed is read back.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "net/speed_record.h"

// The stream types that are measured apart; the numbers are the ones the main window passes.
enum EOptimizationType : int { kOptTypeS = 0, kOptTypeNS = 1, kOptTypeA = 2 };
constexpr int kOptTypeCount = 3;

// The measurement file name of a type ("optimizationdts.db" ...), empty for another number.
std::string optimizationFileName(int type);
// The settings key holding the hour of the type's last test ("OptionOptNumOfConTimeS" ...).
std::string optimizationTimeKey(int type);

// Appends the non-zero speeds of the file's records to values; a missing or unreadable
// file adds nothing.
void readSpeedValues(const std::string& path, std::vector<uint64_t>& values);

// The advised connection count for a type: the best speed recorded in maxPath divided by
// the mean single-connection speed in typePath, plus one, at most 30. 0 when either file
// has no usable values.
uint64_t evaluateSpeedFiles(const std::string& typePath, const std::string& maxPath);

// Whether a type with recordCount measurements, last tested at lastHours, is due at
// nowHours: after three days while it has fewer than five records, else after a week.
bool isTestDue(size_t recordCount, int64_t nowHours, int64_t lastHours);

// The record line and its host are the transfer layer's, which writes the same records.
using net::appendSpeedRecord;
using net::speedRecordHost;
using net::speedRecordLine;
