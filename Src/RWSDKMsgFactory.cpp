#include "Src/RWSDKMsgFactory.h"

#include <new>

#include "Src/RWSDKMsgRow.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/CleanupMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"

namespace RWSdk {

CleanupMsg::CleanupMsg()
    : RWSDKCBMessage(RWSDK_CMD_CLEANUP, RWSDK_MSG_KIND_NOTIFY, 0, 0), m_nSpan(RWSDKTime::GetCurrentTime())
{
}

namespace {

typedef RWSDKCBMessage* (*Creator)(int typeId);

template <class T>
RWSDKCBMessage* Create(int typeId)
{
    return CreatePayloadOf<T>(typeId);
}

// One row per type id; a class that serves several ids has a row for each.
const RWSDKMsgRow kEntries[] = {
    {RWSDK_CMD_PRELOGIN, Create<LoginMsg>},
    {RWSDK_CMD_LOGIN, Create<LoginMsg>},
    {RWSDK_CMD_LOGIN_ENCRYPT, Create<LoginMsg>},
    {RWSDK_CMD_LOGOUT, Create<LogoutMsg>},
    {RWSDK_CMD_ORG_CHANGE, Create<OrgChangeMsg>},
    {RWSDK_CMD_CMS_CLOSE, Create<CmsCloseMsg>},
    {RWSDK_CMD_SET_SYNC_TIME, Create<SetSyncTimeMsg>},
    {RWSDK_CMD_USER_STATE_NOTIFY, Create<UserStateNotifyMsg>},
    {RWSDK_CMD_USER_DATA_CHANGE, Create<UserDateChangeMsg>},
    {RWSDK_CMD_USER_PSW_CHANGE, Create<UserPswChangeMsg>},
    {RWSDK_CMD_ASK_USER_AUTHORITY, Create<AskForUserAuthorityMsg>},
    {RWSDK_CMD_ASK_SYSTEM_TIME, Create<AskForSystemTimeMsg>},
    {RWSDK_CMD_USER_CLIENT_CHANGE_PSW, Create<UserClientChangePswMsg>},
    {RWSDK_CMD_CHANGE_USER_PSW, Create<ChangeUserPswMsg>},
    {RWSDK_CMD_SET_MAX_PLAY_WND, Create<SetMaxPlayWndNumMsg>},
    {RWSDK_CMD_GET_SERVER_INFO, Create<GetServerInfoMsg>},
    {RWSDK_CMD_GET_SERVER_SPM_CONFIG, Create<GetServerSPMConfigMsg>},
    {RWSDK_CMD_CHANGE_USER_PWD, Create<ChangeUserPwdMsg>},
    {RWSDK_CMD_SYNC_TIME_TO_CMS, Create<SyncTimeToCmsMsg>},
    {RWSDK_CMD_SPM_SERVER_LIST, Create<GetSPMServerListMsg>},

    {RWSDK_CMD_VIDEO_FIRST_DATA, Create<VideoReceiveFirstDataMsg>},
    {RWSDK_CMD_VIDEO_RTSP_DISCONNECT, Create<VideoRtspDisconnectMsg>},

    {RWSDK_CMD_OPEN_VIDEO, Create<OpenVideoExMsg>},
    {RWSDK_CMD_CLOSE_VIDEO, Create<CloseVideoExMsg>},
    {RWSDK_CMD_PAUSE_VIDEO, Create<PauseVideoMsg>},
    {RWSDK_CMD_RESUME_VIDEO, Create<ResumeVideoMsg>},
    {RWSDK_CMD_VIDEO_EXCEPTION, Create<VideoExpctionMsg>},
    {RWSDK_CMD_LOCK_VIDEO, Create<LockVideoMsg>},
    {RWSDK_CMD_LOCK_VIDEO_NOTIFY, Create<LockVideoNotifyMsg>},
    {RWSDK_CMD_VIDEO_RECORD, Create<VideoRecordMsg>},
    {RWSDK_CMD_OPEN_VIDEO_EX, Create<OpenVideoExMsgEx>},
    {RWSDK_CMD_GET_STREAM_URL, Create<GetStreamUrlMsg>},
    {RWSDK_CMD_CLOSE_STREAM_URL, Create<CloseStreamUrlMsg>},
    {RWSDK_CMD_OPEN_VIDEO_MGW, Create<OpenVideoExMgw>},
    {RWSDK_CMD_GET_EXTERNAL_STREAM_URL, Create<GetExternalStreamUrlMsg>},

    {RWSDK_CMD_DEV_STATUS_NOTIFY, Create<DevStatusNotifyMsg>},

    {RWSDK_CMD_CLEANUP, Create<CleanupMsg>},
};

// Direct index over both ranges: 0..5000 then 5100..5200.
const int kLowCount = 5001;
const int kHighBase = 5100;
const int kSlots = kLowCount + 101;

int Slot(int typeId)
{
    if (typeId >= 0 && typeId <= 5000)
        return typeId;
    if (typeId >= kHighBase && typeId <= 5200)
        return kLowCount + (typeId - kHighBase);
    return -1;
}

struct Table {
    Creator slots[kSlots] = {};
    Table()
    {
        for (const RWSDKMsgRow& e : kEntries)
            slots[Slot(e.typeId)] = e.create;
        for (size_t i = 0; i < kFamilyRowCount; ++i)
            slots[Slot(kFamilyRows[i].typeId)] = kFamilyRows[i].create;
    }
};

const Table& GetTable()
{
    static const Table table;
    return table;
}

}  // namespace

RWSDKCBMessage* RWSDKMsgFactory::CreatePayload(int typeId)
{
    int slot = Slot(typeId);
    if (slot < 0)
        return nullptr;
    Creator create = GetTable().slots[slot];
    return create ? create(typeId) : nullptr;
}

}  // namespace RWSdk
