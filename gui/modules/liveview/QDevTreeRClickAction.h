#pragma once

#include "gui/common/QCommonCtrl/QWndRClickAction.h"

#include <QString>

#include <functional>

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace GXM {

class IDeviceInfoComponent;
class QChannelListWnd;
class QRealMonitorWnd;

// The right-click menu of the page's channel lists: the stream to open a
// camera with, its information, and the information and maintenance commands
// of its device. The menu is built again from the item on every click; its
// entries keep the ids of the item, never the item.
class QDevTreeRClickAction : public QWndRClickAction {
    Q_OBJECT
public:
    enum Command {
        kMainStream = 1,
        kAssistStream,
        kThirdStream,
        kChannelInfo,
        kDeviceInfo,
        kDeviceStatus,
        kReboot,
        kStartRecording,
        kStopRecording,
        kRecovery,
        kStopRecovery,
        kAlarmReset,
        kPreview,
        kConfigTool,
    };

    explicit QDevTreeRClickAction(QObject* pParent = nullptr, QObject* pUnused = nullptr);
    ~QDevTreeRClickAction() override;

    void SetActionContext(QChannelListWnd* pOrg, QChannelListWnd* pFav, QChannelListWnd* pHistory);
    void SetGrid(QRealMonitorWnd* pGrid) { m_pGrid = pGrid; }
    // Finds the device of a favourite or history camera, which has no device item above it.
    void SetComponent(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    IDeviceInfoComponent* Component() const { return m_pDeviceInfo; }
    // Where the device configuration tool is; its entry shows only when that is a program.
    void SetConfigToolLocator(std::function<QString()> locate) { m_locateTool = std::move(locate); }

    // The menu for an item of one of the lists; null for an item that has none (departments, folders).
    QMenu* BuildMenu(QTreeWidgetItem* pItem, QChannelListWnd* pList);
    QMenu* Menu() const { return m_pMenu; }
    QAction* ActionOf(Command eCommand) const;
    QString ChannelId() const { return m_strChannel; }
    QString DeviceId() const { return m_strDevice; }

public slots:
    // Shows the item's menu at the cursor.
    void OnDevTreeItemRc(QTreeWidgetItem* pItem, QWidget* pList);

signals:
    void sgnExchangMainStream(QString strChannelId);
    void sgnExchangAssistStream(QString strChannelId);
    void sgnExchangThirdStream(QString strChannelId);
    void sgnShowSysConfig(QString strDeviceId);
    void sgnShowChnlInfo(QString strChannelId);
    void sgnDeviceReboot(QString strDeviceId, QString strSecond);
    void sgnOpenManualKinescope(QString strDeviceId, QString strSecond);
    void sgnCloseManualKinescope(QString strDeviceId, QString strSecond);
    void sgnOpenDeviceContral(QString strDeviceId, QString strSecond);
    void sgnCloseDeviceContral(QString strDeviceId, QString strSecond);
    void sgnDeviceAlarmReset(QString strDeviceId, QString strSecond);
    void sgnDeviceInfoQuery(QString strDeviceId, QString strSecond);
    void sgnDeviceStatusQuery(QString strDeviceId, QString strSecond);
    void sgnDeviceZeroEncode(QString strDeviceId);

protected slots:
    // The lists' own right click brings the menu; the grid's cell clicks do not come here.
    int DoAction(int, int, int) override { return 0; }

private:
    void Run(QAction* pAction);
    void AddEntry(Command eCommand, const char* pszText);
    bool ConfigToolPresent() const;

    QChannelListWnd* m_pOrg = nullptr;
    QChannelListWnd* m_pFav = nullptr;
    QChannelListWnd* m_pHistory = nullptr;
    QRealMonitorWnd* m_pGrid = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::function<QString()> m_locateTool;
    QMenu* m_pMenu = nullptr;
    QString m_strChannel;
    QString m_strDevice;
};

}  // namespace GXM
