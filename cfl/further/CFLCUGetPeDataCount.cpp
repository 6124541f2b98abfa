#include "cfl/further/CFLCUGetPeDataCount.h"

namespace {

const CFLUrlField kCUGetPeDataCountFields[] = {
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_type", m_nType, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_devCode", m_szDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_unitSeq", m_nUnitSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_channelSeq", m_nChannelSeq,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_beginDate", m_nBeginDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUGetPeDataCountRequest, "_endDate", m_nEndDate, CFL_URL_HELPER),
};

const CFLUrlField kCUGetPeDataCountAnswer[] = {
    CFL_URL_FIELD_F(CFLCUGetPeDataCountResponse, "_count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUGetPeDataCountRequest::kForm =
    CFLMakeUrlForm(kCUGetPeDataCountFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLCUGetPeDataCountResponse::kForm =
    CFLMakeUrlForm(kCUGetPeDataCountAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUGetPeDataCountDescriptor =
    CFLDescribe<CFLCUGetPeDataCountRequest, CFLCUGetPeDataCountResponse>();
