// Feeds the custom-body readers of the alarm-server and server-list answers
// with arbitrary bytes. The first byte picks the reader; the rest is the
// body, followed by a zero byte as the receive buffers keep it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLGetServerInfo.h"
#include "cfl/client/CFLQueryAlarm.h"
#include "cfl/client/CFLReportAlarm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    int32_t length = static_cast<int32_t>(body.size());
    switch (data[0] % 4) {
        case 0: {
            CFLReportAlarmRequest report;
            report.ParseBody(body.c_str(), length);
            if (report.GetDataLength() > length || report.GetPicDataLength() > length)
                __builtin_trap();
            break;
        }
        case 1: {
            CFLQueryAlarmResponse query;
            query.ParseBody(body.c_str(), length);
            if (query.GetData() &&
                (query.GetData() < body.c_str() || query.GetData() + query.GetSize() > body.c_str() + length))
                __builtin_trap();
            break;
        }
        case 2: {
            CFLCUGetServerListResponse list;
            list.DecodeServerList(body.c_str(), length, 4);
            break;
        }
        default: {
            // A whole answer: head and body.
            CFLGetServerInfoResponse info;
            info.Decode(body.c_str(), length);
            break;
        }
    }
    return 0;
}
