#include "wbl/base/DBaseLib.h"

#include <mutex>

#include "wbl/log/DPrintLog.h"

namespace wbl {

int DBaseLib::Init(void*)
{
    static std::once_flag once;
    // The logger exists before the first thread that could log starts.
    std::call_once(once, [] { DPrintLog::instance(); });
    return 0;
}

}  // namespace wbl
