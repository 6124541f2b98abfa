#pragma once

#include <QStringList>
#include <QWidget>

#include "gui/common/IModuleComponent.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class QANPRMonitorCtrl;

// The small monitor of one bay: the monitoring page in one window, without
// its tree and list, in a tool window of its own.
class QMiniAnprMonitorWnd : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    QMiniAnprMonitorWnd(QWidget* pParent, const QPoint& pos);
    ~QMiniAnprMonitorWnd() override;

    int InitModule(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo);
    // The bay's open result (QPicPlayWnd::OpenResult).
    int OpenMonitor(const QString& strChannelId);
    QANPRMonitorCtrl* Monitor() const { return m_pMonitor; }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    int HandleText(const QString&) override { return 0; }

    void SetPicturePath(const QString& strPath);

signals:
    void sgnWndClose();
    // The bay to share with other users.
    void sgnSendANPRUserNotify(QStringList bayIds);

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    QANPRMonitorCtrl* m_pMonitor = nullptr;
};

}  // namespace GXM
