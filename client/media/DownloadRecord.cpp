/*
 * Builds the record of a playback download and the serial id that identifies its recording. The id
 * comes from the remote source rather than the local path, so saving under another name leaves it
 * unchanged.
 */
#include "client/media/DownloadTypes.h"

#include <cstdio>
#include <ctime>

namespace GXM {

namespace {

// Uses the machine's time zone: 5 March 2024, 07:08:09 local gives 20240305070809. The text stays
// empty if the conversion fails.
std::string LocalStamp(int64_t nSeconds)
{
    const time_t t = time_t(nSeconds);
    struct tm parts {};
    char text[32] = "";
    if (localtime_r(&t, &parts) != nullptr)
        snprintf(text, sizeof text, "%d%02d%02d%02d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                 parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

}  // namespace

std::shared_ptr<PlayBackCtrl_DownLoad_Info> MakeDownloadRecord(bool bByFile, const std::string& strLocalName,
                                                               const std::string& strCameraId,
                                                               int nSourceKind, int64_t nBeginSeconds,
                                                               int64_t nEndSeconds,
                                                               const std::string& strRemoteName, int nHandle,
                                                               const std::string& strDiskId)
{
    auto record = std::make_shared<PlayBackCtrl_DownLoad_Info>();
    record->bByFile = bByFile;
    record->strLocalName = strLocalName;
    // Either slash counts as a separator, so "rec/day\a.mp4" gives "a.mp4"; a name without one is
    // taken whole.
    const size_t nSlash = strLocalName.find_last_of("/\\");
    record->strFileName = nSlash == std::string::npos ? strLocalName : strLocalName.substr(nSlash + 1);
    record->strCameraId = strCameraId;
    record->nSourceKind = nSourceKind;
    // Times arrive in seconds and are kept in milliseconds, but the id below is built from the
    // seconds.
    record->nBeginMs = nBeginSeconds * 1000;
    record->nEndMs = nEndSeconds * 1000;
    record->strRemoteName = strRemoteName;
    record->nHandle = nHandle;
    record->strDiskId = strDiskId;
    // By file, "a.mp4", 7 and "d1" give "a.mp4_7_d1".
    std::string strId = bByFile ? strRemoteName + "_" + std::to_string(nHandle) + "_" + strDiskId
                                : strCameraId + "_" + std::to_string(nSourceKind) + "_" +
                                      LocalStamp(nBeginSeconds) + "_" + LocalStamp(nEndSeconds);
    // The cut drops bytes from the end, so the disk id or end time is lost first.
    if (strId.size() > PlayBackCtrl_DownLoad_Info::kMaxSNidBytes)
        strId.resize(PlayBackCtrl_DownLoad_Info::kMaxSNidBytes);
    record->strFileSNid = strId;
    return record;
}

}  // namespace GXM
