/*
 * Drives the alarm output controls against a simulated DMS, checking both what the window shows
 * and which switch commands reach the server. The fixture starts that DMS before log-in and names
 * it as the server of DEMO-NVR-01; the tests then work the output table or the history tree's
 * device menu. The request handler records commands under a mutex, and a test waits for the
 * running total of requests before it reads the record.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <mutex>
#include <string>
#include <vector>

#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUControlOut.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"
#include "gui/modules/alarmcentre/QAlarmManageCtrl.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/SkinLook.h"
#include "platformsim/ServerRoleSim.h"
#include "tests/gui/modules/alarmcentre/AlarmCentreSimFixture.h"

namespace {

// The demo recorder's DMS: it keeps each alarm output's state as switched.
class OutputDms {
public:
    OutputDms()
    {
        // Installed in the constructor, so the handler is in place before Start can be called. It
        // captures this, so the object must stay where it was built.
        m_dms.SetHandler(CFLCUControlOutRequest::kOperation,
                         [this](CFLMessage* request) -> CFLMessageResponse* {
                             if (auto* ask = dynamic_cast<CFLCUControlOutRequest*>(request)) {
                                 std::lock_guard<std::mutex> lock(m_mutex);
                                 // Device DEMO-NVR-01, channel 0 and command 1 give "DEMO-NVR-01$0
                                 // on"; command 2 ends in "off". Another value is kept as "?", so
                                 // a wrong command shows up in the comparison rather than
                                 // vanishing.
                                 m_switched.push_back(std::string(ask->m_szDevId) + "$" +
                                                      std::to_string(ask->m_nChannelNo) + " " +
                                                      (ask->m_nCommand == 1   ? "on"
                                                       : ask->m_nCommand == 2 ? "off"
                                                                              : "?"));
                             }
                             return CFLMessage::CreateResponseFor(request, 200, "OK");
                         });
    }
    int Start() { return m_dms.Start(); }
    std::string Address() const { return m_dms.Address(); }
    // The tests pass a total, not an increment: 1 after the first switch, 2 after the second.
    bool WaitFor(int nCount) { return m_dms.WaitForCount(CFLCUControlOutRequest::kOperation, nCount); }
    std::vector<std::string> Switched()
    {
        // The copy is made under the lock, so a caller can compare it while the handler goes on
        // appending.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_switched;
    }

private:
    platformsim::ServerRoleSim m_dms{CFLCUConnectToDMSRequest::kOperation, 7001};
    std::mutex m_mutex;
    std::vector<std::string> m_switched;
};

// GoogleTest builds a new fixture for each test, so the record and the awaited totals start from
// zero every time.
class AlarmOutputSim : public alarmtest::AlarmCentreSim {
protected:
    void BeforeLogIn() override
    {
        // A failed start leaves this method at once, and neither registration below is made.
        ASSERT_EQ(0, m_dms.Start());
        m_sim.SetServers(4, {{"dms-1", m_dms.Address()}});
        m_sim.SetDeviceDms("DEMO-NVR-01", "dms-1", m_dms.Address());
    }
    OutputDms m_dms;
};

// Clicks a cell of the output table as the operator does.
void ClickCell(GXM::QAlarmManageAlarmOutListDlg& dlg, int nRow, int nColumn)
{
    QTableView* pTable = dlg.Table();
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the table itself.
    const QRect rect = pTable->visualRect(dlg.Model()->index(nRow, nColumn));
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

TEST_F(AlarmOutputSim, AnAlarmOutputOfADemoDeviceIsOpenedAndClosedInItsOperationCell)
{
    OutputDms& dms = m_dms;

    GXM::QAlarmManageAlarmOutListDlg dlg;
    ASSERT_EQ(1, dlg.ShowAlarmOutList(m_entity.get(), m_init->OwnDeviceInfo(), "DEMO-NVR-01"));
    QStandardItemModel* pModel = dlg.Model();
    ASSERT_EQ(3, pModel->columnCount());
    EXPECT_EQ("Operation", pModel->headerData(2, Qt::Horizontal).toString());
    EXPECT_TRUE(dlg.Table()->isColumnHidden(0)) << "the id column is hidden";
    EXPECT_EQ("DEMO-NVR-01$4$0$0", pModel->item(0, 0)->text());
    EXPECT_EQ("Siren 警笛", pModel->item(0, 1)->text());
    EXPECT_EQ("Open", pModel->item(0, 2)->text());
    dlg.show();
    // The clicks below aim at cell positions on screen, so the window has to be up first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    // The operation cell offers both choices with an OK of its own.
    ClickCell(dlg, 0, 2);
    ASSERT_NE(nullptr, dlg.OperationCombo());
    EXPECT_EQ(2, dlg.OperationCombo()->count());
    skin_test::Save(dlg.grab().toImage(), "alarm-output-list");
    auto* pOk = dlg.Table()->indexWidget(pModel->index(0, 2))->findChild<QPushButton*>("OperationButton");
    ASSERT_NE(nullptr, pOk);
    // The combo is left untouched, so its first choice is applied. The cell read "Open" before as
    // well; only the request reaching the DMS proves that something was sent.
    pOk->click();
    ASSERT_TRUE(dms.WaitFor(1));
    EXPECT_EQ("Open", pModel->item(0, 2)->text());
    // Polled because the editor may outlast the click that closes it, and the next click is meant
    // for the bare cell.
    ASSERT_TRUE(live_test::WaitFor([&] { return dlg.Table()->indexWidget(pModel->index(0, 2)) == nullptr; }))
        << "the editor leaves the cell";

    ClickCell(dlg, 0, 2);
    ASSERT_NE(nullptr, dlg.OperationCombo());
    // Index 1 is the "Close" choice, which arrives at the DMS as command 2 and is recorded as
    // "off".
    dlg.OperationCombo()->setCurrentIndex(1);
    dlg.Table()->indexWidget(pModel->index(0, 2))->findChild<QPushButton*>("OperationButton")->click();
    ASSERT_TRUE(dms.WaitFor(2));
    EXPECT_EQ("Close", pModel->item(0, 2)->text()) << "the cell shows the operation last applied";
    EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$0 on", "DEMO-NVR-01$0 off"}), dms.Switched());

    // Another cell takes the editor away without sending.
    ClickCell(dlg, 0, 2);
    ASSERT_NE(nullptr, dlg.Table()->indexWidget(pModel->index(0, 2)));
    ClickCell(dlg, 0, 1);
    EXPECT_EQ(nullptr, dlg.OperationCombo());
    ASSERT_TRUE(live_test::WaitFor([&] { return dlg.Table()->indexWidget(pModel->index(0, 2)) == nullptr; }));
    // Still the two earlier commands: leaving the cell without OK added none.
    EXPECT_EQ(2u, dms.Switched().size());
}

// The entry of a menu with that text, in its submenus too.
QAction* FindEntry(QMenu* pMenu, const QString& strText)
{
    for (QAction* pAction : pMenu->actions()) {
        // An entry's own text is tested before its submenu is entered, so a submenu can be found
        // by its title. With equal texts the first in depth-first order wins.
        if (pAction->text() == strText)
            return pAction;
        if (pAction->menu())
            if (QAction* pFound = FindEntry(pAction->menu(), strText))
                return pFound;
    }
    return nullptr;
}

TEST_F(AlarmOutputSim, TheHistoryTreesDeviceMenuSwitchesItsAlarmOutput)
{
    GXM::QAlarmManageAlarmQueryDlg* pHistory = m_centre->History();
    GXM::TreeItem* pDevice = pHistory->Panel()->Tree()->FindItemById("DEMO-NVR-01");
    ASSERT_NE(nullptr, pDevice);
    GXM::DeviceTree::QDevTreeRClickAction* pMenu = pHistory->TreeMenu();
    ASSERT_TRUE(pMenu->BuildMenu(pDevice, pHistory->TreeActions()));
    QAction* pSiren = FindEntry(pMenu->GetMenu(), "Siren 警笛");
    ASSERT_NE(nullptr, pSiren) << "the device's output is listed";
    ASSERT_NE(nullptr, pSiren->menu());
    // Searched from the siren's own submenu, so an entry with the same text elsewhere in the menu
    // can't be picked.
    QAction* pOpen = FindEntry(pSiren->menu(), "Open");
    QAction* pClose = FindEntry(pSiren->menu(), "Close");
    ASSERT_TRUE(pOpen && pClose);
    pMenu->Dispatch(pOpen);
    // Waiting here before dispatching the second action keeps the recorded order certain: "on",
    // then "off".
    ASSERT_TRUE(m_dms.WaitFor(1));
    pMenu->Dispatch(pClose);
    ASSERT_TRUE(m_dms.WaitFor(2));
    EXPECT_EQ((std::vector<std::string>{"DEMO-NVR-01$0 on", "DEMO-NVR-01$0 off"}), m_dms.Switched());
    // A channel's menu offers no outputs.
    GXM::TreeItem* pChannel = pHistory->Panel()->Tree()->FindItemById("DEMO-NVR-01$1$0$0");
    ASSERT_NE(nullptr, pChannel);
    EXPECT_FALSE(pMenu->BuildMenu(pChannel, pHistory->TreeActions()));
}

}  // namespace
