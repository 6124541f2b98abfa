#include "cfl/client/CFLCUDownLoadPicFile.h"

namespace {

const CFLUrlField kDownLoadFields[] = {
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "downLoadType", m_nDownLoadType),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "id", m_szId),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "filePath", m_szFilePath),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "driveNo", m_nDriveNo),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "startCluster", m_nStartCluster),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "recordFileType", m_nRecordFileType),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "importantRecid", m_nImportantRecid),
    CFL_URL_FIELD(CFLCUDownLoadPicFileRequest, "hint", m_nHint),
};

}  // namespace

const CFLUrlForm CFLCUDownLoadPicFileRequest::kForm = CFLMakeUrlForm(kDownLoadFields, 128, 128);

const CFLPacketDescriptor CFLCUDownLoadPicFileDescriptor =
    CFLDescribe<CFLCUDownLoadPicFileRequest, CFLCUDownLoadPicFileResponse>();
