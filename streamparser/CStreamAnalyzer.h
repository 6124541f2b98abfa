#pragma once
// Turns a byte stream that arrives in blocks of any size into frame records.

#include <deque>
#include <memory>

#include "streamparser/CLogicData.h"
#include "streamparser/ISPInterfaces.h"

class CStreamAnalyzer : public IFrameCallBack, public IGetError {
public:
    CStreamAnalyzer() = default;
    ~CStreamAnalyzer() override;

    int Create(int bufferSize);
    void SetStreamType(int type) { m_nStreamType = type; }
    int ParseData(const uint8_t* data, int length);
    int GetOneFrame(SP_FrameInfo* out);
    int GetRemainData(uint8_t** data, int* length);
    int Flush();
    int Reset();
    int GetLastError() const override { return m_error.Get(); }
    int OnFrame(const SP_FrameInfo* record) override;

    // Which parser was chosen (null before the choice and for formats without a stream parser).
    const IStreamAnalzyer* Parser() const { return m_parser.get(); }

private:
    int ChooseParser();

    int m_nBufferSize = 0;
    int m_nStreamType = 0;
    bool m_bChosen = false;
    CError m_error;
    CLogicData m_data;
    std::unique_ptr<IStreamAnalzyer> m_parser;
    std::deque<SP_FrameInfo> m_pending;
};
