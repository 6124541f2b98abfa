#include "cfl/further/CPtsRtpToPts.h"

namespace {

const CFLUrlField kPtsRtpFields[] = {
    CFL_URL_FIELD(CPtsRtpToPtsReq, "cameraid", m_szCameraId),
    CFL_URL_FIELD(CPtsRtpToPtsReq, "ip", m_szIp),
    CFL_URL_FIELD(CPtsRtpToPtsReq, "port", m_nPort),
    CFL_URL_FIELD(CPtsRtpToPtsReq, "alias", m_szAlias),
};

const CFLXmlField kPtsRtpAnswer[] = {
    CFL_XML_FIELD_F(CPtsRtpToPtsRes, "result", m_nResult, CFL_XML_REQUIRED),
    CFL_XML_FIELD_F(CPtsRtpToPtsRes, "cameraid", m_szCameraId, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CPtsRtpToPtsReq::kForm = CFLMakeUrlForm(kPtsRtpFields, 4224, 4224);

const CFLXmlForm CPtsRtpToPtsRes::kForm = CFLMakeXmlForm(kPtsRtpAnswer);

const CFLPacketDescriptor CPtsRtpToPtsDescriptor = CFLDescribe<CPtsRtpToPtsReq, CPtsRtpToPtsRes>();
