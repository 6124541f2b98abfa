#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"

// A domain file; the data is the eighth pair, read to the end of the body.
class CFLSaveDomainFileRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 217;
    static constexpr const char* kName = "funSaveDomainFile";

    CFLSaveDomainFileRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_OCTET | CFL_PACKET_WAIT_SMALL) {}

    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 8, Length::Stated);
    }
    uint32_t GetCount() const { return GetDataLen(); }

    uint32_t m_nSrcId = 0;
    uint32_t m_nSrcType = 0;
    uint32_t m_nServer = 0;
    uint32_t m_nType = 0;
    char m_szName[256] = {};
    char m_szAuthString[256] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLSaveDomainFileResponse : public CFLEmptyXmlResponseOf<CFLSaveDomainFileRequest::kOperation> {};

extern const CFLPacketDescriptor CFLSaveDomainFileDescriptor;
