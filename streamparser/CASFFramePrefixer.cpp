#include "streamparser/CASFFramePrefixer.h"

#include "streamparser/CASFFile.h"

void CASFFramePrefixer::Prepare(std::vector<uint8_t>* bytes, SP_FrameInfo* record)
{
    bool key = record->nType == SP_FRAME_VIDEO && record->nSubType == SP_VIDEO_I;
    if (record->nEncodeType == 1) {
        const auto& b = *bytes;
        bool headed = b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 1 && (b[3] == 0xB0 || b[3] == 0x00);
        if (!m_pHeader->codecData.empty() && key && !headed) {
            bytes->insert(bytes->begin(), m_pHeader->codecData.begin(), m_pHeader->codecData.end());
            record->nPayloadLength = record->nFrameLength = static_cast<int32_t>(bytes->size());
        }
        return;
    }
    if (key && record->nEncodeType == 4 && bytes->size() <= 99) {
        if (m_parameterSets.empty()) {
            m_parameterSets = *bytes;
        }
        return;
    }
    if (m_parameterSets.empty()) {
        return;
    }
    if (record->nType == SP_FRAME_VIDEO && record->nSubType == SP_VIDEO_P && bytes->size() >= 4) {
        (*bytes)[3] = 0x61;
    } else if (key) {
        bytes->insert(bytes->begin(), m_parameterSets.begin(), m_parameterSets.end());
        record->nPayloadLength = record->nFrameLength = static_cast<int32_t>(bytes->size());
    }
}
