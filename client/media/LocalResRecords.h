#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GXM {

// One PicCapture row. Sizes are 64-bit, so large files keep their length.
struct PicCaptureInfo {
    explicit PicCaptureInfo(int type = 0) : nType(type) {}
    int32_t nType;
    int32_t nID = 0;
    int64_t nLenth = 0;
    int64_t nFinishTime = 0;
    std::string szFilePath, szFileName, szDeptID, szDevID, szChnlID, szCatchReason, szRemark, szDevTitle,
        szChnlTitle;
};

// Lengths of LocalRec rows that are no file size.
namespace LocalRecordLength {
// Entered when the recording started and not completed since.
constexpr int64_t kRecording = -1;
// Left by a recording that never completed, with no frame a player could show.
constexpr int64_t kDamaged = -2;
}  // namespace LocalRecordLength

// One LocalRec row.
struct RecordInfo {
    int32_t nProvider = 1;
    int32_t nID = 0;
    int64_t nLenth = 0;
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    std::string szFilePath, szFileName, szDeptID, szDevID, szChnlID, szDevTitle, szChnlTitle, szFileSNid;
};

// One Audio row.
struct AudioInfo {
    int32_t nProvider = 1;
    int32_t nID = 0;
    int64_t nSrcLenth = 0;
    int64_t nDstLenth = 0;
    int64_t nStartTime = 0;
    int64_t nEndTime = 0;
    std::string szFilePath, szSrcFileName, szDstFileName, szDeptID, szDevID, szChnlID, szDevTitle,
        szChnlTitle;
};

using PicCaptureInfoSet = std::map<int, PicCaptureInfo>;
using RecordInfoSet = std::map<int, RecordInfo>;
using AudioInfoSet = std::map<int, AudioInfo>;

struct PicCaptureQueryCond {
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    std::string szRemark;
    std::string szCatchReason;
    std::vector<std::string> ids;
};

// Channel ids for recordings, organisation ids for audio.
struct LocalResQueryCond {
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    std::vector<std::string> ids;
};

}  // namespace GXM
