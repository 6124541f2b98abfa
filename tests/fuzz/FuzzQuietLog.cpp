// Linked into every fuzz target. A run feeds millions of bad inputs and the
// logger's line for each filled the disk (a gigabyte in minutes) and slowed
// the run to the speed of the writes; the fuzzer reports what matters itself.
#include "wbl/log/DPrintLog.h"

namespace {

const bool kQuiet = (wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_ERROR + 1), true);

}  // namespace
