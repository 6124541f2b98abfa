#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// One power controller.
struct PowerControlerRecord {
    int32_t nChnNo = 0;
    int32_t nElecPort = 0;
    int32_t nElecNo = 0;
    char szDevId[256] = {};
    char szElecIP[256] = {};
};

// The list of power controllers; the client neither sends nor handles it.
class CFLGetPowerControlerInfoRequest : public CFLHeadOnlyRequest<2126> {
public:
    static constexpr uint32_t kOperation = 2126;
    static constexpr const char* kName = "GetPowerControlerInfo";
};

// The answer's built body is the one pair "data" holding a
// "PowerControlerInfo" document.
class CFLGetPowerControlerInfoResponse
    : public CFLHeadOnlyResponse<CFLGetPowerControlerInfoRequest::kOperation, CFL_BODY_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text; the whole text is one pair.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 1, Length::Stated);
    }

    static void ToXml(const std::vector<PowerControlerRecord>& records, std::string& text);
    // Empties records, then reads every "Unit"; nothing for a null text.
    static void FromXml(const char* text, std::vector<PowerControlerRecord>& records);

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLGetPowerControlerInfoDescriptor;
