#pragma once

#include <cstdint>

#include "cfl/CFLHeapUrlBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLOperationTable.h"

// A tyre alarm with its raw data as Base64, the last pair of a built body
// (read to the end of the text); the client neither sends nor handles it.
class CFLTyreAlarmRequest : public CFLMessageRequest, public CFLHeapUrlBody {
public:
    static constexpr uint32_t kOperation = 2250;
    static constexpr const char* kName = "TyreAlarm";

    CFLTyreAlarmRequest() { m_nOperation = kOperation; }

    // The head only: the sender sets the URL and places the built body.
    int32_t Encode() override { return SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WAIT_SMALL);
    }

    // Keeps the Base64 text of the bytes; "count" is its length.
    void SetData(uint32_t length, const void* bytes);
    uint32_t GetDataLength() const { return GetDataLen(); }
    int32_t GetBodyLength() const { return GetBodyLen(); }
    int32_t BuildBody() { return Build(kBodyForm, this); }
    // -1 for a null text; the data stays Base64 and "count" never passes it.
    // The built body becomes the text's copy, cut where it was read (its
    // length the text's plus one).
    int32_t ParseBody(const char* text, int32_t length)
    {
        int32_t result = Parse(kBodyForm, this, text, length, kPieces, Length::Stated);
        if (result == 0)
            KeepCutCopy(text, length, kPieces);
        return result;
    }

    char m_szDeviceId[64] = {};
    uint32_t m_nStatus = 0;
    uint32_t m_nAlarmTime = 0;
    static const CFLUrlForm kBodyForm;

private:
    static constexpr uint32_t kPieces = 5;  // "data", the fifth, runs to the end
};

class CFLTyreAlarmResponse : public CFLLargeMessageResponse {
public:
    CFLTyreAlarmResponse() { m_nOperation = CFLTyreAlarmRequest::kOperation; }
};

extern const CFLPacketDescriptor CFLTyreAlarmDescriptor;
