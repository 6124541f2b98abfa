#include "cfl/further/CFLFUNSingleSurAdd.h"

namespace {

const CFLUrlField kCFLFUNSingleSurAddFields[] = {
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optSurvet", m_szOptSurvet),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "surveyId", m_nSurveyId),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optOrg", m_szOptOrg),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "captureOrg", m_szCaptureOrg),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "opteUser", m_szOpteUser),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optAlart", m_nOptAlart),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optLevel", m_nOptLevel),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optState", m_nOptState),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carType", m_nCarType),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carTypeName", m_szCarTypeName),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carLicenName", m_szCarLicenName),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carNumType", m_nCarNumType),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carnoTypeName", m_szCarnoTypeName),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carPower", m_szCarPower),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "carLen", m_nCarLen),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "frameNo", m_szFrameNo),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "bckColor", m_nBckColor),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optType", m_nOptType),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "beginDate", m_nBeginDate),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "endDate", m_nEndDate),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "identify", m_szIdentify),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "ownName", m_szOwnName),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "ownAddr", m_szOwnAddr),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "ownPhone", m_szOwnPhone),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "optNote", m_szOptNote),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "orderlyPhone", m_szOrderlyPhone),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "linkMan", m_szLinkMan),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "linkmanPhone", m_szLinkmanPhone),
    CFL_URL_FIELD(CFLFUNSingleSurAddRequest, "oriUrl", m_szOriUrl),
};

}  // namespace

const CFLUrlForm CFLFUNSingleSurAddRequest::kForm = CFLMakeUrlForm(kCFLFUNSingleSurAddFields, 4224, 5128);

const CFLPacketDescriptor CFLFUNSingleSurAddDescriptor =
    CFLDescribe<CFLFUNSingleSurAddRequest, CFLFUNSingleSurAddResponse>();
