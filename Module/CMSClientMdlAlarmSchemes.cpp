// The CMS module's alarm schemes, their time templates and the alarm-type
// options, with the pushes that announce changed schemes.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUDeleteSchemeInfo.h"
#include "cfl/further/CFLCUGetSchemeInfo.h"
#include "cfl/further/CFLCUSaveSchemeFile.h"
#include "cfl/further/CFLCuGetSchemeList.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

const CMSClientMdl::RowGroup& CMSClientMdl::AlarmSchemeGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_SCHEME_LIST, &CMSClientMdl::HandleGetSchemeList},
        {RWSDK_CMD_GET_SCHEME_FILE, &CMSClientMdl::HandleGetSchemeFile},
        {RWSDK_CMD_SAVE_SCHEME_FILE, &CMSClientMdl::HandleSaveSchemeFile},
        {RWSDK_CMD_DEL_SCHEME_FILE, &CMSClientMdl::HandleDelSchemeFile},
        {RWSDK_CMD_TIME_TEMPLATE, &CMSClientMdl::HandleTimeTemplate},
        {RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE, &CMSClientMdl::HandleAlarmTypeOption},
        {RWSDK_CMD_CUSTOM_ALARM_TYPE, &CMSClientMdl::HandleAlarmTypeOption},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCuGetSchemeListRequest::kOperation, &CMSClientMdl::OnSchemeListResponse},
        {CFLCUGetSchemeInfoRequest::kOperation, &CMSClientMdl::OnSchemeInfoResponse},
        {CFLCUSaveSchemeFileRequest::kOperation, &CMSClientMdl::OnSaveSchemeResponse},
        {CFLCUDeleteSchemeInfoRequest::kOperation, &CMSClientMdl::OnNoFieldsResponse},
        {CFLCUDatetimeTemplateQueryRequest::kOperation, &CMSClientMdl::OnTimeTemplateResponse},
    };
    static const PushRow kPushes[] = {
        {87, 89, &CMSClientMdl::PushSchemeChange},
        {184, 186, &CMSClientMdl::PushSchemeChange},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes};
    return group;
}

int CMSClientMdl::HandleGetSchemeList(RWSDKMessage* msg)
{
    auto* list = msg->Payload<GetSchemeListMsg>();
    if (!list)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCuGetSchemeListRequest;
    if (request)
        request->m_nParam = static_cast<uint32_t>(list->m_nParam);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnSchemeListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* list = waiting->Payload<GetSchemeListMsg>();
    auto* answer = dynamic_cast<CFLCuGetSchemeListResponse*>(packet);
    if (!list || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    list->m_schemes.clear();
    // An answer without a list is an empty list.
    if (length > 0 && answer->ParseBody(text, length) != 0) {
        list->m_nCount = 0;
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    for (const CFLSchemeRecord& from : answer->m_list) {
        AlarmSchemeInfo to;
        to.nStatus = from.status;
        to.nDbId = static_cast<int32_t>(from.dbid);
        wbl::DStr::strcpy_x(to.szSchemeName, sizeof to.szSchemeName, from.schemename);
        to.nTemplateId = static_cast<int32_t>(from.templateid);
        wbl::DStr::strcpy_x(to.szDesc, sizeof to.szDesc, from.desc);
        list->m_schemes.push_back(to);
    }
    list->m_nCount = static_cast<int32_t>(list->m_schemes.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleGetSchemeFile(RWSDKMessage* msg)
{
    auto* file = msg->Payload<GetSchemeFileMsg>();
    if (!file)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUGetSchemeInfoRequest;
    if (request)
        request->m_nId = static_cast<uint32_t>(file->m_nSchemeId);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnSchemeInfoResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* file = waiting->Payload<GetSchemeFileMsg>();
    auto* answer = ParsedAs<CFLCUGetSchemeInfoResponse>(packet, body);
    if (!file || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    file->m_nTemplateId = static_cast<int32_t>(answer->m_nTemplateId);
    file->m_nStatus = static_cast<int32_t>(answer->m_nStatus);
    wbl::DStr::strcpy_x(file->m_szSchemeName, sizeof file->m_szSchemeName, answer->m_szSchemeName);
    wbl::DStr::strcpy_x(file->m_szDesc, sizeof file->m_szDesc, answer->m_szDesc);
    if (answer->GetData())
        file->m_strFile.assign(answer->GetData(), answer->GetDataLen());
    else
        file->m_strFile.clear();
    file->m_nFileLength = static_cast<int32_t>(file->m_strFile.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleSaveSchemeFile(RWSDKMessage* msg)
{
    auto* save = msg->Payload<SaveSchemeFileMsg>();
    if (!save)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUSaveSchemeFileRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    PacketRef<CFLMessage> hold(request);
    request->m_nId = static_cast<uint32_t>(save->m_nSchemeId);
    request->m_nTemplateId = static_cast<uint32_t>(save->m_nTemplateId);
    save->m_szSchemeName[sizeof save->m_szSchemeName - 1] = '\0';
    save->m_szDesc[sizeof save->m_szDesc - 1] = '\0';
    wbl::DStr::strcpy_x(request->m_szSchemeName, sizeof request->m_szSchemeName, save->m_szSchemeName);
    wbl::DStr::strcpy_x(request->m_szDesc, sizeof request->m_szDesc, save->m_szDesc);
    request->m_nStatus = static_cast<uint32_t>(save->m_nStatus);
    request->m_nParam = static_cast<uint32_t>(save->m_nParam);
    const size_t length = save->m_nFileLength > 0
                              ? std::min(save->m_strFile.size(), static_cast<size_t>(save->m_nFileLength))
                              : 0;
    request->SetData(static_cast<uint32_t>(length), length ? save->m_strFile.data() : nullptr);
    // A name or description that would add pairs to the body is refused;
    // a failed writer is reported as a send failure.
    if (request->BuildBody() != 0 || !request->GetBody())
        return RWSDK_RET_SENDDATA_FAILED;
    return SendLargeAndWait(request, request->GetBody(), request->GetBodyLen(), msg);
}

int CMSClientMdl::OnSaveSchemeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* save = waiting->Payload<SaveSchemeFileMsg>();
    auto* answer = dynamic_cast<CFLCUSaveSchemeFileResponse*>(packet);
    if (save && answer)
        save->m_nSchemeId = static_cast<int32_t>(answer->m_nId);
    ReturnMsg(waiting, save && answer ? 0 : RWSDK_RET_DECODE_PDU_FAILED);
    return 0;
}

int CMSClientMdl::HandleDelSchemeFile(RWSDKMessage* msg)
{
    auto* del = msg->Payload<DelSchemeFileMsg>();
    if (!del)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUDeleteSchemeInfoRequest;
    if (request) {
        request->m_nId = static_cast<uint32_t>(del->m_nSchemeId);
        request->m_nParam = del->m_bParam;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::HandleTimeTemplate(RWSDKMessage* msg)
{
    auto* query = msg->Payload<TimeTemplateMsg>();
    if (!query)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCUDatetimeTemplateQueryRequest;
    if (request)
        request->m_nUserId = static_cast<uint32_t>(query->m_nTemplateId);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnTimeTemplateResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* query = waiting->Payload<TimeTemplateMsg>();
    auto* answer = dynamic_cast<CFLCUDatetimeTemplateQueryResponse*>(packet);
    const char* text = nullptr;
    int32_t length = 0;
    if (answer)
        BodyOf(packet, body, &text, &length);
    answer = answer && length > 0 ? answer : nullptr;
    if (answer) {
        answer->m_vecItems.clear();
        if (answer->DecodeBody(text, length) != 0)
            answer = nullptr;
    }
    if (!query || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    query->m_templates.clear();
    for (const DatetimeTemplateItem& from : answer->m_vecItems) {
        AlarmSchemeItem to;
        to.nTemplateId = from.DTIId;
        wbl::DStr::strcpy_x(to.szName, sizeof to.szName, from.DTIName);
        wbl::DStr::strcpy_x(to.szRemark, sizeof to.szRemark, from.DTIRemark);
        wbl::DStr::strcpy_x(to.szFlag, sizeof to.szFlag, from.DTIFlag);
        query->m_templates.push_back(to);
    }
    query->m_nCount = static_cast<int32_t>(query->m_templates.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleAlarmTypeOption(RWSDKMessage* msg)
{
    // The option answer carries nothing; the text comes as an option push.
    const bool showLevel = msg->GetPayload()->m_nTypeId == RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE;
    return SendOption(showLevel ? "ShowLevelAlarmType" : "CustomAlarmType", {}, msg, true);
}

int CMSClientMdl::PushSchemeChange(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<CMSAlarmNotifyMsg>(msg, RWSDK_CMD_CMS_ALARM_NOTIFY);
    if (!notice)
        return -1;
    switch (code) {
        case 87:
            notice->m_nNoticeKind = 4;
            notice->m_nParam1 = push.m_nParam1;
            break;
        case 88:
            notice->m_nNoticeKind = 5;
            notice->m_nParam1 = push.m_nParam1;
            notice->m_nParam2 = push.m_nParam2;
            notice->m_nNumber = strtoll(push.m_szMsg1, nullptr, 10);
            wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg2);
            break;
        case 89:
            notice->m_nNoticeKind = 6;
            notice->m_nParam1 = push.m_nParam1;
            wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg2);
            break;
        case 184:
        case 185:
        case 186:
            notice->m_nNoticeKind = code - 183;
            wbl::DStr::strcpy_x(notice->m_szText, sizeof notice->m_szText, push.m_szMsg1);
            break;
        default:
            return -1;
    }
    return Notify(msg.get());
}

}  // namespace RWSdk
