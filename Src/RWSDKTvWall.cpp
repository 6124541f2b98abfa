#include "Src/RWSDKTvWall.h"

namespace RWSdk {

template <class T, class Fill>
int RWSDKTvWall::Post(int typeId, unsigned gates, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_CMS), gates, fill);
}

int RWSDKTvWall::GetTvWallList()
{
    return Post<GetTvWallListMsg>(RWSDK_CMD_GET_TVWALL_LIST, GATE_LOGGED_IN, [](GetTvWallListMsg&) {});
}

int RWSDKTvWall::GetTvWallInfo(int wallId, int spare)
{
    return Post<GetTvWallInfoMsg>(RWSDK_CMD_GET_TVWALL_INFO, GATE_LOGGED_IN, [&](GetTvWallInfoMsg& p) {
        p.m_nWallId = wallId;
        p.m_nSpare = spare;
    });
}

int RWSDKTvWall::GetTvWallSchemeList(int wallId)
{
    return Post<GetTvWallSchemeListMsg>(RWSDK_CMD_GET_TVWALL_SCHEME_LIST, GATE_LOGGED_IN,
                                        [&](GetTvWallSchemeListMsg& p) { p.m_nWallId = wallId; });
}

int RWSDKTvWall::GetTvWallSchemeInfo(int wallId, int type, const char* deviceCode, int taskId)
{
    return Post<GetTvWallSchemeInfoMsg>(RWSDK_CMD_GET_TVWALL_SCHEME_INFO, GATE_LOGGED_IN,
                                        [&](GetTvWallSchemeInfoMsg& p) {
                                            p.m_nWallId = wallId;
                                            p.m_nTaskId = taskId;
                                            CopyText(p.m_szDeviceCode, deviceCode);
                                            p.m_nType = type;
                                        });
}

int RWSDKTvWall::ModifySchemeBaseInfo(int wallId, int taskId, const char* name, const char* description)
{
    return Post<ModifySchemeBaseInfoMsg>(RWSDK_CMD_MODIFY_SCHEME_BASE_INFO, GATE_LOGGED_IN,
                                         [&](ModifySchemeBaseInfoMsg& p) {
                                             p.m_nWallId = wallId;
                                             p.m_nTaskId = taskId;
                                             CopyText(p.m_szName, name);
                                             CopyText(p.m_szDesc, description);
                                         });
}

int RWSDKTvWall::DelTvWallTask(int wallId, int taskId)
{
    return Post<DelTvWallTaskMsg>(RWSDK_CMD_DEL_TVWALL_TASK, GATE_LOGGED_IN, [&](DelTvWallTaskMsg& p) {
        p.m_nWallId = wallId;
        p.m_nTaskId = taskId;
    });
}

int RWSDKTvWall::MapToTvWall(const MapToTvWallInfo* info)
{
    if (!info)
        return -1;
    return Post<MapToTvWallMsg>(RWSDK_CMD_MAP_TO_TVWALL, GATE_LOGGED_IN, [&](MapToTvWallMsg& p) {
        p.m_nControlType = info->nControlType;
        CopyText(p.m_szMatrixId, info->szMatrixId);
        p.m_nTvIndex = info->nTvIndex;
        p.m_nSubTvIndex = info->nSubTvIndex;
        p.m_nTvType = info->nTvType;
        p.m_nSplitNum = info->nSplitNum;
        if (info->pTask && info->nTaskLength > 0) {
            p.m_bHasTask = true;
            p.m_strTask = CopyBytes(info->pTask, info->nTaskLength);
        }
        p.m_nTaskLength = info->nTaskLength;
        p.m_fLeft = info->fLeft;
        p.m_fTop = info->fTop;
        p.m_fWidth = info->fWidth;
        p.m_fHeight = info->fHeight;
        p.m_nTvWallDBId = info->nTvWallDBId;
        p.m_nTvWallVersion = info->nTvWallVersion;
        p.m_nScreenId = info->nScreenId;
    });
}

int RWSDKTvWall::SetDecoderConfig(const void* data, int length)
{
    return BuildAndDrop<DecoderConfigMsg>(RWSDK_CMD_DECODER_CONFIG, [&](DecoderConfigMsg& p) {
        p.m_strData = CopyBytes(data, length);
        p.m_nLength = static_cast<int32_t>(p.m_strData.size());
    });
}

int RWSDKTvWall::SetTvWallSchemeConfig(const char* wallIdText, const TvWallSchemeCfgItem* items,
                                       unsigned count)
{
    return BuildAndDrop<TvWallSchemeConfigMsg>(RWSDK_CMD_TVWALL_SCHEME_CONFIG, [&](TvWallSchemeConfigMsg& p) {
        CopyText(p.m_szWallId, wallIdText);
        if (items)
            p.m_items.assign(items, items + count);
        p.m_nCount = static_cast<int32_t>(p.m_items.size());
    });
}

int RWSDKTvWall::GetTvWallRunTask(const char* wallIdText)
{
    return BuildAndDrop<TvWallGetRunTaskMsg>(
        RWSDK_CMD_TVWALL_GET_RUN_TASK, [&](TvWallGetRunTaskMsg& p) { CopyText(p.m_szWallId, wallIdText); });
}

int RWSDKTvWall::TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, bool on)
{
    return Post<TvWallPowerControlMsg>(RWSDK_CMD_TVWALL_POWER_CONTROL, GATE_LOGGED_IN,
                                       [&](TvWallPowerControlMsg& p) {
                                           CopyText(p.m_szMatrixId, matrixId);
                                           p.m_nTvWallDBId = tvWallDBId;
                                           p.m_nTvIndex = tvIndex;
                                           p.m_bOn = on;
                                       });
}

int RWSDKTvWall::TvWallSignalAdjust(const char* wallIdText, int, const int* rect, int value1, int value2)
{
    return BuildAndDrop<TvWallSignalAdjustMsg>(RWSDK_CMD_TVWALL_SIGNAL_ADJUST, [&](TvWallSignalAdjustMsg& p) {
        CopyText(p.m_szWallId, wallIdText);
        if (rect)
            for (int i = 0; i < 4; ++i)
                p.m_nRect[i] = rect[i];
        p.m_nValue1 = value1;
        p.m_nValue2 = value2;
    });
}

int RWSDKTvWall::GetTvWallSignalAdjust(const char* wallIdText, int)
{
    return BuildAndDrop<TvWallSignalAdjustMsg>(
        RWSDK_CMD_GET_TVWALL_SIGNAL_ADJUST,
        [&](TvWallSignalAdjustMsg& p) { CopyText(p.m_szWallId, wallIdText); });
}

int RWSDKTvWall::TvWallReserved(int, int)
{
    return 0;
}

int RWSDKTvWall::TvWallLayoutCfg(int wallId)
{
    return Post<TvWallLayoutCfgMsg>(RWSDK_CMD_TVWALL_LAYOUT_CFG, GATE_LOGGED_IN,
                                    [&](TvWallLayoutCfgMsg& p) { p.m_nWallId = wallId; });
}

int RWSDKTvWall::PIPMapToTvWall(const PIPMapInfo* info)
{
    if (!info)
        return -1;
    return Post<PIPMapToTvWallMsg>(RWSDK_CMD_PIP_MAP_TO_TVWALL, GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                   [&](PIPMapToTvWallMsg& p) {
                                       CopyText(p.m_szMatrixId, info->szMatrixId);
                                       for (int i = 0; i < PIPMapToTvWallMsg::SCREENS; ++i)
                                           p.m_screens[i] = info->screens[i];
                                   });
}

int RWSDKTvWall::TvWallSNVDPlayPort(const char* deviceId, float speed, int port)
{
    return Post<TvWallSNVDPlayPortMsg>(RWSDK_CMD_TVWALL_SNVD_PLAY_PORT, GATE_LOGGED_IN,
                                       [&](TvWallSNVDPlayPortMsg& p) {
                                           CopyText(p.m_szDeviceId, deviceId);
                                           p.m_fSpeed = speed;
                                           p.m_nPort = port;
                                       });
}

int RWSDKTvWall::LockTvWall(int wallId, int lock, int retainTime, int clientId, const char* clientName,
                            int clientLevel)
{
    return Post<TvWallLockMsg>(RWSDK_CMD_TVWALL_LOCK, GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                               [&](TvWallLockMsg& p) {
                                   p.m_nWallId = wallId;
                                   p.m_nLock = lock;
                                   p.m_nRetainTime = retainTime;
                                   p.m_nClientId = clientId;
                                   CopyText(p.m_szClientName, clientName);
                                   p.m_nClientLevel = clientLevel;
                               });
}

int RWSDKTvWall::TvWallScreenAddFrame(const ScreenAddFrameInfo* info)
{
    if (!info)
        return -1;
    return Post<TvWallScreenAddFrameMsg>(RWSDK_CMD_TVWALL_SCREEN_ADD_FRAME,
                                         GATE_LOGGED_IN | GATE_CLIENT_TYPE_1,
                                         [&](TvWallScreenAddFrameMsg& p) {
                                             CopyText(p.m_szMatrixId, info->szMatrixId);
                                             p.m_nTvWallDBId = info->nTvWallDBId;
                                             p.m_nScreenId = info->nScreenId;
                                             p.m_nSubTvIndex = info->nSubTvIndex;
                                             p.m_nTvIndex = info->nTvIndex;
                                             p.m_nTvType = info->nTvType;
                                             p.m_bFrame = info->bFrame;
                                         });
}

int RWSDKTvWall::GetTvWallProjRunInfo(int wallId)
{
    return Post<TvWallProjRunInfoMsg>(RWSDK_CMD_TVWALL_PROJ_RUN_INFO, GATE_CLIENT_TYPE_1,
                                      [&](TvWallProjRunInfoMsg& p) { p.m_nWallId = wallId; });
}

int RWSDKTvWall::GetTvWallCurrentTask()
{
    return Post<TvWallCurrentTaskMsg>(RWSDK_CMD_TVWALL_CURRENT_TASK, GATE_LOGGED_IN,
                                      [](TvWallCurrentTaskMsg&) {});
}

}  // namespace RWSdk
