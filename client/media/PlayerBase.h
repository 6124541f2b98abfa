#pragma once

#include "player/ZepTypes.h"

namespace GXM {

// What every play-port player keeps before it plays: its window and its display buffers.
class PlayerBase {
public:
    virtual ~PlayerBase() = default;
    virtual int SetPlayWnd(PlayWnd wnd)
    {
        m_wnd = wnd;
        return 0;
    }
    virtual void SetDisplayBufCount(int streamFrames, int fileFrames)
    {
        m_nStreamBufFrames = streamFrames;
        m_nFileBufFrames = fileFrames;
    }

protected:
    PlayWnd m_wnd = 0;
    int m_nStreamBufFrames = 30;
    int m_nFileBufFrames = 30;
};

}  // namespace GXM
