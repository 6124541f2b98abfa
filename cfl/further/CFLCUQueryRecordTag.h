#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// Asks for the tags users set on the recordings of a channel.
class CFLCUQueryRecordTagRequest : public CFLFurtherUrlRequest<CFLCUQueryRecordTagRequest> {
public:
    static constexpr uint32_t kOperation = 369;
    static constexpr const char* kName = "queryRecordTag";

    char m_szCameraId[64] = {};
    uint64_t m_nBeginTime = 0;
    uint64_t m_nEndTime = 0;
    uint32_t m_nSource = 0;
    uint32_t m_nOwner = 0;
    char m_szSubject[128] = {};
    static const CFLUrlForm kForm;
};

struct CFLRecordTag {
    int32_t tagid = 0;
    char cameraId[64] = {};
    int32_t source = 0;
    int64_t tagtime = 0;
    int64_t endtime = 0;
    char subject[128] = {};
    char content[256] = {};
    int32_t ownerid = 0;
    int64_t ownertime = 0;
    char picURL[1024] = {};
};

// The tags as top-level "RecordTag" elements, built and read by the class.
class CFLCUQueryRecordTagResponse : public CFLFurtherRawResponse {
public:
    CFLCUQueryRecordTagResponse()
        : CFLFurtherRawResponse(CFLCUQueryRecordTagRequest::kOperation,
                                CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    int32_t BuildRecordTagXml();
    // Replaces the list by the tags of text; -1 (list empty) when it does
    // not parse.
    int32_t ParseRecordTagXml(const char* text);
    int32_t ParseRecordTagXml(const char* text, size_t length);

    const char* GetBody() const { return m_pText.get(); }
    int32_t GetBodyLen() const { return m_nTextLength; }

    std::vector<CFLRecordTag> m_list;

private:
    std::unique_ptr<char[]> m_pText;
    int32_t m_nTextLength = 0;
};

extern const CFLPacketDescriptor CFLCUQueryRecordTagDescriptor;
