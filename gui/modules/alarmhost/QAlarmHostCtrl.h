#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

#include "client/data/DeviceInfo/IDeviceInfoListener.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/alarmhost/AHostInfo.h"
#include "gui/modules/alarmhost/QAlarmHostTreeWnd.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QAlarmHostControlWnd;
class QAlarmHostShowWnd;
class QAlarmHostTitleControlWnd;

// The alarm-host page: the hosts and zones of the tree's selection on a status
// board with counters. The records live here and are touched on the GUI
// thread only; the device information's listener calls are queued to it.
class QAlarmHostCtrl : public QWidget, public IDeviceInfoListener, public IModuleComponent {
    Q_OBJECT

public:
    explicit QAlarmHostCtrl(QWidget* pParent = nullptr);
    ~QAlarmHostCtrl() override;

    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity);

    // IDeviceInfoListener, on core threads.
    int OnStatusChange(const std::string& id, int statusKind, int status) override;
    int OnGroupChange(int changeKind, const std::string& depCode) override;
    int OnDeviceChange(int kind, const std::string& text, const std::string& devId, const std::string&,
                       const std::string&) override;
    int OnGrantChange() override;

    // IModuleComponent: rights changes come from the device information.
    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int OnGroupChange(int, const QString&) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    const QMapAHostInfo& Hosts() const { return m_hosts; }
    const AHostCountInfo& Counts() const { return m_count; }
    QAlarmHostShowWnd* Board() const { return m_pAHostShowWnd; }
    QAlarmHostTitleControlWnd* TitleBar() const { return m_pAHostTitleControlWnd; }
    QAlarmHostControlWnd* ControlBar() const { return m_pAHostContrWnd; }
    QAlarmHostTreeWnd* TreeWnd() const { return m_pAHostTreeWnd; }

signals:
    void sgnDevStatusChange(QString strId, int nStatus);
    void sgnChnStatusChange(QString strId, int nStatus);
    void sgnGroupChange(int nKind, QString strText);
    void sgnDeviceChange(int nKind, QString strText, QString strDevId);
    void sgnGrantChange();
    void sgnShowNotice(QString strText);

public slots:
    void OnSelectTreeItemChanged(QVector<AHostTreeHost> hosts, QString strNodeId);
    void ShowAlarmHostListType(int nListType);

private slots:
    void HandleDevStatusChange(QString strId, int nStatus);
    void HandleChnStatusChange(QString strId, int nStatus);
    void HandleGroupChange(int nKind, QString strText);
    void HandleDeviceChange(int nKind, QString strText, QString strDevId);
    void OnAlarmHostOperate(int nOperation);

private:
    std::unique_ptr<AHostInfo> CreateHost(const AHostTreeHost& source);
    void ApplyHostStates(AHostInfo& host);
    void ZoneStates(AHostDefenceInfo& zone);
    void ClearHosts();
    void UpdateAllChannelNumInfo();

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    QMapAHostInfo m_hosts;
    // The zones each shown host had in the tree, for rebuilding a changed host.
    QMap<QString, AHostTreeHost> m_sources;
    AHostCountInfo m_count;
    QString m_strSelectedNode;
    QAlarmHostTitleControlWnd* m_pAHostTitleControlWnd = nullptr;
    QAlarmHostShowWnd* m_pAHostShowWnd = nullptr;
    QAlarmHostControlWnd* m_pAHostContrWnd = nullptr;
    QAlarmHostTreeWnd* m_pAHostTreeWnd = nullptr;
    QWidget* m_pAHostAlarmWnd = nullptr;
};

}  // namespace GXM
