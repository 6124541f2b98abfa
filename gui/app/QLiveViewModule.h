#pragma once

#include <QWidget>

#include <functional>

#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/IModuleComponent.h"
#include "gui/common/IRealMonitorCtrl.h"
#include "gui/common/videogrid/QSnapPic.h"

namespace GXM {

class QAlarmSendCtrl;

class QKVAClientApp;
class QRealMonitorCtrl;

// A live-view page as a module of the shell: the live view itself, an
// intelligent live view or the people-counting page. It owns the render and
// live-stream components the page plays through, made on the shell's SDK
// entity, and hands the page the log-in's device information and channel tree
// and the shell's shared components (talk, local records, PTZ, tours, alarms,
// TV wall, IVS drawing, operation log). Its snapshots are taken through its
// own render, so it holds their writer too.
class QLiveViewModule : public QWidget, public IRealMonitorCtrl, public IModuleComponent {
    Q_OBJECT
public:
    // Makes the module's top widget with the parent and names its live-view page.
    using PageFactory = std::function<QWidget*(QWidget* pParent, QRealMonitorCtrl** ppPage)>;

    // Null when the shell has no entity or log-in yet, or a component fails.
    static QWidget* Create(QKVAClientApp* pApp, QWidget* pParent);
    static QWidget* CreateWith(QKVAClientApp* pApp, QWidget* pParent, const PageFactory& factory);
    ~QLiveViewModule() override;

    QRealMonitorCtrl* Page() const { return m_pPage; }
    QWidget* TopWidget() const { return m_pTop; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    int OnGroupChange(int nType, const QString& strText) override;
    int HandleText(const QString& strText) override;

    // The live-view settings go to the page.
    int SetSplitNum(int nSplit) override;
    int SetAutoAdapt(bool bAuto) override;
    int SetStreamType(int nType) override;
    int SetPlayMode(int nMode) override;
    int SetConnectType(int nType) override;
    int SetDelayTime(int nDelay) override;
    int SetPtzBtnShow(bool bShow) override;
    int SetShowFPS(bool bShow) override;
    int SetShowErrorInfo(bool bShow) override;
    int SetRecordMaxTime(int nSeconds) override;
    int SetRecordPath(const QString& strFolder) override;
    int SetMultiCast(bool bMultiCast) override;
    // Settings the shell's fan-out calls by name; -1 without the page.
    Q_INVOKABLE int SetInstantPlayback(bool bOn);
    Q_INVOKABLE int SetInstantPlaybackTime(int nSeconds);
    Q_INVOKABLE int SetDblClickMainStream(bool bOn);
    Q_INVOKABLE int SetShowLastFrame(bool bOn);
    // The picture folder of the snapshots; -1 for an empty text.
    Q_INVOKABLE int SetPicturePath(const QString& strFolder);
    // Silent: a single snapshot is saved without asking for its reason.
    Q_INVOKABLE int SetSilentCapture(bool bSilent);
    // 0 BMP, 1 JPEG.
    Q_INVOKABLE int SetPictureFormat(int nFormat);
    // A snapshot series: pictures nSpanMs apart.
    Q_INVOKABLE int SetContinuousCount(int nSpanMs, int nCount);
    QSnapPic* Snapshot() { return &m_snap; }

private:
    QLiveViewModule(QWidget* pParent, const PageFactory& factory);
    // The page's shares to the shell's sharing service.
    static void ConnectSharing(QKVAClientApp* pApp, QLiveViewModule* pModule);

public:
    // The shell's one sharing service, made and started the first time it is asked for.
    static QAlarmSendCtrl* SharingService(QKVAClientApp* pApp);

    Render m_render;
    CRealStreamOperation m_stream;
    QSnapPic m_snap;
    QRealMonitorCtrl* m_pPage = nullptr;
    QWidget* m_pTop = nullptr;
    IModuleComponent* m_pModule = nullptr;
    IRealMonitorCtrl* m_pSettings = nullptr;
    bool m_bRendering = false;
    bool m_bStreaming = false;
};

// Enters the modules built into this version in the shell's creator table.
void RegisterBuiltInModules();

}  // namespace GXM
