#include "cfl/server/CFLFunSavePicInfo.h"

namespace {

const CFLUrlField kFunSavePicInfoFields[] = {
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "time", m_nTime),
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "id", m_szIdText),
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "type", m_nType),
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "size", m_nSize),
    CFL_URL_FIELD(CFLFunSavePicInfoRequest, "filePath", m_szFilePath),
};

}  // namespace

const CFLUrlForm CFLFunSavePicInfoRequest::kForm = CFLServerForm(kFunSavePicInfoFields, 4224, 4224);

const CFLPacketDescriptor CFLFunSavePicInfoDescriptor =
    CFLDescribe<CFLFunSavePicInfoRequest, CFLFunSavePicInfoResponse>();
