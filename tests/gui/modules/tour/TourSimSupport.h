#pragma once

// What the tour cases against the platform simulator share: a client logged in to it with
// its tour module, and the editor's parts as the operator sees them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCUQueryPoint.h"
#include "client/components/COprLogHandle.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CTaskInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/components/Task.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeDragPayload.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/listeners/QTaskListener.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"
#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"
#include "gui/modules/tour/QProjRelativeSetDlg.h"
#include "gui/modules/tour/QProjRelativeSetThumb.h"
#include "gui/modules/tour/QTaskBatchPanels.h"
#include "gui/modules/tour/QTaskCtrl.h"
#include "gui/modules/tour/QTaskCtrlManager.h"
#include "gui/modules/tour/QTaskLayouttDrawerCtrl.h"
#include "gui/modules/tour/QTaskSetDlg.h"
#include "gui/modules/tour/QTaskTableWidgets.h"
#include "gui/modules/tour/QThumbCtrl.h"
#include "gui/modules/tour/QThumbProjCtrl.h"
#include "gui/modules/tour/TaskTableModel.h"
#include "gui/support/ComboPick.h"
#include "gui/support/InAppDrop.h"
#include "gui/support/LivePeers.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SkinLook.h"
#include "gui/support/TestPageServices.h"
#include "gui/support/TreeDoubleClick.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

namespace GXM {
namespace tour_sim {

class InitDone : public IClientInitListener {
public:
    int OnInitStatus(IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

// One client: an entity logged in as admin with its tour component.
struct Client {
    explicit Client(int nPort)
    {
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        EXPECT_EQ(0, m_entity->Init());
        m_init = static_cast<CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        EXPECT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        EXPECT_EQ(0, m_init->SetListener(&m_steps));
        EXPECT_EQ(0, m_init->Login("127.0.0.1", nPort, "admin", "admin"));
        EXPECT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        // The PTZ component asks the platform as the shell's does.
        m_pPtz = m_ptzHolder.CreatePtzInstance();
        m_pPtz->Init(m_entity.get());
        m_pPtz->SetDeviceInfoComponent(m_init->OwnDeviceInfo());
        m_task = static_cast<Task*>(m_taskHolder.CreateTaskInstance());
        EXPECT_EQ(0, m_task->Init(m_init, m_pPtz, m_entity.get()));
        m_pLog = m_logHolder.CreateOprLogHandleInstance();
        EXPECT_EQ(0, m_pLog->Init(m_entity.get()));
        m_manager.reset(new QTaskCtrlManager);
        // Questions and notices of the module's pages come here.
        AttachPageServices(m_manager.get(), m_services);
        EXPECT_EQ(0, m_manager->Init(m_task, m_pPtz, nullptr, nullptr, nullptr, m_init->OwnDeviceInfo(),
                                     {&m_view}, m_pLog));
    }
    ~Client()
    {
        m_manager.reset();
        m_pLog->DetachComponent();
        m_pPtz->UnInit();
        m_task->UnInit();
        m_init->DetachComponent();
        m_entity.reset();
    }
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    CClientInitInstance m_initHolder;
    CLoginOperation* m_init = nullptr;
    CPtzInstance m_ptzHolder;
    IPtzComponent* m_pPtz = nullptr;
    CTaskInstance m_taskHolder;
    Task* m_task = nullptr;
    COprLogHandleInstance m_logHolder;
    IOprLogHandleComponent* m_pLog = nullptr;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    InitDone m_steps;
    QTaskListener m_view;
    std::unique_ptr<QTaskCtrlManager> m_manager;
};

// The editor's preview grid, as the shell makes it.
inline QRealMonitorWnd* PreviewGrid(QTaskSetDlg& dlg)
{
    return dynamic_cast<QRealMonitorWnd*>(dlg.Preview());
}
// The editor's preview cell: its record, the channel it holds while it has video, its frames drawn.
inline Grid::WndInfo PreviewCell(QTaskSetDlg& dlg)
{
    Grid::WndInfo info;
    PreviewGrid(dlg)->CopyCell(0, info);
    return info;
}
inline QStringList PreviewChannels(QTaskSetDlg& dlg)
{
    const Grid::WndInfo info = PreviewCell(dlg);
    if (info.nVideoState == Grid::OpenVideo_None || info.strChannelId.isEmpty())
        return {};
    return {info.strChannelId};
}
inline int PreviewStream(QTaskSetDlg& dlg)
{
    return PreviewCell(dlg).nStreamType;
}
inline int PreviewFrames(QTaskSetDlg& dlg)
{
    QCellVideoSurface* pSurface = PreviewGrid(dlg)->CellSurface(0);
    return pSurface ? pSurface->FrameCount() : 0;
}
// The cell has its first picture from its current session and draws on.
inline bool PreviewPlays(QTaskSetDlg& dlg)
{
    return PreviewCell(dlg).nVideoState == Grid::OpenVideo_Result_Complete && PreviewFrames(dlg) > 0;
}

// The editor's parts as the operator sees them.
inline QTableView* TableOf(QTaskSetDlg& dlg)
{
    return dlg.findChild<QTableView*>("m_listWndInfo");
}
inline QSmartWnd* GridOf(QTaskSetDlg& dlg)
{
    return dlg.findChild<QSmartWnd*>("m_bTaskCtrlWnd");
}
inline QDeviceTreeWnd* TreeOf(QTaskSetDlg& dlg)
{
    return dlg.findChild<QDeviceTreeWnd*>("m_TreeWnd");
}
inline QMenu* TreeMenuOf(QTaskSetDlg& dlg)
{
    return dlg.findChild<QMenu*>("TaskTreeMenu");
}
// An entry of the tree's menu or of its submenu, by its text.
inline QAction* MenuEntry(QTaskSetDlg& dlg, const char* pszText)
{
    for (QAction* pAction : TreeMenuOf(dlg)->actions()) {
        if (pAction->text() == pszText)
            return pAction;
        if (pAction->menu())
            for (QAction* pSub : pAction->menu()->actions())
                if (pSub->text() == pszText)
                    return pSub;
    }
    return nullptr;
}
// A cell of the table as it shows it.
inline QString CellText(QTaskSetDlg& dlg, int nRow, int nColumn)
{
    return TableOf(dlg)->model()->index(nRow, nColumn).data().toString();
}
// The window whose channels the table lists.
inline int ShownWindow(QTaskSetDlg& dlg)
{
    return qobject_cast<TaskTableModel*>(TableOf(dlg)->model())->Window();
}
inline int RowCount(QTaskSetDlg& dlg)
{
    return TableOf(dlg)->model()->rowCount();
}
// Every channel of the task, window after window.
inline std::vector<std::string> TaskIds(QTaskSetDlg& dlg)
{
    std::vector<std::string> ids;
    for (int n = 1; n <= dlg.Draft().WindowCount(); ++n)
        for (const TaskChannel& c : dlg.Draft().Channels(n))
            ids.push_back(c.id);
    return ids;
}
inline std::string IdIn(QTaskSetDlg& dlg, int nWindow, int nRow)
{
    return dlg.Draft().Channels(nWindow).at(nRow).id;
}
inline void SelectTableRows(QTaskSetDlg& dlg, std::initializer_list<int> rows)
{
    QTableView* pTable = TableOf(dlg);
    pTable->clearSelection();
    for (int nRow : rows)
        pTable->selectionModel()->select(pTable->model()->index(nRow, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
// The button of a row's operation cell, shown while the row is selected.
inline QPushButton* RowButton(QTaskSetDlg& dlg, int nRow, const char* pszName)
{
    QWidget* pCell =
        TableOf(dlg)->indexWidget(TableOf(dlg)->model()->index(nRow, TaskTableModel::ColOperate));
    return pCell ? pCell->findChild<QPushButton*>(pszName) : nullptr;
}
// The editor open in a cell, if any.
inline QWidget* EditorIn(QTaskSetDlg& dlg, int nRow, int nColumn)
{
    return TableOf(dlg)->indexWidget(TableOf(dlg)->model()->index(nRow, nColumn));
}

}  // namespace tour_sim
}  // namespace GXM
