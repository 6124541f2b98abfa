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

extern const CFLPacketDescriptor CFLSaveMCaliInfoDescriptor;
