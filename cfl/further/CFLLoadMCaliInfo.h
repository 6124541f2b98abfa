#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Downloads a calibration file's content as XML text.
class CFLLoadMCaliInfoRequest : public CFLFurtherUrlRequest<CFLLoadMCaliInfoRequest> {
public:
    static constexpr uint32_t kOperation = 2043;
    static constexpr const char* kName = "LoadMCaliInfo";

    char m_szFilename[256] = {};
    static const CFLUrlForm kForm;
};

// "size" and the text as "xml"; the text is read by the stated size when
// that many bytes are there, so a document holding "&" survives.
class CFLLoadMCaliInfoResponse
    : public CFLRawResponseOf<CFLLoadMCaliInfoRequest::kOperation, CFL_PACKET_WAIT_SMALL>,
      public CFLHeapUrlBody {
public:
    int32_t BuildBody() { return Build(kBodyForm, this); }
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Stated);
    }
    uint32_t GetSize() const { return GetDataLen(); }

    static const CFLUrlForm kBodyForm;
};

extern const CFLPacketDescriptor CFLLoadMCaliInfoDescriptor;
