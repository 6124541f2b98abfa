#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "Src/IRWSDKFuncBase.h"
#include "Src/msg/TvWallMsg.h"

namespace RWSdk {

// What MapToTvWall sends to a wall: the fields of MapToTvWallMsg, the task
// as bytes the record owns.
struct MapToTvWallInfo {
    MapToTvWallInfo() = default;
    MapToTvWallInfo(const MapToTvWallInfo&) = delete;
    MapToTvWallInfo& operator=(const MapToTvWallInfo&) = delete;
    ~MapToTvWallInfo() { free(pTask); }
    // Takes a copy of the task bytes; false when it cannot be made.
    bool SetTask(const void* data, int length)
    {
        free(pTask);
        pTask = nullptr;
        nTaskLength = 0;
        if (!data || length <= 0)
            return true;
        pTask = static_cast<char*>(malloc(static_cast<size_t>(length)));
        if (!pTask)
            return false;
        memcpy(pTask, data, static_cast<size_t>(length));
        nTaskLength = length;
        return true;
    }

    int32_t nControlType = 0;
    char szMatrixId[32] = {};
    int32_t nTvIndex = 0;
    int32_t nSubTvIndex = 0;
    int32_t nTvType = 0;
    int32_t nSplitNum = 0;
    char* pTask = nullptr;
    int32_t nTaskLength = 0;
    float fLeft = 0.0f;
    float fTop = 0.0f;
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    int32_t nTvWallDBId = 0;
    int32_t nTvWallVersion = 0;
    int32_t nScreenId = 0;
};

struct PIPMapInfo {
    char szMatrixId[32] = {};
    PIPScreenItem screens[PIPMapToTvWallMsg::SCREENS] = {};
};

struct ScreenAddFrameInfo {
    char szMatrixId[32] = {};
    int32_t nTvWallDBId = 0;
    int32_t nScreenId = 0;
    int32_t nSubTvIndex = 0;
    int32_t nTvIndex = 0;
    int32_t nTvType = 0;
    bool bFrame = false;
};

// Facade of function module 9: TV walls, their tasks, decoders, locks and
// layouts, through the CMS module.
class IRWSDKTvWall : public IRWSDKFuncBase {
public:
    virtual int GetTvWallList() = 0;
    virtual int GetTvWallInfo(int wallId, int spare) = 0;
    virtual int GetTvWallSchemeList(int wallId) = 0;
    virtual int GetTvWallSchemeInfo(int wallId, int type, const char* deviceCode, int taskId) = 0;
    virtual int ModifySchemeBaseInfo(int wallId, int taskId, const char* name, const char* description) = 0;
    virtual int DelTvWallTask(int wallId, int taskId) = 0;
    virtual int MapToTvWall(const MapToTvWallInfo* info) = 0;
    // These five build their request and send nothing; 0.
    virtual int SetDecoderConfig(const void* data, int length) = 0;
    virtual int SetTvWallSchemeConfig(const char* wallIdText, const TvWallSchemeCfgItem* items,
                                      unsigned count) = 0;
    virtual int GetTvWallRunTask(const char* wallIdText) = 0;
    virtual int TvWallPowerControl(const char* matrixId, int tvWallDBId, int tvIndex, bool on) = 0;
    virtual int TvWallSignalAdjust(const char* wallIdText, int spare, const int* rect, int value1,
                                   int value2) = 0;
    virtual int GetTvWallSignalAdjust(const char* wallIdText, int spare) = 0;
    virtual int TvWallReserved(int value1, int value2) = 0;
    virtual int TvWallLayoutCfg(int wallId) = 0;
    virtual int PIPMapToTvWall(const PIPMapInfo* info) = 0;
    virtual int TvWallSNVDPlayPort(const char* deviceId, float speed, int port) = 0;
    virtual int LockTvWall(int wallId, int lock, int retainTime, int clientId, const char* clientName,
                           int clientLevel) = 0;
    virtual int TvWallScreenAddFrame(const ScreenAddFrameInfo* info) = 0;
    virtual int GetTvWallProjRunInfo(int wallId) = 0;
    virtual int GetTvWallCurrentTask() = 0;
};

}  // namespace RWSdk
