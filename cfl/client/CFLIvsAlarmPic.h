#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLNoBodyResponse.h"
#include "cfl/CFLOperationTable.h"

// "cuIVSAlarmPic": a text head "item:id:number:number", "#" and the
// picture bytes.
class CFLIvsAlarmPicRequest : public CFLFramedRequest {
public:
    static constexpr uint32_t kOperation = 151;
    static constexpr const char* kName = "cuIVSAlarmPic";

    CFLIvsAlarmPicRequest() : CFLFramedRequest(kOperation) {}

    // 0 when read (also without "#": nothing is set); -1 without body or
    // with a negative length.
    int32_t ParseBody(const char* body, int32_t length);

    const char* GetPicture() const { return m_picture.empty() ? nullptr : m_picture.data(); }
    int32_t GetPictureLength() const { return static_cast<int32_t>(m_picture.size()); }

    char m_szId[64] = {};
    int32_t m_nHeadNumber1 = 0;
    int32_t m_nHeadNumber2 = 0;

private:
    std::vector<char> m_picture;
};

class CFLIvsAlarmPicResponse : public CFLNoBodyResponse {
public:
    CFLIvsAlarmPicResponse() : CFLNoBodyResponse(CFLIvsAlarmPicRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLIvsAlarmPicDescriptor;
