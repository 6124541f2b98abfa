#pragma once

#include "client/media/RenderMsg.h"
#include "gui/common/playwnd/LocalWndInfo.h"
#include "gui/common/videogrid/QBasePlayWnd.h"

namespace GXM {

class IIvsDrawComponent;
class IRenderComponent;
class QCellVideoSurface;

namespace LocalPlayBackWndResult {
// The cell has no record.
constexpr int kNoRecord = -7001;
}  // namespace LocalPlayBackWndResult

// The one-cell window that plays a recording from the local disk through the
// render component's file player: play, pause, resume, single steps, speed,
// sound, volume, direction and stop, the end of the file, and the IVS overlays.
class QLocalPlayBackWnd : public QBasePlayWnd {
    Q_OBJECT
public:
    explicit QLocalPlayBackWnd(QWidget* pParent = nullptr);
    ~QLocalPlayBackWnd() override;

    BaseWndInfo* CreateWndInfo() override;
    int DeleteWndInfo(BaseWndInfo* pInfo) override;
    int CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc) override;
    void InstallRClickAction(QObject* pAction) override;
    void InstallBtnMgr(QObject*) override {}
    void OnWndHover(int, bool) override {}
    void OnWndMouseWheel(int, int) override {}
    void OnWndOrderChanged(int, int) override {}
    virtual int SetWndInfo(int nIndex, const LocalWndInfo* pInfo);

    int SetRenderComponent(IRenderComponent* pRender);
    int ReleaseRenderComponent();
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    // A null path is refused; an empty one goes on to the render component.
    int PlayFile(const QString& strPath, int nPlayerType);
    int Pause();
    int Resume();
    int StepForward();
    int StepBackward();
    int SetSpeed(int nSpeed);
    int SwitchSound();
    int SetVolume(int nIndex, int nLevel);
    void SwitchPlayDirection();
    int Stop();
    int SetIvsRule(int nIndex);
    int SetIvsObj(int nIndex);
    int SwitchIvsRuleShow(int nIndex, int nShow);
    int SwitchIvsObjShow(int nIndex, int nShow);

    LocalWndInfo* Record() const;
    QCellVideoSurface* Surface() const { return m_pSurface; }

    static int PortEventCallBack(int nContext, const RenderMsg* pMsg, void* pUser);

signals:
    void sgnRenderDataNotify(int nValue, int nPort);
    void sgnPlayFinish();
    void sgnRefFinishNotify();

public slots:
    void OnRenderDataNotify(int nValue, int nPort);

private:
    static void FileRefCallBack(unsigned long nPort, void* pUser);
    void DetachIvs(int nPort);

    IRenderComponent* m_pRender = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    QCellVideoSurface* m_pSurface = nullptr;
};

}  // namespace GXM
