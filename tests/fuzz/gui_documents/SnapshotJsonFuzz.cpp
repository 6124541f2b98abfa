// Any text as the JSON that goes with an uploaded snapshot: its event
// information and its picture announcement, each read and written again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gui/common/videogrid/QSnapPic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    GXM::PicEventInfo event;
    std::string written;
    if (GXM::QSnapPic::ParseEventInfoJson(text.c_str(), event) == 0 &&
        GXM::QSnapPic::BuildEventInfoJson(event, written) == 0) {
        GXM::PicEventInfo again;
        GXM::QSnapPic::ParseEventInfoJson(written.c_str(), again);
    }
    GXM::PicUploadInfo upload;
    if (GXM::QSnapPic::ParsePicInfoJson(text.c_str(), upload) == 0) {
        GXM::PicCaptureInfo row;
        row.szFilePath = upload.szFilePath;
        row.szCatchReason = upload.szCatchReason;
        row.szRemark = upload.szCatchRemark;
        row.szChnlID = upload.szChnlId;
        row.nFinishTime = upload.nTime;
        if (GXM::QSnapPic::BuildPicInfoJson(row, upload.szFilePath, written) == 0) {
            GXM::PicUploadInfo again;
            GXM::QSnapPic::ParsePicInfoJson(written.c_str(), again);
        }
    }
    return 0;
}
