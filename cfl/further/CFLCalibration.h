#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/further/CFLFurtherPacket.h"
#include "cfl/further/CFLHelperForm.h"

// Uploads a calibration file under its name; the content is the third
// pair, read to the end of the body.
class CFLSaveMCaliInfoRequest : public CFLFurtherRawRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2042;
    static constexpr const char* kName = "SaveMCaliInfo";

    CFLSaveMCaliInfoRequest() : CFLFurtherRawRequest(kOperation, CFL_PACKET_NO_URL | CFL_PACKET_WAIT_SMALL) {}

    // -1 (the old body kept) when a count is set without data, or the file
    // name holds "&", CR or LF.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // At most three pairs, the third the rest of the text; -1 for no text.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 3, Length::Stated);
    }
    uint32_t GetCount() const { return GetDataLen(); }

    char m_szFilename[256] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLSaveMCaliInfoResponse : public CFLEmptyXmlResponseOf<CFLSaveMCaliInfoRequest::kOperation> {};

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

// The CMS's notice that a calibration file changed.
class CFLMCaliInfoNotifyRequest : public CFLHelperUrlRequest<CFLMCaliInfoNotifyRequest> {
public:
    static constexpr uint32_t kOperation = 2044;
    static constexpr const char* kName = "MCaliInfoNotify";

    char m_szFilename[256] = {};
    static const CFLHelperForm kForm;
};

class CFLMCaliInfoNotifyResponse : public CFLRawResponseOf<CFLMCaliInfoNotifyRequest::kOperation> {};

extern const CFLPacketDescriptor CFLSaveMCaliInfoDescriptor;
extern const CFLPacketDescriptor CFLLoadMCaliInfoDescriptor;
extern const CFLPacketDescriptor CFLMCaliInfoNotifyDescriptor;
