#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLFramedRequest.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLIscsiRecords.h"
#include "cfl/server/CFLServerForms.h"
#include "cfl/server/CFLXmlRecords.h"

// Plays back from iSCSI storage by time: an "xml" body of "other" (the
// playback) and "BLOCK" (its "List" blocks).
class CFLIscsiPlaybackByTimeRequest : public CFLFramedRequest, public CFLXmlRecordBody {
public:
    static constexpr uint32_t kOperation = 341;
    static constexpr const char* kName = "issciTimePlayback";

    CFLIscsiPlaybackByTimeRequest() : CFLFramedRequest(kOperation) {}

    // Also sets Content-Type 5, as the peers send it. 0 or -1.
    int32_t BuildBody();
    // "other" and "BLOCK" are optional; the attributes of those present are
    // not. The camera id keeps at most 31 characters, as the peers read it.
    // 0 or -1.
    int32_t ParseBody(const char* text, int32_t length);

    uint32_t m_nIdValue = 0;
    char m_szCameraId[64] = {};
    uint32_t m_nBeginTime = 0;
    uint32_t m_nEndTime = 0;
    uint16_t m_nStreamType = 0;
    char m_szDiskId[128] = {};
    uint32_t m_nSize = 0;
    std::vector<IscsiBlockEntry> m_list;
};

// Looked up as "token", "url", "prot", "session", all required.
class CFLIscsiPlaybackByTimeResponse
    : public CFLServerXmlResponse<CFLIscsiPlaybackByTimeResponse, CFLIscsiPlaybackByTimeRequest::kOperation> {
public:
    uint32_t m_nSessionValue = 0;
    uint8_t m_nProt = 0;
    char m_szUrl[1024] = {};
    uint32_t m_nToken = 0;
    static const CFLXmlForm kForm;
    static const CFLXmlForm kReadForm;
};

extern const CFLPacketDescriptor CFLIscsiPlaybackByTimeDescriptor;
