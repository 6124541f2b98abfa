#include "cfl/further/CFLInterrogationSession.h"

#include <cstring>

#include "cfl/CFLBodyText.h"

#include "cfl/CFLParamsList.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kCFLCULoginInterrogationFields[] = {
    CFL_URL_FIELD(CFLCULoginInterrogationRequest, "m_loginUserName", m_szLoginUserName),
};

const CFLUrlField kCFLCUNotifyAllFields[] = {
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_userName", m_szUserName),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_ip", m_szIp),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_roomName", m_szRoomName),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_roomId", m_szRoomId),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_firstTimeAsk", m_nFirstTimeAsk),
    CFL_URL_FIELD(CFLCUNotifyAllRequest, "m_status", m_nStatus),
};

const CFLUrlField kCFLCUGetTemplateListFields[] = {
    CFL_URL_FIELD(CFLCUGetTemplateListRequest, "m_dbOperator", m_nDbOperator),
};

const CFLUrlField kCFLCUInterrogationSeqFields[] = {
    CFL_URL_FIELD(CFLCUInterrogationSeqRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUInterrogationSeqRequest, "m_caseId", m_szCaseId),
};

const CFLUrlField kCFLCUGetInterrogationUserGroupsFields[] = {
    CFL_URL_FIELD(CFLCUGetInterrogationUserGroupsRequest, "m_userId", m_nUserId),
    CFL_URL_FIELD(CFLCUGetInterrogationUserGroupsRequest, "m_role", m_nRole),
};

const CFLUrlField kCFLCUGetSingleCaseInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_roomId", m_nRoomId),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_iParam1", m_nIParam1),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_iParam2", m_nIParam2),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_strMsg1", m_szStrMsg1),
    CFL_URL_FIELD(CFLCUGetSingleCaseInfoRequest, "m_strMsg2", m_szStrMsg2),
};

const CFLUrlField kCFLCUGetInterrogateLabelInfoFields[] = {
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_iParam1", m_nIParam1),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_iParam2", m_nIParam2),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_strMsg1", m_szStrMsg1),
    CFL_URL_FIELD(CFLCUGetInterrogateLabelInfoRequest, "m_strMsg2", m_szStrMsg2),
};

const CFLUrlField kCFLCUDownLoadNoteFields[] = {
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_dbOperator", m_nDbOperator),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_trialSeq", m_nTrialSeq),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_caseID", m_szCaseID),
    CFL_URL_FIELD(CFLCUDownLoadNoteRequest, "m_CaseDepartment", m_szCaseDepartment),
};

const CFLXmlField kInterrogationSeqXml[] = {
    CFL_XML_FIELD(CFLCUInterrogationSeqResponse, "m_caseId", m_szCaseId),
    CFL_XML_FIELD_F(CFLCUInterrogationSeqResponse, "m_seq", m_nSeq, CFL_XML_REQUIRED),
};

template <size_t N>
void ReadItemText(CXmlDocument& document, const char* name, char (&field)[N], size_t kept)
{
    std::string text = document.GetItem(name);
    size_t n = text.size() < kept ? text.size() : kept;
    memcpy(field, text.data(), n);
    field[n] = '\0';
}

int32_t ReadItemNumber(CXmlDocument& document, const char* name)
{
    return static_cast<int32_t>(document.GetItemUInt(name));
}

}  // namespace

const CFLUrlForm CFLCULoginInterrogationRequest::kForm =
    CFLMakeUrlForm(kCFLCULoginInterrogationFields, 512, 512, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUNotifyAllRequest::kForm =
    CFLMakeUrlForm(kCFLCUNotifyAllFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUGetTemplateListRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetTemplateListFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUInterrogationSeqRequest::kForm =
    CFLMakeUrlForm(kCFLCUInterrogationSeqFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUGetInterrogationUserGroupsRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetInterrogationUserGroupsFields, 128, 128, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUGetSingleCaseInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetSingleCaseInfoFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUGetInterrogateLabelInfoRequest::kForm =
    CFLMakeUrlForm(kCFLCUGetInterrogateLabelInfoFields, 256, 256, CFL_FORM_AMP_AFTER_LAST);
const CFLUrlForm CFLCUDownLoadNoteRequest::kForm = CFLMakeUrlForm(kCFLCUDownLoadNoteFields, 256, 256);
const CFLPacketDescriptor CFLCULoginInterrogationDescriptor =
    CFLDescribe<CFLCULoginInterrogationRequest, CFLCULoginInterrogationResponse>();
const CFLPacketDescriptor CFLCUNotifyAllDescriptor =
    CFLDescribe<CFLCUNotifyAllRequest, CFLCUNotifyAllResponse>();
const CFLPacketDescriptor CFLCUGetTemplateListDescriptor =
    CFLDescribe<CFLCUGetTemplateListRequest, CFLCUGetTemplateListResponse>();
const CFLPacketDescriptor CFLCUInterrogationSeqDescriptor =
    CFLDescribe<CFLCUInterrogationSeqRequest, CFLCUInterrogationSeqResponse>();
const CFLPacketDescriptor CFLCUGetInterrogationUserGroupsDescriptor =
    CFLDescribe<CFLCUGetInterrogationUserGroupsRequest, CFLCUGetInterrogationUserGroupsResponse>();
const CFLPacketDescriptor CFLCUGetSingleCaseInfoDescriptor =
    CFLDescribe<CFLCUGetSingleCaseInfoRequest, CFLCUGetSingleCaseInfoResponse>();
const CFLPacketDescriptor CFLCUGetInterrogateLabelInfoDescriptor =
    CFLDescribe<CFLCUGetInterrogateLabelInfoRequest, CFLCUGetInterrogateLabelInfoResponse>();
const CFLPacketDescriptor CFLCUDownLoadNoteDescriptor =
    CFLDescribe<CFLCUDownLoadNoteRequest, CFLCUDownLoadNoteResponse>();
const CFLXmlForm CFLCUInterrogationSeqResponse::kForm = CFLMakeXmlForm(kInterrogationSeqXml);

CFLCULoginInterrogationResponse::~CFLCULoginInterrogationResponse()
{
    for (CFLInterrogationRoom& room : m_rooms)
        explicit_bzero(room.hostLoginPSW, sizeof(room.hostLoginPSW));
}

int32_t CFLCULoginInterrogationResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(
        document, "InterrogationRoomList", "InterrogationRoomInfo", m_rooms,
        [&](const CFLInterrogationRoom& room) {
            document.SetItemInt("interrogationRoomId", room.interrogationRoomId);
            document.SetItem("interrogationRoomName", CFLFieldText(room.interrogationRoomName).c_str());
            document.SetItem("interrogationClientIP", CFLFieldText(room.interrogationClientIP).c_str());
            document.SetItem("deviceId", CFLFieldText(room.deviceId).c_str());
            document.SetItem("devIP", CFLFieldText(room.devIP).c_str());
            document.SetItemInt("devPort", room.devPort);
            document.SetItem("hostLoginName", CFLFieldText(room.hostLoginName).c_str());
            document.SetItem("hostLoginPSW", CFLFieldText(room.hostLoginPSW).c_str());
            document.SetItemInt("isOnline", room.isOnline);
        });
    return 0;
}

int32_t CFLCULoginInterrogationResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "InterrogationRoomList", "InterrogationRoomInfo", [&] {
        CFLInterrogationRoom room;
        room.interrogationRoomId = ReadItemNumber(document, "interrogationRoomId");
        ReadItemText(document, "interrogationRoomName", room.interrogationRoomName, 63);
        ReadItemText(document, "interrogationClientIP", room.interrogationClientIP, 31);
        ReadItemText(document, "deviceId", room.deviceId, 31);
        ReadItemText(document, "devIP", room.devIP, 31);
        room.devPort = ReadItemNumber(document, "devPort");
        ReadItemText(document, "hostLoginName", room.hostLoginName, 31);
        ReadItemText(document, "hostLoginPSW", room.hostLoginPSW, 15);
        room.isOnline = ReadItemNumber(document, "isOnline");
        m_rooms.push_back(room);
    });
    return 0;
}

int32_t CFLCUNotifyAllResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "OnlineUserList", "OnlineUserInfo", m_users, [&](const CFLOnlineUser& user) {
        document.SetItem("userName", CFLFieldText(user.userName).c_str());
        document.SetItem("ip", CFLFieldText(user.ip).c_str());
        document.SetItem("roomName", CFLFieldText(user.roomName).c_str());
        document.SetItem("roomId", CFLFieldText(user.roomId).c_str());
        document.SetItemInt("status", user.status);
    });
    return 0;
}

int32_t CFLCUNotifyAllResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "OnlineUserList", "OnlineUserInfo", [&] {
        CFLOnlineUser user;
        ReadItemText(document, "userName", user.userName, 30);
        ReadItemText(document, "ip", user.ip, 30);
        ReadItemText(document, "roomName", user.roomName, 30);
        ReadItemText(document, "roomId", user.roomId, 30);
        user.status = ReadItemNumber(document, "status");
        m_users.push_back(user);
    });
    return 0;
}

int32_t CFLCUGetTemplateListResponse::FillParams(CXmlDocument& document)
{
    CFLWriteParamsList(document, "NoteTemplateList", "NoteTemplateInfo", m_templates,
                       [&](const CFLNoteTemplateInfo& info) {
                           document.SetItemInt("id", info.id);
                           document.SetItem("templateName", CFLFieldText(info.templateName).c_str());
                           document.SetItem("templateType", CFLFieldText(info.templateType).c_str());
                       });
    return 0;
}

int32_t CFLCUGetTemplateListResponse::ReadParams(CXmlDocument& document)
{
    CFLReadParamsList(document, "NoteTemplateList", "NoteTemplateInfo", [&] {
        CFLNoteTemplateInfo info;
        info.id = ReadItemNumber(document, "id");
        ReadItemText(document, "templateName", info.templateName, 255);
        ReadItemText(document, "templateType", info.templateType, 255);
        m_templates.push_back(info);
    });
    return 0;
}
