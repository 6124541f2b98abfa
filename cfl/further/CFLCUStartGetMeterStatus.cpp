#include "cfl/further/CFLCUStartGetMeterStatus.h"

namespace {

const CFLUrlField kCUStartGetMeterStatusFields[] = {
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_beginDate", m_nBeginDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_channelSeq", m_nChannelSeq,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_devCode", m_szDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_endDate", m_nEndDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_param", m_nParam, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusRequest, "_unitSeq", m_nUnitSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
};

const CFLUrlField kCUStartGetMeterStatusAnswer[] = {
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusResponse, "_count", m_nCount, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLCUStartGetMeterStatusResponse, "_querySession", m_nQuerySession,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLCUStartGetMeterStatusRequest::kForm =
    CFLMakeUrlForm(kCUStartGetMeterStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);
const CFLUrlForm CFLCUStartGetMeterStatusResponse::kForm =
    CFLMakeUrlForm(kCUStartGetMeterStatusAnswer, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLCUStartGetMeterStatusDescriptor =
    CFLDescribe<CFLCUStartGetMeterStatusRequest, CFLCUStartGetMeterStatusResponse>();
