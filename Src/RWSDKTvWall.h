#pragma once

#include "Src/IRWSDKTvWall.h"
#include "Src/RWSDKFuncBaseImp.h"

namespace RWSdk {

class RWSDKTvWall : public RWSDKFuncBaseImp<IRWSDKTvWall> {
public:
    explicit RWSDKTvWall(RWSDKEntityImpl* entity) : RWSDKFuncBaseImp(entity) {}

    int GetFuncType() override { return RWSDK_FUNC_MDL_TVWALL; }

    int GetTvWallList() override;
    int GetTvWallInfo(int wallId, int spare) override;
    int GetTvWallSchemeList(int wallId) override;
    int GetTvWallSchemeInfo(int wallId, int type, const char* deviceCode, int taskId) override;
    int ModifySchemeBaseInfo(int wallId, int taskId, const char* name, const char* description) override;
    int DelTvWallTask(int wallId, int taskId) override;
    int MapToTvWall(const MapToTvWallInfo* info) override;
    int SetDecoderConfig(const void* data, int length) override;
    int SetTvWallSchemeConfig(const char* wallIdText, const TvWallSchemeCfgItem* items,
                              unsigned count) override;
    int GetTvWallRunTask(const char* wallIdText) override;
    int TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, bool on) override;
    int TvWallSignalAdjust(const char* wallIdText, int spare, const int* rect, int value1,
                           int value2) override;
    int GetTvWallSignalAdjust(const char* wallIdText, int spare) override;
    int TvWallReserved(int value1, int value2) override;
    int TvWallLayoutCfg(int wallId) override;
    int PIPMapToTvWall(const PIPMapInfo* info) override;
    int TvWallSNVDPlayPort(const char* deviceId, float speed, int port) override;
    int LockTvWall(int wallId, int lock, int retainTime, int clientId, const char* clientName,
                   int clientLevel) override;
    int TvWallScreenAddFrame(const ScreenAddFrameInfo* info) override;
    int GetTvWallProjRunInfo(int wallId) override;
    int GetTvWallCurrentTask() override;

private:
    template <class T, class Fill>
    int Post(int typeId, unsigned gates, Fill&& fill);
};

}  // namespace RWSdk
