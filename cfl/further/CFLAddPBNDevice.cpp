#include "cfl/further/CFLAddPBNDevice.h"

namespace {

const CFLUrlField kPbn_chnlname[] = {CFL_URL_FIELD(CFLPbnText256, "chnlname", value)};

const CFLUrlList kPbnList_chnlname =
    CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_chnlname>(kPbn_chnlname, "");

const CFLUrlField kPbn_channelno[] = {CFL_URL_FIELD(CFLPbnText64, "channelno", value)};

const CFLUrlList kPbnList_channelno =
    CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_channelno>(kPbn_channelno, "");

const CFLUrlField kPbn_bPause[] = {CFL_URL_FIELD(CFLPbnNumber, "bPause", value)};

const CFLUrlList kPbnList_bPause = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_bPause>(kPbn_bPause, "");

const CFLUrlField kPbn_direct[] = {CFL_URL_FIELD(CFLPbnText32, "direct", value)};

const CFLUrlList kPbnList_direct = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_direct>(kPbn_direct, "");

const CFLUrlField kPbn_laneNo[] = {CFL_URL_FIELD(CFLPbnText32, "laneNo", value)};

const CFLUrlList kPbnList_laneNo = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_laneNo>(kPbn_laneNo, "");

const CFLUrlField kPbn_flag1[] = {CFL_URL_FIELD(CFLPbnText32, "flag1", value)};

const CFLUrlList kPbnList_flag1 = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_flag1>(kPbn_flag1, "");

const CFLUrlField kPbn_flag2[] = {CFL_URL_FIELD(CFLPbnText32, "flag2", value)};

const CFLUrlList kPbnList_flag2 = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_flag2>(kPbn_flag2, "");

const CFLUrlField kPbn_bigmax[] = {CFL_URL_FIELD(CFLPbnText64, "bigmax", value)};

const CFLUrlList kPbnList_bigmax = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_bigmax>(kPbn_bigmax, "");

const CFLUrlField kPbn_bigmin[] = {CFL_URL_FIELD(CFLPbnText64, "bigmin", value)};

const CFLUrlList kPbnList_bigmin = CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_bigmin>(kPbn_bigmin, "");

const CFLUrlField kPbn_smallmax[] = {CFL_URL_FIELD(CFLPbnText64, "smallmax", value)};

const CFLUrlList kPbnList_smallmax =
    CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_smallmax>(kPbn_smallmax, "");

const CFLUrlField kPbn_smallmin[] = {CFL_URL_FIELD(CFLPbnText64, "smallmin", value)};

const CFLUrlList kPbnList_smallmin =
    CFLMakeRepeatedList<&CFLAddPBNDeviceRequset::m_smallmin>(kPbn_smallmin, "");

const CFLUrlField kAddPbnFields[] = {
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "port", m_nPort),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "devtype", m_nDevType),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "id", m_szId),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "name", m_szName),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "username", m_szUsername),
    CFL_URL_FIELD_F(CFLAddPBNDeviceRequset, "userpsw", m_szUserPsw, CFL_URL_SECRET),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "ip", m_szIp),
    CFL_URL_LIST(kPbnList_chnlname),
    CFL_URL_LIST(kPbnList_channelno),
    CFL_URL_LIST(kPbnList_bPause),
    CFL_URL_LIST(kPbnList_direct),
    CFL_URL_LIST(kPbnList_laneNo),
    CFL_URL_LIST(kPbnList_flag1),
    CFL_URL_LIST(kPbnList_flag2),
    CFL_URL_LIST(kPbnList_bigmax),
    CFL_URL_LIST(kPbnList_bigmin),
    CFL_URL_LIST(kPbnList_smallmax),
    CFL_URL_LIST(kPbnList_smallmin),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "model", m_nModel),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "provider", m_nProvider),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "channelnum", m_nChannelNum),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "minSpeed", m_nMinSpeed),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "maxSpeed", m_nMaxSpeed),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "bigminSpeed", m_nBigMinSpeed),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "bigmaxSpeed", m_nBigMaxSpeed),
    CFL_URL_FIELD(CFLAddPBNDeviceRequset, "useless", m_szUseless),
};

const CFLXmlField kAddPbnAnswer[] = {
    CFL_XML_FIELD_F(CFLAddPBNDeviceResponse, "session", m_nSession, CFL_XML_REQUIRED),
};

}  // namespace

const CFLUrlForm CFLAddPBNDeviceRequset::kForm = CFLMakeUrlForm(kAddPbnFields, 2176, 2176);

const CFLXmlForm CFLAddPBNDeviceResponse::kForm = CFLMakeXmlForm(kAddPbnAnswer);

const CFLPacketDescriptor CFLAddPBNDeviceDescriptor =
    CFLDescribe<CFLAddPBNDeviceRequset, CFLAddPBNDeviceResponse>();
