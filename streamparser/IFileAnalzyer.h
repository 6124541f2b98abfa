#pragma once
// Every file reader, and the sink it hands index entries to.

#include <cstdint>

#include "streamparser/IFileManipulate.h"
#include "streamparser/SPTypes.h"

class IIndexCallBack {
public:
    virtual ~IIndexCallBack() = default;
    virtual int AddIndex(const SP_IndexEntry* entry, const SP_FrameInfo* record) = 0;
};

class IFileAnalzyer {
public:
    virtual ~IFileAnalzyer() = default;
    virtual int Index(CSPSmartPtr* file, IIndexCallBack* sink) = 0;
    virtual int IndexRange(CSPSmartPtr* file, IIndexCallBack* sink, int64_t start, int64_t length) = 0;
    virtual int GetProgress(int* percent) = 0;
    // Reads the frame's bytes and points the record's frame and payload at them.
    virtual int ReadFrame(const SP_IndexEntry* entry, SP_FrameInfo* record) = 0;
    virtual void Stop() = 0;
};
