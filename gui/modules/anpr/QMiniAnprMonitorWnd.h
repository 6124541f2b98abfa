#pragma once

#include <QRect>
#include <QStringList>

#include "gui/common/IModuleComponent.h"
#include "gui/common/QBmpDialog.h"

class QPushButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IANPRMonitorComponent;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class QANPRMonitorCtrl;
class QZRLabel;

// The small monitor of one bay: the monitoring page in one window, without
// its tree and list, in a frameless dialog of its own with a title and a
// close button; a double click on it fills the screen and a second one puts
// it back.
class QMiniAnprMonitorWnd : public QBmpDialog, public IModuleComponent {
    Q_OBJECT
public:
    QMiniAnprMonitorWnd(QWidget* pParent, const QPoint& pos);
    QMiniAnprMonitorWnd(QWidget* pParent, int x, int y) : QMiniAnprMonitorWnd(pParent, QPoint(x, y)) {}
    ~QMiniAnprMonitorWnd() override;

    bool CreateANPRMonitorCtrl();
    int InitModule(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                   CTreeMsgTransfer* pTreeWorker = nullptr);
    // The shell's components, handed to the page as its own start takes them (the record
    // access in place of its number, which it does not use).
    int InitModule(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                   IPtzComponent* pPtz, IRealStreamComponent* pRealStream, IRenderComponent* pRender,
                   IRecordAccessComponent* pRecordAccess, IClientInitComponent* pLogin,
                   CTreeMsgTransfer* pTreeWorker, IPicAccessComponent* pPicAccess);
    // The bay's open result (QPicPlayWnd::OpenResult).
    int OpenMonitor(const QString& strChannelId);
    QANPRMonitorCtrl* Monitor() const { return m_pMonitor; }
    QZRLabel* TitleLabel() const { return m_pLabelTitle; }
    QPushButton* CloseButton() const { return m_pBtnClose; }
    bool IsMaximised() const { return m_bMaximised; }
    // Where the window goes back to from filling the screen.
    QRect NormalGeometry() const { return m_normal; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    int HandleText(const QString&) override { return 0; }
    // The same under the names the page's own operations have.
    int OnRightChanged() { return OnGrantChange(); }
    int OnDeviceChanged(const char* pszId, int nType) { return OnDeviceChange(pszId, nType); }
    int OnDeviceStatusChanged(const char* pszId, int nType, int nValue)
    {
        return OnStatusChange(pszId, nType, nValue);
    }
    // The bays kept at a disconnect open again.
    Q_INVOKABLE int ReopenBays();

    // The shell forwards the folder of the local settings by name.
    Q_INVOKABLE void SetPicturePath(const QString& strPath);

signals:
    void sgnWndClose();
    // The bay to share with other users.
    void sgnSendANPRUserNotify(QStringList bayIds);

public slots:
    // The bay closes and the window goes.
    void OnBtnClose();

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    QANPRMonitorCtrl* m_pMonitor = nullptr;
    QZRLabel* m_pLabelTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QWidget* m_pArea = nullptr;
    QRect m_normal;
    bool m_bMaximised = false;
};

}  // namespace GXM
