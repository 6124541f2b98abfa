#include "cfl/further/CFLPatrolPayload.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCUPatrolMapGroupsFields[] = {
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mapgroupsid", m_szMapgroupsid),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mapgroupsname", m_szMapgroupsname),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "maprootpath", m_szMaprootpath),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "mappath", m_szMappath),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolMapGroupsRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolLinePlanFields[] = {
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineplanid", m_szLineplanid),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineplanname", m_szLineplanname),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "lineid", m_szLineid),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolLinePlanRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolRecordFields[] = {
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "lineplanid", m_szLineplanid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolpersonid", m_szPatrolpersonid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolbegintime", m_szPatrolbegintime),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolendtime", m_szPatrolendtime),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "patrolstickid", m_szPatrolstickid),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "state", m_nState),
    CFL_URL_FIELD(CFLCUPatrolRecordRequest, "opttype", m_nOpttype),
};

const CFLUrlField kCFLCUPatrolLineFields[] = {
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "id", m_nId),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "lineid", m_szLineid),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "linename", m_szLinename),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "remark", m_szRemark),
    CFL_URL_FIELD(CFLCUPatrolLineRequest, "opttype", m_nOpttype),
};

}  // namespace

const CFLUrlForm CFLCUPatrolMapGroupsRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolMapGroupsFields, 1024, 1024);
const CFLPacketDescriptor CFLCUPatrolMapGroupsDescriptor =
    CFLDescribe<CFLCUPatrolMapGroupsRequest, CFLCUPatrolMapGroupsResponse>();
const CFLUrlForm CFLCUPatrolLinePlanRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolLinePlanFields, 1024, 1024);
const CFLPacketDescriptor CFLCUPatrolLinePlanDescriptor =
    CFLDescribe<CFLCUPatrolLinePlanRequest, CFLCUPatrolLinePlanResponse>();
const CFLUrlForm CFLCUPatrolRecordRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolRecordFields, 1024, 1024);
const CFLPacketDescriptor CFLCUPatrolRecordDescriptor =
    CFLDescribe<CFLCUPatrolRecordRequest, CFLCUPatrolRecordResponse>();
const CFLUrlForm CFLCUPatrolLineRequest::kForm = CFLMakeUrlForm(kCFLCUPatrolLineFields, 1024, 1024);
const CFLPacketDescriptor CFLCUPatrolLineDescriptor =
    CFLDescribe<CFLCUPatrolLineRequest, CFLCUPatrolLineResponse>();
int32_t CFLBuildPatrolBody(const CFLUrlForm& form, const void* packet, CFLPayloadBody& body)
{
    std::string leading;
    if (CFLUrlFormAppend(form, packet, leading) < 0)
        return -1;
    leading += '&';
    return body.BuildBody(leading);
}

int32_t CFLParsePatrolBody(const CFLUrlForm& form, void* packet, CFLPayloadBody& body, const char* text,
                           int32_t length, int pieces)
{
    return body.ParsePieces(text, length, pieces,
                            [&](const char* key, size_t keyLength, const char* value, size_t size) {
                                std::string pair(key, keyLength);
                                pair += '=';
                                pair.append(value, size);
                                CFLUrlFormRead(form, packet, pair.c_str(), pair.size());
                            });
}
