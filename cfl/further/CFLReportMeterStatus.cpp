#include "cfl/further/CFLReportMeterStatus.h"

namespace {

const CFLUrlField kReportMeterStatusFields[] = {
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_channelSeq", m_nChannelSeq,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_dailyValue", m_fDailyValue, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_devCode", m_szDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_flow", m_fFlow, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_gas", m_fGas, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_pressure", m_fPressure, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_tempreature", m_fTempreature, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_unitSeq", m_nUnitSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_date", m_nDate, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_dailyValueStat", m_nDailyValueStat,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_flowStat", m_nFlowStat, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_gasStat", m_nGasStat, CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_pressureStat", m_nPressureStat,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLReportMeterStatusRequest, "_tempreatureStat", m_nTempreatureStat,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLReportMeterStatusRequest::kForm =
    CFLMakeUrlForm(kReportMeterStatusFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLReportMeterStatusDescriptor =
    CFLDescribe<CFLReportMeterStatusRequest, CFLReportMeterStatusResponse>();
