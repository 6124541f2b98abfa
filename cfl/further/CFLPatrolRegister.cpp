#include "cfl/further/CFLPatrolRegister.h"

#include "wbl/str/DStr.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUPatrolPersonFields[] = {
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "personid", m_szPersonid),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "personname", m_szPersonname),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "linkphone", m_szLinkphone),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "linkaddress", m_szLinkaddress),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolPersonRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolAddressFields[] = {
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "addressid", m_szAddressid),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "addressname", m_szAddressname),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolAddressRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolEventFields[] = {
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "eventid", m_szEventid),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "describe", m_szDescribe),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolEventRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolStickFields[] = {
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "stickid", m_szStickid),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "stickattribute", m_szStickattribute),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "sticktype", m_nSticktype),
    CFL_URL_FIELD(CFLCUPatrolStickRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolAddressGroupsFields[] = {
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "groupid", m_szGroupid),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "groupname", m_szGroupname),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "picrootpath", m_szPicrootpath),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolAddressGroupsRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolCallRecordFields[] = {
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "patrolcalltime", m_szPatrolcalltime),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "personid", m_szPersonid),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "addressid", m_szAddressid),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "lowdomainuser", m_szLowdomainuser),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "lowdomainusergroup", m_szLowdomainusergroup),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "cappicrootpath", m_szCappicrootpath),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolCallRecordRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolPersonRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolPersonFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolPersonDescriptor =
    CFLDescribe<CFLCUPatrolPersonRequest, CFLCUPatrolPersonResponse>();
const CFLUrlForm CFLCUPatrolAddressRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolAddressFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolAddressDescriptor =
    CFLDescribe<CFLCUPatrolAddressRequest, CFLCUPatrolAddressResponse>();
const CFLUrlForm CFLCUPatrolEventRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolEventFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolEventDescriptor =
    CFLDescribe<CFLCUPatrolEventRequest, CFLCUPatrolEventResponse>();
const CFLUrlForm CFLCUPatrolStickRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolStickFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolStickDescriptor =
    CFLDescribe<CFLCUPatrolStickRequest, CFLCUPatrolStickResponse>();
const CFLUrlForm CFLCUPatrolAddressGroupsRequest::kForm =
    CFLMakeUrlForm(kCFLCUPatrolAddressGroupsFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolAddressGroupsDescriptor =
    CFLDescribe<CFLCUPatrolAddressGroupsRequest, CFLCUPatrolAddressGroupsResponse>();
const CFLUrlForm CFLCUPatrolCallRecordRequest::kForm =
    CFLMakeUrlForm(kCFLCUPatrolCallRecordFields, 192, 1024);
const CFLPacketDescriptor CFLCUPatrolCallRecordDescriptor =
    CFLDescribe<CFLCUPatrolCallRecordRequest, CFLCUPatrolCallRecordResponse>();
const CFLPacketDescriptor CFLWebPatrolMsgUpdateDescriptor =
    CFLDescribe<CFLWebPatrolMsgUpdateRequest, CFLWebPatrolMsgUpdateResponse>();
int32_t CFLWebPatrolMsgUpdateRequest::Encode()
{
    m_body[0] = '\0';
    m_nBodyLength = 0;
    m_nContentLength = 0;
    wbl::DStr::sprintf_x(m_szRequestURI, sizeof(m_szRequestURI),
                         "http://%s:%d/customize-patrol/reflash.action?type=%d&act=%d", m_szServerAddress,
                         m_nServerPort, m_nType, m_nAct);
    m_nContentType = 0;
    wbl::DStr::strcpy_x(m_szContentType, sizeof(m_szContentType),
                        "application/x-www-form-urlencoded;charset=UTF-8");
    return SerializeMessage();
}
