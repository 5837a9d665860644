// Every window test program reads what its windows asked for: the records are kept from
// the start of the program.
#include "mainwindow/test_records.h"

namespace {

const bool kRecordsKept = (testRecordsKept() = true);

} // namespace
