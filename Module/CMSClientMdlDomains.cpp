// The CMS module's other domains: a domain's organisation tree, the domain
// list and state, the cameras bound to a user, and messages between two
// operator clients that the CMS relays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/ExtraAMsg.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUGetAllDomainInfo.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLCU_GetUserCameraId.h"
#include "cfl/further/CFLCU_NotifyDomainStatus.h"
#include "cfl/further/CFLCU_NotifyRelation.h"
#include "wbl/doc/pugi.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

namespace {
// Decimal ids separated by ","; a trailing "," adds nothing.
std::vector<int32_t> IdList(const char* text)
{
    std::vector<int32_t> ids;
    const char* rest = text;
    while (rest && *rest) {
        ids.push_back(static_cast<int32_t>(strtol(rest, nullptr, 10)));
        rest = strchr(rest, ',');
        if (rest)
            ++rest;
    }
    return ids;
}

template <class Notice>
void FillIds(Notice* notice, int change, const char* text)
{
    notice->m_nChange = change;
    notice->m_ids = IdList(text);
    notice->m_nCount = static_cast<int32_t>(notice->m_ids.size());
}

// The children of root in the answer's XML; false when it does not load or
// has no such element.
bool ChildrenOf(const std::string& xml, const char* root, wbl::pugi::xml_document& doc,
                wbl::pugi::xml_node& node)
{
    if (!doc.load_buffer(xml.data(), xml.size()))
        return false;
    node = doc.child(root);
    return static_cast<bool>(node);
}

void CopyText(char* to, size_t size, const char* from)
{
    wbl::DStr::strcpy_x(to, size, from ? from : "");
}
}  // namespace

const CMSClientMdl::RowGroup& CMSClientMdl::DomainGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_ORG_TREE, &CMSClientMdl::HandleDomainOrgTree},
        {RWSDK_CMD_GET_ALL_DOMAIN_INFO, &CMSClientMdl::HandleDomainList},
        {RWSDK_CMD_GET_USER_CAMERA_ID, &CMSClientMdl::HandleUserCameras},
        {RWSDK_CMD_TO_CU, &CMSClientMdl::HandleToCu},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUGetOrgTreeRequest::kOperation, &CMSClientMdl::OnDomainTreeResponse, RWSDK_CMD_GET_ORG_TREE},
        {CFLCUGetDeviceTreeRequest::kOperation, &CMSClientMdl::OnDomainTreeResponse, RWSDK_CMD_GET_ORG_TREE},
        {CFLCUGetDeviceTreeExRequest::kOperation, &CMSClientMdl::OnDomainTreeResponse,
         RWSDK_CMD_GET_ORG_TREE},
        {CFLCUGetAllDomainInfoRequest::kOperation, &CMSClientMdl::OnDomainListResponse},
        {CFLCU_GetUserCameraIdRequest::kOperation, &CMSClientMdl::OnUserCamerasResponse},
        {CFLCUToCURequest::kOperation, &CMSClientMdl::OnToCuResponse},
    };
    static const PushRow kPushes[] = {
        {26, 28, &CMSClientMdl::PushDomainChange},
    };
    static const NoticeRow kNotices[] = {
        {CFLCU_NotifyRelationRequest::kOperation, &CMSClientMdl::OnRelationNotice},
        {CFLCU_NotifyDomainStatusRequest::kOperation, &CMSClientMdl::OnDomainStatusNotice},
        {CFLCUToCURequest::kOperation, &CMSClientMdl::OnToCuNotice},
    };
    static const RowGroup group = {kRequests, kAnswers, kPushes, kNotices};
    return group;
}

int CMSClientMdl::HandleDomainOrgTree(RWSDKMessage* msg)
{
    auto* tree = msg->Payload<GetOrgTreeMsg>();
    if (!tree)
        return RWSDK_RET_MSG_EMPTY;
    tree->m_szOrgCode[sizeof tree->m_szOrgCode - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUGetOrgTreeRequest;
    if (request) {
        request->m_nId = static_cast<uint32_t>(UserId());
        request->m_nType = 13;
        request->m_nCompressType = 0;
        request->m_nSubType = tree->m_nSubType;
        wbl::DStr::strcpy_x(request->m_szCode, sizeof request->m_szCode, tree->m_szOrgCode);
        request->m_nTime = 0;
        request->m_nReserved = 0;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnDomainTreeResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    if (auto* tree = waiting->Payload<GetOrgTreeMsg>()) {
        tree->m_strTree.assign(text ? text : "", static_cast<size_t>(length));
        tree->m_nTreeLength = length;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleDomainList(RWSDKMessage* msg)
{
    return SendAndWait(new (std::nothrow) CFLCUGetAllDomainInfoRequest, msg);
}

int CMSClientMdl::OnDomainListResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    auto* list = waiting->Payload<GetAllDomainInfoMsg>();
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root;
    if (!list ||
        !ChildrenOf(std::string(text ? text : "", static_cast<size_t>(length)), "DomainInfos", doc, root)) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    list->m_domains.clear();
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != wbl::pugi::node_element)
            continue;
        DomainInfo domain;
        domain.nId = child.attribute("id").as_int(0);
        CopyText(domain.szIp, sizeof domain.szIp, child.attribute("ip").value());
        domain.nPort = child.attribute("port").as_int(0);
        CopyText(domain.szName, sizeof domain.szName, child.attribute("name").value());
        domain.nStatus = child.attribute("status").as_int(0);
        list->m_domains.push_back(domain);
    }
    list->m_nCount = static_cast<int32_t>(list->m_domains.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleUserCameras(RWSDKMessage* msg)
{
    auto* cameras = msg->Payload<GetUserCameraIdMsg>();
    if (!cameras)
        return RWSDK_RET_MSG_EMPTY;
    auto* request = new (std::nothrow) CFLCU_GetUserCameraIdRequest;
    if (request) {
        request->m_nFlag = 0;
        snprintf(request->m_szUserId, sizeof request->m_szUserId, "%d", cameras->m_nUserId);
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnUserCamerasResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    const char* text = nullptr;
    int32_t length = 0;
    BodyOf(packet, body, &text, &length);
    auto* cameras = waiting->Payload<GetUserCameraIdMsg>();
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root;
    if (!cameras || !ChildrenOf(std::string(text ? text : "", static_cast<size_t>(length)),
                                "ResourceBandInfo", doc, root)) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    auto cut = [](const char* value) { return std::string(value).substr(0, 63); };
    cameras->m_records.clear();
    for (wbl::pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != wbl::pugi::node_element)
            continue;
        UserCameraRecord record;
        record.strUserId = std::to_string(child.attribute("userid").as_int(0));
        record.strUser = cut(child.attribute("user").value());
        record.strId = cut(child.attribute("id").value());
        record.strTel = cut(child.attribute("tel").value());
        record.strLevel = std::to_string(child.attribute("level").as_int(0));
        cameras->m_records.push_back(record);
    }
    cameras->m_nCount = static_cast<int32_t>(cameras->m_records.size());
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleToCu(RWSDKMessage* msg)
{
    auto* cu = msg->Payload<ToCUMsg>();
    if (!cu)
        return RWSDK_RET_MSG_EMPTY;
    cu->m_szFrom[sizeof cu->m_szFrom - 1] = '\0';
    cu->m_szTo[sizeof cu->m_szTo - 1] = '\0';
    cu->m_szOption[sizeof cu->m_szOption - 1] = '\0';
    auto fill = [cu](CFLOptionCarrier* option, char* from, size_t fromSize, char* to, size_t toSize) {
        option->SetOptionName(cu->m_szOption);
        wbl::DStr::strcpy_x(from, fromSize, cu->m_szFrom);
        wbl::DStr::strcpy_x(to, toSize, cu->m_szTo);
        for (ToCUParam& p : cu->m_params) {
            p.szName[sizeof p.szName - 1] = '\0';
            p.szValue[sizeof p.szValue - 1] = '\0';
            option->SetParam(p.szName, p.szValue);
        }
    };
    if (cu->m_nDirection == ToCUMsg::SEND) {
        auto* request = new (std::nothrow) CFLCUToCURequest;
        if (request) {
            fill(request, request->m_szFrom, sizeof request->m_szFrom, request->m_szTo,
                 sizeof request->m_szTo);
            request->m_nGrade = cu->m_nGrade;
        }
        return SendAndWait(request, msg);
    }
    if (cu->m_nDirection != ToCUMsg::ANSWER)
        return -1;
    if (!IsLogined())
        return RWSDK_RET_ALREADY_LOGOUT;
    // The answer goes under the sequence of the message it answers, and
    // nothing waits for it.
    CFLCUToCURequest asked;
    asked.m_nSequence = static_cast<uint32_t>(cu->m_nAnsweredSeq);
    CFLMessageResponse* made = CFLMessage::CreateResponseFor(&asked, 200, "OK");
    PacketRef<CFLMessage> hold(made);
    auto* answer = dynamic_cast<CFLCUToCUResponse*>(made);
    if (!answer)
        return RWSDK_RET_SENDDATA_EMPTY;
    fill(answer, answer->m_szFrom, sizeof answer->m_szFrom, answer->m_szTo, sizeof answer->m_szTo);
    answer->m_nSequence = static_cast<uint32_t>(cu->m_nAnsweredSeq);
    return SendPacket(answer);
}

namespace {
template <class Packet>
void ReadToCu(const Packet& packet, ToCUMsg& cu)
{
    CopyText(cu.m_szFrom, sizeof cu.m_szFrom, packet.m_szFrom);
    CopyText(cu.m_szTo, sizeof cu.m_szTo, packet.m_szTo);
    CopyText(cu.m_szOption, sizeof cu.m_szOption, packet.GetOptionName().c_str());
    CFLOptionBody::Params params;
    packet.CopyParams(params);
    cu.m_params.clear();
    for (const auto& p : params) {  // in ascending name order
        ToCUParam param = {};
        CopyText(param.szName, sizeof param.szName, p.first.c_str());
        CopyText(param.szValue, sizeof param.szValue, p.second.c_str());
        cu.m_params.push_back(param);
    }
    cu.m_nParamCount = static_cast<int32_t>(cu.m_params.size());
}
}  // namespace

int CMSClientMdl::OnToCuResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUToCUResponse*>(packet);
    auto* cu = waiting->Payload<ToCUMsg>();
    if (answer && cu) {
        cu->m_nDirection = ToCUMsg::ANSWER;
        ReadToCu(*answer, *cu);
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::OnToCuNotice(CFLMessage* packet, const char*)
{
    auto* request = dynamic_cast<CFLCUToCURequest*>(packet);
    if (!request)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* cu = NewNoticeOf<ToCUMsg>(msg, RWSDK_CMD_TO_CU);
    if (!cu)
        return -1;
    cu->m_nSequence = 0;
    cu->m_nDirection = ToCUMsg::SEND;
    cu->m_nAnsweredSeq = static_cast<int32_t>(request->m_nSequence);
    cu->m_nGrade = request->m_nGrade;
    ReadToCu(*request, *cu);
    return Notify(msg.get());
}

int CMSClientMdl::PushDomainChange(const CFLCUMessageRequest& push, int code)
{
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyAllDomainInfoMsg>(msg, RWSDK_CMD_NOTIFY_ALL_DOMAIN_INFO);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    FillIds(notice, code == 26 ? 1 : code == 27 ? 3 : 2, push.m_szMsg1);
    return Notify(msg.get());
}

int CMSClientMdl::OnRelationNotice(CFLMessage* packet, const char*)
{
    auto* relation = dynamic_cast<CFLCU_NotifyRelationRequest*>(packet);
    if (!relation)
        return -1;
    relation->m_szDomainId[sizeof relation->m_szDomainId - 1] = '\0';
    relation->m_szUserId[sizeof relation->m_szUserId - 1] = '\0';
    if (relation->m_szDomainId[0])
        return 0;  // another domain's relations are not ours
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyRelationMsg>(msg, RWSDK_CMD_NOTIFY_RELATION);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    const int flag = relation->m_nFlag;
    FillIds(notice, flag == 143 ? 1 : flag == 144 ? 2 : flag == 145 ? 3 : 0, relation->m_szUserId);
    return Notify(msg.get());
}

int CMSClientMdl::OnDomainStatusNotice(CFLMessage* packet, const char*)
{
    auto* status = dynamic_cast<CFLCU_NotifyDomainStatusRequest*>(packet);
    if (!status)
        return -1;
    wbl::DRefPtr<RWSDKMessage> msg;
    auto* notice = NewNoticeOf<NotifyDomainStatusMsg>(msg, RWSDK_CMD_NOTIFY_DOMAIN_STATUS);
    if (!notice)
        return -1;
    notice->m_nSequence = 0;
    notice->m_nDomainId = status->m_nDomainID;
    notice->m_nStatus = status->m_nStatus;
    return Notify(msg.get());
}

}  // namespace RWSdk
