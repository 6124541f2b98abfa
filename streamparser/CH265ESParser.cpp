/*
 * Parses HEVC frames one at a time and remembers the last size and frame type, so a frame whose
 * output lacks a size still reports the earlier one, and GetFrameType answers from the last parse
 * without looking at its arguments.
 */
#include "streamparser/CH265ESParser.h"

#include "streamparser/ZrHevcParser.h"

CH265ESParser::CH265ESParser() : m_pHandle(HevcParserOpen()) {}

CH265ESParser::~CH265ESParser()
{
    HevcParserClose(m_pHandle);
}

int CH265ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info)
{
    if (info == nullptr) {
        return -1;
    }
    HevcParserInput input{length, data};
    HevcParserOutput output{};
    int rc = HevcParserOneFrame(m_pHandle, &input, &output);
    info->nFrameRate = output.frameRate != 0 ? output.frameRate : 25;
    if (output.width != 0) {
        m_nLastWidth = output.width;
    }
    if (output.height != 0) {
        m_nLastHeight = output.height;
    }
    info->nWidth = m_nLastWidth;
    info->nHeight = m_nLastHeight;
    // The parser's numbers are turned round here: 2 becomes 0, 0 becomes 2 and 1 stays; anything
    // else becomes -1.
    switch (output.frameType) {
        case 2:
            m_nLastFrameType = 0;
            break;
        case 1:
            m_nLastFrameType = 1;
            break;
        case 0:
            m_nLastFrameType = 2;
            break;
        default:
            m_nLastFrameType = -1;
            break;
    }
    info->nSubType = m_nLastFrameType;
    return rc;
}

int CH265ESParser::GetFrameType(const uint8_t* /*data*/, int /*length*/)
{
    return m_nLastFrameType;
}
