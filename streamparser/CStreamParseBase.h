#pragma once
// The start-code loop most stream parsers share: find a start code, read the header, check the frame
// and hand its record on. Each format fills in the steps.

#include <cstdint>

#include "streamparser/ISPInterfaces.h"

class CStreamParseBase : public IStreamAnalzyer {
public:
    int Parse(CLogicData* data, IFrameCallBack* sink) override;

protected:
    virtual bool IsFrameStart(uint32_t window) = 0;
    virtual bool ParseHeader(CLogicData* data, int pos, SP_FrameInfo* record) = 0;
    virtual void Verify(CLogicData* data, int pos, SP_FrameInfo* record) = 0;
    virtual bool IsSyncCode(uint32_t window) = 0;
    virtual void Emit(SP_FrameInfo* record);
    virtual void BeginParse() {}
    virtual int SetLengthToSync(int pos, uint32_t window, int endPos, SP_FrameInfo* record);
    virtual void EndParse() {}
    virtual bool FindFrameEnd(CLogicData* data, int pos, SP_FrameInfo* record);

    IFrameCallBack* m_pSink = nullptr;
    uint32_t m_nStartCode = 0;
};
