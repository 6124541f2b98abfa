#pragma once
// The maker's old stream: audio frames behind 00 00 01 F0, handed over whole to another format's
// parser at the first start code of that format.

#include <deque>
#include <memory>

#include "streamparser/ISPInterfaces.h"
#include "streamparser/SPFormat.h"

// A record of the old parser with the frame's and its payload's absolute stream offsets behind it.
struct SPOldFrame {
    SP_FrameInfo info;
    int64_t frameOffset;
    int64_t payloadOffset;
};

class CZROldStream : public IStreamAnalzyer {
public:
    explicit CZROldStream(int option) : m_nOption(option) {}
    int Parse(CLogicData* data, IFrameCallBack* sink) override;
    int GetStreamType() const override { return m_inner ? m_inner->GetStreamType() : 0; }

private:
    enum HeaderKind { kUndecided = -1, kShort = 0, kLong = 1 };

    int ParseOld(CLogicData* data, IFrameCallBack* sink);
    // False when the header or its payload is not all there yet.
    bool ReadFrame(CLogicData* data, int pos, int header, SP_FrameInfo* record);
    bool SyncAfter(CLogicData* data, int pos, int length);
    int SwitchParser(uint32_t code, CLogicData* data, IFrameCallBack* sink);
    void Deliver(IFrameCallBack* sink);

    std::unique_ptr<IStreamAnalzyer> m_inner;
    int m_nOption;
    int m_nCounter = 1;
    int m_nKind = kUndecided;
    std::deque<SPOldFrame> m_queue;
};

extern const SPFormat g_ZROldFormat;
