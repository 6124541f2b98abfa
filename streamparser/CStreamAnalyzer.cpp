#include "streamparser/CStreamAnalyzer.h"

#include <new>

#include "streamparser/CSignatureRegistry.h"
#include "streamparser/SPStreamFactory.h"

namespace {
constexpr int kUndecidedKeep = 4 * 188;
}  // namespace

CStreamAnalyzer::~CStreamAnalyzer()
{
    m_data.Reset();
    m_pending.clear();
}

int CStreamAnalyzer::Create(int bufferSize)
{
    m_nBufferSize = bufferSize;
    return m_error.Set(m_data.Init());
}

int CStreamAnalyzer::ParseData(const uint8_t* data, int length)
{
    m_pending.clear();
    if (length < 0 || (data == nullptr && length > 0)) {
        return m_error.Set(SP_ERR_NULL_PARAM);
    }
    int rc = m_data.Append(data, length);
    if (rc != SP_OK) {
        return m_error.Set(rc);
    }
    if (!m_bChosen) {
        rc = ChooseParser();
        if (rc != SP_OK) {
            return m_error.Set(rc);
        }
        m_bChosen = true;
    }
    if (m_parser) {
        rc = m_parser->Parse(&m_data, this);
        if (rc != SP_OK) {
            return m_error.Set(rc);
        }
    }
    return SP_OK;
}

int CStreamAnalyzer::ChooseParser()
{
    if (SPIsDirectStreamType(m_nStreamType)) {
        m_parser.reset(SPMakeStreamParser(m_nStreamType, m_nBufferSize));
        return SP_OK;
    }
    CSignatureRegistry detector(SP_DETECT_STREAM, m_nBufferSize);
    IStreamAnalzyer* parser = nullptr;
    if (detector.DetectStream(&m_data, &parser)) {
        m_parser.reset(parser);
        if (m_parser && m_parser->Init() != SP_OK) {
            m_parser.reset();
            return SP_ERR_NO_MEMORY;
        }
        return SP_OK;
    }
    // A signature not yet whole is found next time in the kept bytes: the
    // longest, a transport stream's four sync bytes, spans four packets less
    // three bytes. A live stream's first packets (its PAT and PMT) often come
    // alone and are kept, or its first key frame would be lost. Fewer than four
    // bytes in all hold no signature and are not kept.
    const int size = m_data.GetSize();
    const int from = size > kUndecidedKeep ? size - kUndecidedKeep : (size < 4 ? -1 : 0);
    if (m_data.KeepFrom(from) != SP_OK) {
        m_data.Reset();
        return SP_ERR_BUFFER_OVERFLOW;
    }
    return SP_ERR_NOT_RECOGNISED;
}

int CStreamAnalyzer::OnFrame(const SP_FrameInfo* record)
{
    if (record == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    try {
        m_pending.push_back(*record);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return SP_OK;
}

int CStreamAnalyzer::GetOneFrame(SP_FrameInfo* out)
{
    if (out == nullptr) {
        return SP_ERR_NULL_PARAM;
    }
    if (m_pending.empty()) {
        return SP_ERR_LIST_EMPTY;
    }
    *out = m_pending.front();
    m_pending.pop_front();
    return SP_OK;
}

int CStreamAnalyzer::GetRemainData(uint8_t** data, int* length)
{
    int rc = m_data.GetKept(data, length);
    if (rc != SP_OK) {
        m_error.Set(rc);
    }
    return rc;
}

int CStreamAnalyzer::Flush()
{
    if (!m_parser) {
        return SP_ERR_NOT_RECOGNISED;
    }
    return m_parser->Flush(&m_data, this);
}

int CStreamAnalyzer::Reset()
{
    m_pending.clear();
    m_data.Reset();
    return SP_OK;
}
