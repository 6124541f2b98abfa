#pragma once

#include "gui/common/IModuleComponent.h"

#include <QWidget>

class QStackedWidget;

namespace GXM {

class CTreeDataManager;
class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class QChannelListWnd;
class QNotifyDlg;
class QRealMonitorBar;
class QRealMonitorWnd;
class QSnapPic;

// The live-view page: the channel list, the live grid and its bar. Channels
// open by double click or drop into the focused cell with the stream their
// split calls for; the page follows the central server and the devices.
class QRealMonitorCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QRealMonitorCtrl(QWidget* pParent = nullptr);
    ~QRealMonitorCtrl() override;

    int Init();
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender);
    int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    int SetTreeDataManager(CTreeDataManager* pManager);
    int SetSnapPicture(QSnapPic* pSnap);
    // The configured stream type and the automatic choice by split.
    void SetStreamType(int nType) { m_nStreamType = nType; }
    void SetAutoAdapt(bool bOn) { m_bAutoAdapt = bOn; }
    int SetSplitNum(int nCount);
    // The stream a channel opened now gets.
    int StreamTypeForOpen() const;
    int OpenChannel(const QString& strChannelId);

    QRealMonitorWnd* PlayerWnd() const { return m_pPlayerWnd; }
    QChannelListWnd* ChannelList() const { return m_pChannelList; }
    QRealMonitorBar* Bar() const { return m_pBar; }
    bool IsDisabled() const { return m_bDisabled; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nStatus) override;
    int HandleText(const QString&) override { return 0; }

public slots:
    void OnSplitChanged(int nCount);
    void OnDoFullScreen();
    void ShowNotifyDlg(QString strText);
    void OnAcceptDropEvent(void* pFirst, void* pSecond);
    // The network keyboard: a split (bSelect false) or a selection move or cell number.
    void OnSplitOrSelWnd(int nValue, bool bSelect);
    void OnNKBPtzOpr(int nCode, int nSpeed, int nParam);

signals:
    void sgnNotice(QString strText);
    // A keyboard PTZ operation for the focused cell's camera.
    void sgnPtzOperation(QString strChannelId, int nCode, int nSpeed, int nParam);

private:
    QRealMonitorWnd* m_pPlayerWnd = nullptr;
    QChannelListWnd* m_pChannelList = nullptr;
    QRealMonitorBar* m_pBar = nullptr;
    QNotifyDlg* m_pNotifyDlg = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    int m_nStreamType = 1;
    bool m_bAutoAdapt = true;
    int m_nSplitNum = 4;
    bool m_bDisabled = false;
    bool m_bInited = false;
};

}  // namespace GXM
