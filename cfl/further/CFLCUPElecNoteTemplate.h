#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// An electronic note template in a built body whose last pair, the note, is
// read to the end of the text (it may hold "&"); no module of the client
// sends or reads it.
class CFLCUPElecNoteTemplateRequest : public CFLHeadOnlyRequest<2156, CFL_BODY_WAIT_SMALL>,
                                      public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2156;
    static constexpr const char* kName = "pElecNoteTemplate";

    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    // -1 (the old body kept) only when a text could add pairs.
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text; elecNoteLen never passes the note read. The text
    // is cut where it lies: a zero byte over each "&" that ends a pair and
    // over the "=" of each pair.
    int32_t ParseBody(char* text, int32_t length)
    {
        return ParseCuttingInPlace(kBodyForm, this, text, length, 6, Length::Stated);
    }

    uint32_t m_nId = 0;
    uint32_t m_nDbOperator = 0;
    char m_szTemplateType[256] = {};
    char m_szTemplateName[256] = {};
    static const CFLUrlForm kBodyForm;
};

class CFLCUPElecNoteTemplateResponse
    : public CFLHeadOnlyResponse<CFLCUPElecNoteTemplateRequest::kOperation, CFL_BODY_WAIT_SMALL> {};

extern const CFLPacketDescriptor CFLCUPElecNoteTemplateDescriptor;
