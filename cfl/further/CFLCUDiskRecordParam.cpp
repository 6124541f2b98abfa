#include "cfl/further/CFLCUDiskRecordParam.h"

#include "wbl/str/DStr.h"

namespace {

const CFLUrlField kCUDiskRecordParamFields[] = {
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_devId", m_szDevId),
    CFL_URL_FIELD_F(CFLCUDiskRecordParamRequest, "_password", m_szPassword, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_expectTime", m_nExpectTime),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_dataCheckOsdEn", m_nDataCheckOsdEn),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_multiBurnerDataCheck", m_nMultiBurnerDataCheck),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_multiBurnerDataCheckSpeed", m_nMultiBurnerDataCheckSpeed),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_appendFile", m_nAppendFile),
    CFL_URL_FIELD(CFLCUDiskRecordParamRequest, "_dbOper", m_nDbOper),
};

}  // namespace

CFLCUDiskRecordParamRequest::~CFLCUDiskRecordParamRequest()
{
    wbl::DStr::wipe(m_szPassword, sizeof(m_szPassword));
    wbl::DStr::wipe(m_body, sizeof(m_body));
    wbl::DStr::wipe(m_szOutput, sizeof(m_szOutput));
}

const CFLUrlForm CFLCUDiskRecordParamRequest::kForm = CFLMakeUrlForm(kCUDiskRecordParamFields, 192, 1024);

const CFLPacketDescriptor CFLCUDiskRecordParamDescriptor =
    CFLDescribe<CFLCUDiskRecordParamRequest, CFLCUDiskRecordParamResponse>();
