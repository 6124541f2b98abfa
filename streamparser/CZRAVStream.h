#pragma once
// The maker's own frame format: a 24-byte header, tagged extension items, the payload and an 8-byte
// tail, with checksums on header and payload.

#include "streamparser/CStreamParseBase.h"
#include "streamparser/SPFormat.h"

class CZRAVStream : public CStreamParseBase {
public:
    CZRAVStream();
    int GetStreamType() const override { return SP_STREAM_ZRAV; }

protected:
    bool IsFrameStart(uint32_t window) override;
    bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) override;
    void Verify(CLogicData* data, int pos, SP_FrameInfo* record) override;
    bool IsSyncCode(uint32_t window) override;
    int SetLengthToSync(int pos, uint32_t window, int endPos, SP_FrameInfo* record) override;
    bool FindFrameEnd(CLogicData* data, int pos, SP_FrameInfo* record) override;

private:
    struct Items {
        bool payloadSum = false;
        uint32_t payloadSumValue = 0;
        uint8_t payloadSumAlgorithm = 0;
        bool lengthItem = false;  // 0x89
        bool extended = false;    // 0x94
    };
    void ApplyItems(const uint8_t* area, int length, SP_FrameInfo* record);
    bool PayloadSumMatches(const uint8_t* payload, int length) const;
    void CheckObject(SP_FrameInfo* record);

    int64_t m_nLastVideoSequence = -1;
    SP_FrameInfo m_reference;
    Items m_items;
};

extern const SPFormat g_ZRAVFormat;
extern const SPFormat g_ZRAVTailFormat;
extern const SPFormat g_ZRIIFormat;
