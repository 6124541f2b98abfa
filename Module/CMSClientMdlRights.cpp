// The CMS module's user rights and account requests: menu and function
// rights, video limits, the users a leader leads, password changes.
#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>

#include "Module/CMSClientMdlRows.h"
#include "Module/PacketRef.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/LoginMsg.h"
#include "cfl/client/CFLCUChangePassword.h"
#include "cfl/further/CFLCUGetAuthority.h"
#include "cfl/further/CFLCUGetFunRight.h"
#include "cfl/further/CFLCUGetLeaderIds.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "wbl/str/DStr.h"

namespace RWSdk {

const CMSClientMdl::RowGroup& CMSClientMdl::RightsGroup()
{
    static const RequestRow kRequests[] = {
        {RWSDK_CMD_GET_MENU_RIGHT, &CMSClientMdl::HandleGetMenuRight},
        {RWSDK_CMD_GET_FUN_RIGHT, &CMSClientMdl::HandleGetFunRight},
        {RWSDK_CMD_ASK_USER_AUTHORITY, &CMSClientMdl::HandleAskAuthority},
        {RWSDK_CMD_ASK_SYSTEM_TIME, &CMSClientMdl::HandleAskAuthority},
        {RWSDK_CMD_CHANGE_USER_PSW, &CMSClientMdl::HandleChangePassword},
        {RWSDK_CMD_CHANGE_USER_PWD, &CMSClientMdl::HandleChangePassword},
        {RWSDK_CMD_GET_MEMBER_BELOG_TO_LEADER, &CMSClientMdl::HandleGetLeaderMembers},
    };
    static const AnswerRow kAnswers[] = {
        {CFLCUGetMenuRightExRequest::kOperation, &CMSClientMdl::OnMenuRightResponse},
        {CFLCUGetFunRightRequest::kOperation, &CMSClientMdl::OnFunRightResponse},
        {CFLCUGetAuthorityRequest::kOperation, &CMSClientMdl::OnAuthorityResponse},
        {CFLCUChangePasswordRequest::kOperation, &CMSClientMdl::OnChangePasswordResponse},
        {CFLCUGetLeaderIdsRequest::kOperation, &CMSClientMdl::OnLeaderIdsResponse},
    };
    static const RowGroup group = {kRequests, kAnswers};
    return group;
}

int CMSClientMdl::HandleGetMenuRight(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetMenuRightExRequest;
    if (request)
        snprintf(request->m_szUserId, sizeof request->m_szUserId, "%d", UserId());
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] User:%d Send GetMenuRight Msg to CMS.", UserId());
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnMenuRightResponse(CFLMessage* packet, RWSDKMessage* waiting, const char* body)
{
    auto* rights = waiting->Payload<GetMenuRightMsg>();
    auto* answer = dynamic_cast<CFLCUGetMenuRightExResponse*>(packet);
    if (!rights || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    if (body) {
        // A large answer: its document came apart from the head.
        const std::string text(body, static_cast<size_t>(std::max(0, packet->Http().m_nContentLength)));
        answer->FromXml(text.c_str());
    }
    rights->m_rights = answer->m_vecRightTypes;
    rights->m_nCount = static_cast<int32_t>(rights->m_rights.size());
    ReturnMsg(waiting, 0);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] Got MenuRight from CMS and send to KVAClient.");
    return 0;
}

int CMSClientMdl::HandleGetFunRight(RWSDKMessage* msg)
{
    auto* right = msg->Payload<GetFunRightMsg>();
    if (!right)
        return RWSDK_RET_MSG_EMPTY;
    right->m_szUserName[sizeof right->m_szUserName - 1] = '\0';
    right->m_szPassword[sizeof right->m_szPassword - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUGetFunRightRequest;
    if (request) {
        wbl::DStr::strcpy_x(request->m_szUserName, sizeof request->m_szUserName, right->m_szUserName);
        wbl::DStr::strcpy_x(request->m_szPassword, sizeof request->m_szPassword, right->m_szPassword);
        request->m_nRight = right->m_nRight;
    }
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] User:%s Send GetFunRight(%d) Msg to CMS.", right->m_szUserName,
              right->m_nRight);
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnFunRightResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* right = waiting->Payload<GetFunRightMsg>();
    auto* answer = dynamic_cast<CFLCUGetFunRightResponse*>(packet);
    if (!right || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    right->m_nAnswer1 = answer->m_nRight;
    right->m_nAnswer2 = answer->m_nEnable;
    ReturnMsg(waiting, 0);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] Got FunRight from CMS and send to KVAClient.");
    return 0;
}

int CMSClientMdl::HandleAskAuthority(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetAuthorityRequest;
    if (request) {
        request->m_nId = m_nId;
        request->m_nType = msg->GetPayload()->m_nTypeId == RWSDK_CMD_ASK_USER_AUTHORITY ? 1 : 2;
    }
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnAuthorityResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* answer = dynamic_cast<CFLCUGetAuthorityResponse*>(packet);
    if (!answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    auto number = [&](const char* name) {
        return static_cast<int32_t>(strtol(answer->GetParam(name).c_str(), nullptr, 10));
    };
    RWSDKCBMessage* payload = waiting->GetPayload();
    // Each message takes only the fields it has.
    if (auto* type = dynamic_cast<GetDataBaseTypeMsg*>(payload)) {
        type->m_nAnswer = number("DB_TYPE");
    } else if (answer->GetOptionName() == "CU_GET_DB_TYPE") {
        if (auto* db = dynamic_cast<AskForSystemTimeMsg*>(payload))
            db->m_nDbType = number("DB_TYPE");
    } else if (auto* limits = dynamic_cast<AskForUserAuthorityMsg*>(payload)) {
        limits->m_nVideoLimit = number("VideoLimit");
        limits->m_nVideoLenLimit = number("VideoLenLimit");
        limits->m_nUserType = number("userType");
    } else if (auto* first = dynamic_cast<AskForSystemTimeMsg*>(payload)) {
        first->m_nDbType = number("VideoLimit");
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleChangePassword(RWSDKMessage* msg)
{
    auto* change = msg->Payload<ChangeUserPswMsg>();
    if (!change)
        return RWSDK_RET_MSG_EMPTY;
    change->m_szOldPsw[sizeof change->m_szOldPsw - 1] = '\0';
    change->m_szNewPsw[sizeof change->m_szNewPsw - 1] = '\0';
    auto* request = new (std::nothrow) CFLCUChangePasswordRequest;
    if (!request)
        return RWSDK_RET_SENDDATA_EMPTY;
    const bool plainOnly = change->m_nTypeId == RWSDK_CMD_CHANGE_USER_PWD;
    request->m_nUnitId = static_cast<uint32_t>(change->m_nUnitId);
    if (!plainOnly && m_bEncrypted) {
        // The realm of the log-in's own digest, the server's or the log-in's
        // default: a fallback of its own ("cmb") would give digests the
        // server cannot match with the log-in's.
        const std::string& realm = m_strDigestRealm;
        const std::string user = GetLoginUserName();
        std::string oldDigest = DigestHa1(user, realm, change->m_szOldPsw);
        std::string newDigest = DigestHa1(user, realm, change->m_szNewPsw);
        wbl::DStr::strcpy_x(request->m_szOldPassword, sizeof request->m_szOldPassword, oldDigest.c_str());
        wbl::DStr::strcpy_x(request->m_szNewPassword, sizeof request->m_szNewPassword, newDigest.c_str());
    } else {
        wbl::DStr::strcpy_x(request->m_szOldPassword, sizeof request->m_szOldPassword, change->m_szOldPsw);
        wbl::DStr::strcpy_x(request->m_szNewPassword, sizeof request->m_szNewPassword, change->m_szNewPsw);
    }
    return SendAndWait(request, msg, nullptr, !plainOnly);
}

int CMSClientMdl::OnChangePasswordResponse(CFLMessage*, RWSDKMessage* waiting, const char*)
{
    // The next automatic log-in uses the password the CMS accepted.
    if (auto* change = waiting->Payload<ChangeUserPswMsg>()) {
        wbl::DStr::wipe(&m_strPassword[0], m_strPassword.size());
        m_strPassword = change->m_szNewPsw;
    }
    ReturnMsg(waiting, 0);
    return 0;
}

int CMSClientMdl::HandleGetLeaderMembers(RWSDKMessage* msg)
{
    auto* request = new (std::nothrow) CFLCUGetLeaderIdsRequest;
    if (request)
        request->m_nUserId = m_nId;
    return SendAndWait(request, msg);
}

int CMSClientMdl::OnLeaderIdsResponse(CFLMessage* packet, RWSDKMessage* waiting, const char*)
{
    auto* members = waiting->Payload<GetMemberBelogToLeaderMsg>();
    auto* answer = dynamic_cast<CFLCUGetLeaderIdsResponse*>(packet);
    if (!members || !answer) {
        ReturnMsg(waiting, RWSDK_RET_DECODE_PDU_FAILED);
        return 0;
    }
    members->m_bFlag = answer->m_nIsLeader == 1 ? 1 : 0;
    members->m_members1.clear();
    members->m_members2.clear();
    for (const std::string& leader : answer->m_vecLeaders) {
        uint32_t id = 0;
        std::string name;
        CFLSplitLeader(leader, id, name);
        members->m_members1.push_back(std::to_string(id));
        members->m_members2.push_back(name);
    }
    ReturnMsg(waiting, 0);
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] Got OnGetLeadersInfo from CMS and send to KVAClient.");
    return 0;
}

}  // namespace RWSdk
