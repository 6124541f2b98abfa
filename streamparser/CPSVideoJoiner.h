#pragma once
// Joins a program stream's video PES payloads into whole pictures, and two field pictures into one.

#include <memory>

#include "streamparser/CByteArray.h"
#include "streamparser/CESParser.h"
#include "streamparser/ISPInterfaces.h"

class CPSVideoJoiner {
public:
    explicit CPSVideoJoiner(IFrameCallBack* sink);
    int Feed(const uint8_t* payload, int length);
    // Emits whatever is buffered as one picture, even nothing.
    int Flush();
    bool HasParser() const { return m_es != nullptr; }
    void SetHint(int hint) { m_nHint = hint; }

private:
    bool BeginsPicture(const uint8_t* payload, int length) const;
    int EmitBuffer(const SP_FrameInfo& parsed);

    IFrameCallBack* m_pSink;
    std::unique_ptr<CESParser> m_es;
    int m_nHint = 0;
    CByteArray m_buffer;
    int m_nCounter = 1;
    int m_nFieldState = 0;
    SP_FrameInfo m_reference;
};
