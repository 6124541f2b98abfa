#include "cfl/client/CFLCUPoint.h"

#include "cfl/client/CFLCUPointResponse.h"

namespace {

const CFLUrlField kPrePointFields[] = {
    CFL_URL_FIELD(CFLCUPointRequest, "channelno", m_nChannelNo),
    CFL_URL_FIELD(CFLCUPointRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUPointRequest, "point", m_nPoint),
    CFL_URL_FIELD(CFLCUPointRequest, "clientid", m_nClientId),
    CFL_URL_FIELD(CFLCUPointRequest, "devid", m_szDevId),
    CFL_URL_FIELD(CFLCUPointRequest, "extend", m_nExtend),
    CFL_URL_FIELD(CFLCUPointRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUPointRequest, "begintime", m_szBeginTime),
    CFL_URL_FIELD(CFLCUPointRequest, "endtime", m_szEndTime),
    CFL_URL_FIELD(CFLCUPointRequest, "sn", m_szSn),
};

}  // namespace

const CFLUrlForm CFLCUPointRequest::kForm = CFLMakeUrlForm(kPrePointFields, 192, 192);

const CFLPacketDescriptor CFLCUPointDescriptor = CFLDescribe<CFLCUPointRequest, CFLCUPointResponse>();
