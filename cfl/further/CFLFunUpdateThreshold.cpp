/*
 * Maps a meter's limits to helper-style URL pairs and describes the exchange. The request has a
 * form, while the answer is a bare head and needs none.
 */
#include "cfl/further/CFLFunUpdateThreshold.h"

namespace {

// The rows run in alphabetical order of their keys, not in the order of the members. The two
// int32_t members carry CFL_URL_SIGNED; the float and text rows have the helper flag alone, so a
// new row's flags depend on its member's type. The "_tempreature" spelling is part of the key
// text.
const CFLUrlField kFunUpdateThresholdFields[] = {
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_channelSeq", m_nChannelSeq,
                    CFL_URL_HELPER | CFL_URL_SIGNED),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_devCode", m_szDevCode, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_flowUpperLimit", m_fFlowUpperLimit, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_gasUpperLimit", m_fGasUpperLimit, CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_pressureLowerLimit", m_fPressureLowerLimit,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_pressureUpperLimit", m_fPressureUpperLimit,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_tempreatureLowerLimit", m_fTempreatureLowerLimit,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_tempreatureUpperLimit", m_fTempreatureUpperLimit,
                    CFL_URL_HELPER),
    CFL_URL_FIELD_F(CFLFunUpdateThresholdRequest, "_unitSeq", m_nUnitSeq, CFL_URL_HELPER | CFL_URL_SIGNED),
};

}  // namespace

const CFLUrlForm CFLFunUpdateThresholdRequest::kForm =
    CFLMakeUrlForm(kFunUpdateThresholdFields, 0, CFL_URL_HELPER_BUFFER, CFL_FORM_HELPER_PARSE);

const CFLPacketDescriptor CFLFunUpdateThresholdDescriptor =
    CFLDescribe<CFLFunUpdateThresholdRequest, CFLFunUpdateThresholdResponse>();
