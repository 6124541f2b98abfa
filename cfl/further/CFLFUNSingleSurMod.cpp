/*
 * Maps the 32 members of the survey-change request to their URL keys and pairs the request with
 * its answer type. One table row ties a key to a member, the table becomes the request's kForm,
 * and the descriptor is made from the two classes together. CFLFurtherCatalogueA copies that
 * descriptor into its own table, which is how the operation is listed with the others.
 */
#include "cfl/further/CFLFUNSingleSurMod.h"

namespace {

// A member takes part in the form through its row here, so one added to the class without a row
// stays out of kForm. The rows follow the declaration order of the class, which makes a gap easy
// to spot. Keys such as "optSurvet", "opteUser" and "optAlart" are literal text: renaming a member
// leaves the key as it is, and changing a key changes what the peer has to match.
const CFLUrlField kCFLFUNSingleSurModFields[] = {
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optSurvet", m_szOptSurvet),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "surveyId", m_nSurveyId),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optOrg", m_szOptOrg),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "captureOrg", m_szCaptureOrg),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "opteUser", m_szOpteUser),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optAlart", m_nOptAlart),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optLevel", m_nOptLevel),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optState", m_nOptState),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carType", m_nCarType),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carTypeName", m_szCarTypeName),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carNum", m_szCarNum),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carNumColor", m_nCarNumColor),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carLicenName", m_szCarLicenName),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carNumType", m_nCarNumType),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carnoTypeName", m_szCarnoTypeName),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carColor", m_nCarColor),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carPower", m_szCarPower),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "carLen", m_nCarLen),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "frameNo", m_szFrameNo),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "bckColor", m_nBckColor),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optType", m_nOptType),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "beginDate", m_nBeginDate),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "endDate", m_nEndDate),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "identify", m_szIdentify),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "ownName", m_szOwnName),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "ownAddr", m_szOwnAddr),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "ownPhone", m_szOwnPhone),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "optNote", m_szOptNote),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "orderlyPhone", m_szOrderlyPhone),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "linkMan", m_szLinkMan),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "linkmanPhone", m_szLinkmanPhone),
    CFL_URL_FIELD(CFLFUNSingleSurModRequest, "oriUrl", m_szOriUrl),
};

}  // namespace

const CFLUrlForm CFLFUNSingleSurModRequest::kForm = CFLMakeUrlForm(kCFLFUNSingleSurModFields, 4224, 5128);

// A const at namespace scope has internal linkage by default. The extern declaration in the
// included header is what makes this one visible to the catalogue, so that include must stay.
const CFLPacketDescriptor CFLFUNSingleSurModDescriptor =
    CFLDescribe<CFLFUNSingleSurModRequest, CFLFUNSingleSurModResponse>();
