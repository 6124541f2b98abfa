/*
 * Walks the buffered bytes from frame to frame, leaving the format's details to the virtual steps.
 * For each start code it runs ParseHeader, then Verify, then FindFrameEnd if the length proved
 * wrong, and last Emit. A step that lacks bytes ends the pass with the data kept from that start
 * code, so the next Parse meets the same frame again with more behind it. BeginParse and EndParse
 * bracket every pass.
 */
#include "streamparser/CStreamParseBase.h"

#include <cstring>

#include "streamparser/CLogicData.h"

int CStreamParseBase::Parse(CLogicData* data, IFrameCallBack* sink)
{
    if (data == nullptr || sink == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    m_pSink = sink;
    const int size = data->GetSize();
    BeginParse();
    int keep = 0;
    uint32_t window = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        window = (window << 8) | data->GetByte(i);
        if (!IsFrameStart(window)) {
            keep = i;
            continue;
        }
        const int pos = i - 3;
        SP_FrameInfo record;
        std::memset(&record, 0, sizeof(record));
        if (!ParseHeader(data, pos, &record)) {
            EndParse();
            return data->KeepFrom(pos);
        }
        if (record.nCheckResult == SP_CHECK_OK) {
            Verify(data, pos, &record);
        }
        if (record.nCheckResult == SP_CHECK_NOT_DELIMITED) {
            // Verify may have just set this result, so the length is measured again up to the next
            // sync code.
            if (!FindFrameEnd(data, pos, &record)) {
                EndParse();
                return data->KeepFrom(pos);
            }
            record.pPayload = record.pFrame = data->GetPtr(pos, record.nFrameLength);
        }
        // Every parser moves on by at least one byte; a length below that would stall the loop.
        int length = record.nFrameLength > 0 ? record.nFrameLength : 1;
        // With pos 100 and length 10, i goes from 103 to 109 and the loop's increment brings it to
        // 110, the first byte after the frame.
        i = i + length - 4;
        keep = i;
        int payloadPos = pos;
        if (record.pPayload != nullptr && record.pFrame != nullptr) {
            payloadPos = pos + static_cast<int>(record.pPayload - record.pFrame);
        }
        data->SetFramePos(payloadPos, pos);
        Emit(&record);
        window = 0xFFFFFFFFu;
    }
    EndParse();
    return data->KeepFrom(keep - 3);
}

void CStreamParseBase::Emit(SP_FrameInfo* record)
{
    if (m_pSink != nullptr) {
        m_pSink->OnFrame(record);
    }
}

int CStreamParseBase::SetLengthToSync(int pos, uint32_t /*window*/, int endPos, SP_FrameInfo* record)
{
    // endPos is the last byte of the sync code: a code at 150 to 153 after pos 100 gives 153 - 100
    // - 3 = 50.
    record->nFrameLength = endPos - pos - 3;
    return record->nFrameLength;
}

bool CStreamParseBase::FindFrameEnd(CLogicData* data, int pos, SP_FrameInfo* record)
{
    const int size = data->GetSize();
    uint32_t window = 0xFFFFFFFFu;
    for (int k = pos + 4; k < size; ++k) {
        window = (window << 8) | data->GetByte(k);
        if (IsSyncCode(window)) {
            SetLengthToSync(pos, window, k, record);
            return true;
        }
    }
    return false;
}
