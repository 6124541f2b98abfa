#pragma once

#include <cstdint>

#include "Src/IRWSDKFuncBase.h"

namespace RWSdk {

// Facade of function module 20: power-and-environment channels. Control and
// state go through the server manager to the PES module, data to the CMS
// module, pictures to the FTP module.
class IRWSDKPowerEnergy : public IRWSDKFuncBase {
public:
    virtual int ControlChannel(const char* text1, const char* text2, int value1, int value2) = 0;
    virtual int GetChannelStatus(const char* text1, const char* text2, int value) = 0;
    virtual int QueryPicture(int value, const char* name, const char* path1, const char* path2) = 0;
    virtual int QueryDataCount(const char* deviceCode, int channelSeq, int64_t beginDate, int64_t endDate,
                               int type) = 0;
    virtual int QueryData(const char* deviceCode, int channelSeq, int64_t beginDate, int64_t endDate,
                          int count, int startIndex, int type) = 0;
};

}  // namespace RWSdk
