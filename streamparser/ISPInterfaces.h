#pragma once
// The interfaces between the analyzers, the parsers and the file readers.

#include <cstdint>

#include "streamparser/SPTypes.h"

class CLogicData;

// Where a parser hands its frame records.
class IFrameCallBack {
public:
    virtual ~IFrameCallBack() = default;
    virtual int OnFrame(const SP_FrameInfo* record) = 0;
};

class IGetError {
public:
    virtual ~IGetError() = default;
    virtual int GetLastError() const = 0;
};

// Every stream parser.
class IStreamAnalzyer {
public:
    virtual ~IStreamAnalzyer() = default;
    virtual int Parse(CLogicData* data, IFrameCallBack* sink) = 0;
    virtual int GetStreamType() const = 0;
    virtual int Init() { return 0; }
    virtual int Flush(CLogicData* /*data*/, IFrameCallBack* /*sink*/) { return 0; }
};

// The last error code an object produced.
class CError {
public:
    int Get() const { return m_nCode; }
    int Set(int code)
    {
        m_nCode = code;
        return code;
    }

private:
    int m_nCode = 0;
};
