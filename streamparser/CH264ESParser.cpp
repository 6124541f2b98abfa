/*
 * Fills frame records from H.264 bytes through a stream context that is opened on the first parse,
 * reused by later ones and closed with the object.
 */
#include "streamparser/CH264ESParser.h"

#include "streamparser/H264Parser.h"

CH264ESParser::~CH264ESParser()
{
    if (m_pContext != nullptr) {
        H264_Stream_Close(m_pContext);
    }
}

int CH264ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FrameInfo* info)
{
    if (info == nullptr) {
        return -7;
    }
    if (m_pContext == nullptr) {
        m_pContext = H264_Stream_Open();
    }
    H264FrameResult result{};
    H264InputRecord input{data, length, 0};
    int rc = m_pContext != nullptr ? H264_Stream_Parse(m_pContext, &input, &result) : -7;
    // The result starts zeroed, so these fields are set even when no context could be opened.
    info->nWidth = result.width;
    info->nHeight = result.height;
    info->nPictureStructure = result.pictureStructure;
    info->nFrameRate = result.frameRate != 0 ? result.frameRate : 25;
    return rc;
}

int CH264ESParser::GetFrameType(const uint8_t* data, int length)
{
    // The bound leaves room for the start code, the NAL header and one more byte. Whichever comes
    // first decides: an SPS (7) gives 0, a non-IDR slice (1) gives 1.
    for (int i = 0; data != nullptr && i <= length - 5; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            int type = data[i + 3] & 0x1F;
            if (type == 7) {
                return 0;
            }
            if (type == 1) {
                return 1;
            }
        }
    }
    return -1;
}
