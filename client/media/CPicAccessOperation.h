#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/CDBHandler.h"
#include "client/media/CFileSave.h"
#include "client/media/CPicCapture.h"
#include "client/media/IPicAccessComponent.h"
#include "client/media/IRenderComponent.h"
#include "client/media/PicAccessTypes.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace GXM {

// The snapshot component.
class CPicAccessOperation : public IPicAccessComponent, public wbl::DTimerHandler {
public:
    enum { kTickMs = 100, kMaxSeries = 100 };

    CPicAccessOperation();
    ~CPicAccessOperation() override;
    CPicAccessOperation(const CPicAccessOperation&) = delete;
    CPicAccessOperation& operator=(const CPicAccessOperation&) = delete;

    int InitPicAccess(IRenderComponent* render, const char* dbName, const char* dbFolder = nullptr) override;
    void SetDBHandler(CDBHandler* db) override { m_pDB = db; }
    void SetFileSave(IFileSave* fileSave) override { m_pFileSave = fileSave; }
    int SetSavePath(const char* folder) override;
    // Null: the component's own adapter over the render.
    void SetPicCapture(IPicCapture* capture) override;
    int AddListener(IPicAccessListener* listener) override { return listener ? 0 : -1; }
    int SetContinueParam(int intervalMs, int count) override;
    int CaptureSingle(IPicAccessListener* listener, int port, int format) override;
    int CaptureMulti(IPicAccessListener* listener, int port, int format, const char* deptId,
                     const char* devId, const char* chnlId, const char* devName,
                     const char* chnlName) override;
    int PicSaveAs(const void* data, int length, int format, const char* folder, const char* name) override;
    int InsertPicCapture(const PicCaptureInfo* row) override;
    int QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set) override;
    int GetPicCapture(int id, PicCaptureInfo& row) override;
    int UpdatePicCapture(const PicCaptureInfo& row) override;
    int DeletePicCapture(int id) override;
    int UnInitPicAccess() override;
    int GetPicSize(int port, int* width, int* height) override;
    int StopMultiCapture() override;
    int GetMultiPicInfo(MultiPicInfo* info) override;
    std::string SavePath();

    void OnTimer(int timerId) override;
    // The series' 100 ms ticks from the caller's clock (Tick) instead of the component's timer.
    void TakeTicksFromCaller() { m_bCallerTicks = true; }
    void Tick()
    {
        if (m_nTimer > 0)
            OnTimer(m_nTimer);
    }

private:
    struct Request {
        IPicAccessListener* pListener;
        int nFormat;
        std::vector<uint8_t> buffer;
    };
    struct Series {
        IPicAccessListener* pListener = nullptr;
        int nPort = 0;
        int nFormat = 0;
        std::string deptId, devId, chnlId, devName, chnlName;
        std::vector<int> sequences;
        int nElapsed = 0;
        int nRequested = 0;
        int nOk = -1;  // -1 until the first picture
    };

    static int OnRenderMsg(int zero, const RenderMsg* msg, void* user);
    void OnCapResponse(const GetPicBufMsg& msg);
    int CaptureLocked(IPicAccessListener* listener, int port, int format);
    int SavePic(const PicBufferInfo& picture, const Series* series, std::string* path);
    void EndSeries(int index);
    void ApplyPending();

    std::recursive_mutex m_mutex;
    IRenderComponent* m_pRender = nullptr;  // set while bound
    CPicCapture m_ownCapture;
    IPicCapture* m_pCapture = &m_ownCapture;
    CDBHandler* m_pDB = nullptr;
    IFileSave* m_pFileSave = nullptr;
    int m_nInterval = 2000;
    int m_nCount = 3;
    int m_nPendingInterval = -1;
    int m_nPendingCount = -1;
    std::string m_folder;
    std::string m_pendingFolder;
    bool m_bBusy = false;
    int m_nSeriesCounter = 0;
    std::map<int, Request> m_requests;
    std::map<int, Series> m_series;
    MultiPicInfo m_lastInfo;
    wbl::DTimerMgr m_timers;
    int m_nTimer = -1;
    bool m_bCallerTicks = false;
};

}  // namespace GXM
