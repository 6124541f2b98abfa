#pragma once
// The records shared by every parser, file reader and caller of the stream parser library.

#include <cstdint>

// Library error codes (SP_GetErrorText gives their texts).
enum SPError : int32_t {
    SP_OK = 0,
    SP_ERR_INVALID_HANDLE = 1,
    SP_ERR_FILE_TYPE = 2,
    SP_ERR_STREAM_TYPE = 3,
    SP_ERR_CREATE_THREAD = 4,
    SP_ERR_CLOSE_THREAD = 5,
    SP_ERR_NULL_PARAM = 6,
    SP_ERR_INDEX_RANGE = 7,
    SP_ERR_FILE_SIZE = 8,
    SP_ERR_FILE_FORMAT = 9,
    SP_ERR_FILE_READ = 10,
    SP_ERR_FILE_OPEN = 11,
    SP_ERR_BUFFER_OVERFLOW = 12,
    SP_ERR_NO_MEMORY = 13,
    SP_ERR_LIST_EMPTY = 14,
    SP_ERR_NOT_RECOGNISED = 15,
    SP_ERR_IVS_COUNT = 16,
    SP_ERR_IVS_TYPE = 17,
};

// Producer codes of the record's stream type.
enum SPStreamType : int32_t {
    SP_STREAM_ZRPT = 3,
    SP_STREAM_NEW = 4,
    SP_STREAM_HB = 5,
    SP_STREAM_INNER_AUDIO = 6,
    SP_STREAM_PS = 7,
    SP_STREAM_ZRAV = 8,
    SP_STREAM_ASF_VIDEO = 9,
    SP_STREAM_RAW_MPEG4 = 11,
    SP_STREAM_TS = 12,
    SP_STREAM_ZRAV_EXT = 13,
    SP_STREAM_AVI = 14,
    SP_STREAM_MP4_VIDEO = 15,
    SP_STREAM_WAV = 17,
    SP_STREAM_FLV = 18,
    SP_STREAM_MKV = 19,
};

enum SPFrameKind : int32_t {
    SP_FRAME_UNKNOWN = 0,
    SP_FRAME_VIDEO = 1,
    SP_FRAME_AUDIO = 2,
    SP_FRAME_DATA = 3
};
enum SPVideoSubType : int32_t { SP_VIDEO_I = 0, SP_VIDEO_P = 1, SP_VIDEO_B = 2, SP_VIDEO_OTHER = 8 };

// Check results: 0 the frame is sound, anything else a reason or a notice.
enum SPCheckResult : int32_t {
    SP_CHECK_OK = 0,
    SP_CHECK_NOT_DELIMITED = 2,
    SP_CHECK_HEADER_SUM = 3,
    SP_CHECK_PAYLOAD_SUM = 4,
    SP_CHECK_STRAY_TAIL = 5,
    SP_CHECK_SEQUENCE_GAP = 7,
    SP_CHECK_OBJECT = 8,
    SP_CHECK_TAIL_LENGTH = 11,
};

// One frame. Pointers address the library's buffers (see SP_ParseData and SP_ReadFrameData for how
// long they stay valid). Every field a parser does not write is zero.
struct SP_FrameInfo {
    int32_t nType;
    int32_t nSubType;
    int32_t nEncodeType;
    int32_t nStreamType;
    const uint8_t* pPayload;
    int32_t nPayloadLength;
    const uint8_t* pFrame;
    int32_t nFrameLength;
    int32_t nYear;
    int32_t nMonth;
    int32_t nDay;
    int32_t nHour;
    int32_t nMinute;
    int32_t nSecond;
    int32_t nMillisecond;
    int32_t nTimeStamp;
    int32_t nSequence;
    int32_t nFrameRate;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nVideoMode;
    int32_t nCodecDetail;
    int32_t nSampleRate;
    int32_t nBitsPerSample;
    int32_t nChannels;
    int32_t nCheckResult;
    int32_t nExtPresent;
    int32_t nExtValues[4];
    uint8_t nExt94[2];
    uint16_t nCarriedKind;
    uint16_t nCarriedHeaderLength;
    uint8_t nExt96[2];
    int32_t nExt132;
    int32_t nExt136;
    uint8_t nExt85[3];
    uint16_t nExt144;
    uint16_t nExt146;
    uint16_t nExt99Count[2];
    uint16_t nExt99Value[2];
    uint16_t nExt99TableOffset;
    uint16_t nExt99TableLength;
    uint8_t nExt91[3];
    uint8_t nExt9A;
    uint16_t nExt9AValues[3];
    int32_t nPictureStructure;
    uint8_t nExt9B[4];
    uint8_t reserved[76];
};

// One entry of a file analyzer's index.
struct SP_IndexEntry {
    int64_t nPayloadOffset;  // absolute file offset of the frame's payload
    int64_t nFrameOffset;    // absolute file offset of the frame's first byte
    uint8_t reserved[64];    // zero unless a container reader says otherwise
};

using SP_IndexCallback = int (*)(void* analyzer, const SP_FrameInfo* record, const SP_IndexEntry* entry,
                                 int percent, void* user);
