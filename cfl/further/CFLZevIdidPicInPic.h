#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlForm.h"
#include "cfl/further/CFLFurtherForms.h"

// One screen of a picture-in-picture layout.
struct PicInPicScreenRecord {
    uint32_t nScreenID = 0;
    uint32_t nLeft = 0;
    uint32_t nTop = 0;
    uint32_t nRight = 0;
    uint32_t nBottom = 0;
    uint32_t nBigChn = 0;
    uint32_t nSmallChn = 0;
    uint32_t nPip = 0;
};

// Maps the picture-in-picture layouts of a matrix onto a TV wall. The four
// screens travel as a "PicInPic" document in "data", the last pair of the
// built body. The reader cuts every pair at "&", so data holding "&" (and a
// matrix id holding "&", CR or LF) is refused by BuildBody.
class CFLZevIdidPicInPicRequest : public CFLHeadOnlyRequest<2140, CFL_BODY_WAIT_SMALL>,
                                  public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2140;
    static constexpr const char* kName = "ZevIdidPicInPic";
    static constexpr int kScreens = 4;

    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    int32_t BuildBody();
    // -1 for a null text; the data length is that of the data read.
    int32_t ParseBody(const char* text, int32_t length)
    {
        return Parse(kBodyForm, this, text, length, 0, Length::Held);
    }

    // The four screens as a "PicInPic" document into text.
    static void ToXml(const PicInPicScreenRecord (&screens)[kScreens], std::string& text);
    // Reads at most four "Screen" elements into the screens (all set to 0
    // first); nothing happens for a null text.
    static void FromXml(const char* text, PicInPicScreenRecord (&screens)[kScreens]);

    uint32_t m_nClientId = 0;
    char m_szMatrixId[64] = {};
    PicInPicScreenRecord m_screens[kScreens];
    static const CFLUrlForm kBodyForm;
};

class CFLZevIdidPicInPicResponse
    : public CFLUrlFormResponse<CFLZevIdidPicInPicResponse, CFLZevIdidPicInPicRequest::kOperation> {
public:
    int32_t m_nState = -1;
    static const CFLUrlForm kForm;
};

extern const CFLPacketDescriptor CFLZevIdidPicInPicDescriptor;
