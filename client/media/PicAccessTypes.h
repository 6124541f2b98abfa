#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace GXM {

enum PicAccess_Ret_e { PicAccess_Ret_Success = 0, PicAccess_Ret_Failed = 6 };

// One captured picture: status 1 not set, 0 success, 6 failure; format 0 BMP, 1 JPEG.
struct PicBufferInfo {
    int nStatus = 1;
    int nFormat = 0;
    int nLength = 0;
    std::vector<uint8_t> data;
};

// The pictures of the last series.
struct MultiPicInfo {
    bool bBmp = false;
    int64_t nCaptureTime = 0;
    std::string szDevName;
    std::string szChnlName;
    std::vector<std::string> files;
};

// Told the results of single captures and series.
class IPicAccessListener {
public:
    virtual ~IPicAccessListener() = default;
    virtual int OnCaptureResult(int sequence, const PicBufferInfo* picture) = 0;
    virtual int OnMultiCaptureResult(int index, PicAccess_Ret_e result) = 0;
    virtual int OnSavePicResult() { return 0; }
    virtual int OnPicSaved(int, int, const char*, int) { return 0; }
};

// A file name of outside text: the characters a file name cannot hold become "_",
// path parts and control characters too, and the name is kept short enough for one
// path component (cut at a UTF-8 character boundary).
std::string SanitizeFileName(const std::string& name, size_t maxBytes = 200);

}  // namespace GXM
