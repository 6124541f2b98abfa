// The page logged in to the simulator: the power-and-environment server
// reports its sensors through the SDK, and the grid shows what it sent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <fstream>
#include <sstream>

#include "Src/IRWSDKGeneral.h"
#include "Src/msg/PecMsg.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/further/CFLCUGetSCSChnState.h"
#include "cfl/further/CFLGetLinkedResource.h"
#include "cfl/further/CFLMCDDevControl.h"
#include "client/components/COprLogHandle.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportListView.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/DynEnvThumbnailView.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrlClt.h"
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"
#include "gui/modules/dynenv/QListFilterSelectDlg.h"
#include "gui/modules/dynenv/QNumRadioButton.h"
#include "gui/modules/dynenv/QSensorOrderDlg.h"
#include "gui/modules/dynenv/QSensorStatePie.h"
#include "gui/modules/dynenv/QSortHeaderView.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/SimLoginTest.h"
#include "gui/support/SkinLook.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDoorDemo.h"
#include "platformsim/SimPowerEnv.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

namespace {

using namespace GXM;

// Waits, a minute at most, until the condition holds; the failure names it.
#define ASSERT_SOON(condition) \
    ASSERT_TRUE(live_test::WaitFor([&] { return bool(condition); }, #condition, 60000))
// Waits until the value reads as expected; the failure names both and the value read last.
#define ASSERT_SOON_EQ(value, expected)                                                               \
    ASSERT_TRUE(live_test::WaitFor([&] { return (value) == (expected); }, #value " to be " #expected, \
                                   [&] { return value; }, 60000))

// How many pixels of the picture are near the colour.
int PixelsNear(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 200 && skin_test::Near(QColor(image.pixel(x, y)), colour, 24))
                ++n;
    return n;
}

class DynEnvOnThePlatform : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        // The operator's texts, as the program loads them.
        ASSERT_TRUE(m_texts.load(QString(kva_test_paths::TranslationsDir()) + "/dynenv_en.qm"));
        QApplication::installTranslator(&m_texts);
        ASSERT_NO_FATAL_FAILURE(StartSim(""));
        std::vector<platformsim::SimPowerEnv::Sensor> sensors = platformsim::SimPowerEnv::DemoSensors();
        // The temperature runs above its limit all the time, the humidity never.
        sensors[0].base = 40;
        sensors[0].spread = 0.5;
        sensors[1].upper = 1000;
        m_pes.SetDevice("DEMO-ENV-01", sensors);
        ASSERT_EQ(0, m_pes.Start(0));
        m_sim.SetServers(11, {{"pes-1", m_pes.Role().Address()}});
        m_sim.SetDeviceDms("DEMO-ENV-01", "pes-1", m_pes.Role().Address());
        std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
        std::stringstream org;
        org << in.rdbuf();
        ASSERT_NO_FATAL_FAILURE(LogIn(org.str()));
        ASSERT_NO_FATAL_FAILURE(ShareOrganisation());
        ASSERT_TRUE(m_pes.Role().WaitForCount(CFLCUConnectToDMSRequest::kOperation, 1));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
        m_page.reset(new QDynamicEnvironmentCtrl);
        m_builds = std::make_unique<guitest::OrganisationBuilds>(m_page->TreeWnd()->TreeCtrl());
        ASSERT_EQ(0, InitPage(*m_page));
        m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_GRID);
        m_page->resize(1200, 500);
        m_page->show();
    }
    void TearDown() override
    {
        m_builds.reset();
        m_page.reset();
        m_stream.DetachComponent();
        m_render.UnInit();
        m_pes.Stop();
        for (const std::string& failure : m_pes.Role().Failures())
            ADD_FAILURE() << "PES simulator: " << failure;
        SimLoginTest::TearDown();
        QApplication::removeTranslator(&m_texts);
    }
    // The page set up as the shell does, with the components it needs.
    int InitPage(QDynamicEnvironmentCtrl& page)
    {
        return page.Init(m_entity.get(), &m_stream, &m_render, &m_info, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &m_oprLog);
    }
    DynEnvThumbnailViewItem* TileOf(const char* channel) { return m_page->GridView()->TileOf(channel); }
    // The value a tile shows in its tip; empty while the tile is not in view.
    QString ValueOf(const char* channel)
    {
        DynEnvThumbnailViewItem* pTile = TileOf(channel);
        return pTile ? pTile->valueToolTip() : QString();
    }
    // The switch state the tile draws: 1 on, 0 off, -1 no tile.
    int SwitchOf(const char* channel)
    {
        DynEnvThumbnailViewItem* pTile = TileOf(channel);
        return pTile ? int(pTile->data().m_bSwitchOn) : -1;
    }
    QPushButton* PlayOf(const char* channel)
    {
        DynEnvThumbnailViewItem* pTile = TileOf(channel);
        return pTile ? pTile->findChild<QPushButton*>("btnPlay") : nullptr;
    }

    // Answers the on/off dialog once it is up: the option, then Ok or Cancel.
    void AnswerControl(int nOption, bool bOk)
    {
        QTimer::singleShot(0, [=] {
            QCtrlOrderSendDlg* pDlg = m_page->ControlDialog();
            ASSERT_TRUE(pDlg && pDlg->isVisible());
            m_bDoorLocked = !pDlg->OptionBox()->isEnabled();
            // The form: title, the combo where the form puts it, two 75 x 23 buttons at least.
            EXPECT_EQ(QRect(100, 60, 151, 22), pDlg->OptionBox()->geometry());
            EXPECT_EQ(21, pDlg->findChild<QLabel*>("m_labelTitle")->height());
            for (const char* pszButton : {"m_btnOk", "m_btnCancel"}) {
                EXPECT_EQ(23, pDlg->findChild<QPushButton*>(pszButton)->height()) << pszButton;
                EXPECT_GE(pDlg->findChild<QPushButton*>(pszButton)->width(), 75) << pszButton;
            }
            for (const char* pszBox : {"widget", "widget_2", "widget_3", "widget_4"})
                EXPECT_NE(nullptr, pDlg->findChild<QWidget*>(pszBox)) << pszBox;
            pDlg->OptionBox()->setCurrentIndex(nOption);
            pDlg->findChild<QPushButton*>(bOk ? "m_btnOk" : "m_btnCancel")->click();
        });
    }
    // The simulator reports every sensor, ten times a second, until the condition holds (a minute at most).
    ::testing::AssertionResult ReportUntil(const std::function<bool()>& condition, const char* pszWhat)
    {
        QElapsedTimer since;
        return live_test::WaitFor(
            [&] {
                if (!since.isValid() || since.elapsed() >= 100) {
                    m_nSent += m_pes.ReportAll();
                    since.start();
                }
                return condition();
            },
            std::string("reports until ") + pszWhat, 60000);
    }
    // The type as the operator picks it: the name row of its pie, for every state.
    void ChooseType(int type)
    {
        m_page->PieBoard()->PieOfType(type)->findChild<QPushButton*>("m_coverBtn")->click();
    }
    QPushButton* ControlOf(const char* channel)
    {
        DynEnvThumbnailViewItem* pTile = TileOf(channel);
        return pTile ? pTile->findChild<QPushButton*>("btnOnoff") : nullptr;
    }

    QTranslator m_texts;
    bool m_bDoorLocked = false;
    int m_nSent = 0;  // the reports ReportUntil had the server send
    platformsim::SimPowerEnv m_pes;
    Render m_render;
    CRealStreamOperation m_stream;
    COprLogHandle m_oprLog;
    std::unique_ptr<QDynamicEnvironmentCtrl> m_page;
    // The page's tree built from its organisation answer.
    std::unique_ptr<guitest::OrganisationBuilds> m_builds;
};

TEST_F(DynEnvOnThePlatform, TheGridShowsEverySensorAndFollowsItsValuesAndAlarms)
{
    const char* kTemp = "DEMO-ENV-01$10$0$0";
    QDynEnvGridView* pGrid = m_page->GridView();
    // The session may still be settling: report until the first reading is through.
    ASSERT_TRUE(ReportUntil([&] { return pGrid->TileCount() == 6 && ValueOf(kTemp) != "--"; },
                            "six tiles and the temperature's value"));
    DynEnvThumbnailViewItem* pHot = TileOf(kTemp);
    DynEnvThumbnailViewItem* pCalm = TileOf("DEMO-ENV-01$10$0$1");
    ASSERT_TRUE(pHot && pCalm);
    // Names come from the organisation; the value follows every report.
    EXPECT_EQ("温度", pHot->findChild<QLabel*>("lbChnlName")->toolTip());
    for (int round = 0; round < 3; ++round) {
        m_pes.ReportAll();
        const QString expected = QString::number(m_pes.Value(kTemp), 'f', 4);
        ASSERT_SOON_EQ(ValueOf(kTemp), expected);
    }
    // Above its limit: the alarm mark; the humidity has none.
    EXPECT_NE(0, pHot->data().m_nAlarmState);
    EXPECT_TRUE(pHot->findChild<QWidget*>("wgtExceptoin")->isVisible());
    EXPECT_FALSE(pCalm->findChild<QWidget*>("wgtExceptoin")->isVisible());
    // The tree of units and sensors stands right of the tiles, 190 wide.
    QWidget* pTreeTop = m_page->TreeWnd()->parentWidget();
    EXPECT_TRUE(pTreeTop->isVisible());
    EXPECT_EQ(QDynEnvGridView::kTreeWidth, pTreeTop->width());
    EXPECT_GE(skin_test::Where(pTreeTop, m_page.get()).left(),
              skin_test::Where(pGrid->ThumbnailView(), m_page.get()).right());
    EXPECT_FALSE(m_page->findChild<QWidget*>("wgtPgsInfo")->isVisible()) << "the grid has no paging";
    const QImage shot = m_page->grab().toImage();
    skin_test::Save(shot, "dynenv-grid");
    // The style chosen is drawn filled in the accent blue, the other light grey; each carries its picture.
    auto styleImage = [&](const char* name) {
        return shot.copy(skin_test::Where(m_page->findChild<QRadioButton*>(name), m_page.get()))
            .convertToFormat(QImage::Format_ARGB32);
    };
    const QImage grid = styleImage("radioGridview");
    const QImage list = styleImage("radioListview");
    EXPECT_GT(PixelsNear(grid, QColor(34, 121, 195)), 150);
    EXPECT_GT(PixelsNear(grid, Qt::white), 30) << "the grid's picture on the chosen button";
    EXPECT_GT(PixelsNear(list, QColor(225, 225, 225)), 150);
    EXPECT_GT(PixelsNear(list, QColor("#3a3d42")), 30) << "the list's picture";
    EXPECT_EQ(0, PixelsNear(list, QColor(34, 121, 195)));

    // The temperature pie's name keeps the temperature tile alone.
    ChooseType(DYN_TYPE_TEMPERATURE);
    EXPECT_EQ(1, pGrid->TileCount());
    EXPECT_TRUE(TileOf(kTemp));
    EXPECT_EQ(nullptr, TileOf("DEMO-ENV-01$10$0$1"));
    skin_test::Save(m_page->grab().toImage(), "dynenv-grid-temperature");
}

TEST_F(DynEnvOnThePlatform, AnOnOffCommandSwitchesTheSimulatorsOutputAndTheTileFollows)
{
    const char* kLight = "DEMO-ENV-01$10$0$4";
    const char* kDoor = "DEMO-ENV-01$10$0$3";
    QDynEnvGridView* pGrid = m_page->GridView();
    ASSERT_TRUE(ReportUntil([&] { return pGrid->TileCount() == 6 && ControlOf(kLight); },
                            "six tiles, the light's in view"));
    ASSERT_EQ(1.0, m_pes.Value(kLight));
    ASSERT_TRUE(ControlOf(kLight)->isVisible());
    EXPECT_FALSE(ControlOf("DEMO-ENV-01$10$0$0")->isVisible()) << "a temperature does not switch";
    ASSERT_SOON_EQ(SwitchOf(kLight), 1);

    // Cancel sends nothing; Off switches the light off and the server's report turns the tile.
    // (the Off sent after it is the first command the server gets).
    AnswerControl(QCtrlOrderSendDlg::OPTION_OFF, false);
    ControlOf(kLight)->click();
    AnswerControl(QCtrlOrderSendDlg::OPTION_OFF, true);
    ControlOf(kLight)->click();
    EXPECT_FALSE(m_bDoorLocked);
    ASSERT_SOON_EQ(m_pes.Value(kLight), 0.0);
    ASSERT_TRUE(m_pes.Role().WaitForCount(CFLMCDDevControlRequest::kOperation, 1, 60000));
    EXPECT_EQ(1, m_pes.Role().CountOf(CFLMCDDevControlRequest::kOperation))
        << "the cancelled one sent nothing";
    ASSERT_SOON_EQ(SwitchOf(kLight), 0);
    skin_test::Save(m_page->grab().toImage(), "dynenv-light-off");

    // A door-control output only opens: the choice is fixed to "on".
    AnswerControl(QCtrlOrderSendDlg::OPTION_ON, true);
    ControlOf(kDoor)->click();
    EXPECT_TRUE(m_bDoorLocked);
    ASSERT_SOON_EQ(m_pes.Value(kDoor), 1.0);
    ASSERT_SOON_EQ(SwitchOf(kDoor), 1);
    EXPECT_TRUE(m_pes.Role().Failures().empty());
}

}  // namespace

namespace {

TEST_F(DynEnvOnThePlatform, TheListShowsTheReportsSortedAndFilteredFromTheHeaderAndTheTypes)
{
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    DynEnvListModel* pModel = m_page->ListModel();
    ASSERT_TRUE(ReportUntil([&] { return pModel->rowCount() >= 6; }, "pModel->rowCount() >= 6"));
    m_pes.ReportAll();
    m_pes.ReportAll();
    ASSERT_SOON(pModel->rowCount() >= 18);
    QTableView* pTable = m_page->ListView();
    const int nRows = pModel->rowCount();
    // A click on the type header sorts by sensor code in the order it shows; a second click turns it.
    QHeaderView* pHeader = pTable->horizontalHeader();
    auto sortedAsShown = [&] {
        std::vector<int> codes;
        for (int row = 0; row < pModel->rowCount(); ++row)
            codes.push_back(pModel->index(row, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
        return pHeader->sortIndicatorOrder() == Qt::AscendingOrder
                   ? std::is_sorted(codes.begin(), codes.end())
                   : std::is_sorted(codes.rbegin(), codes.rend());
    };
    for (int click = 0; click < 2; ++click) {
        const Qt::SortOrder before = pHeader->sortIndicatorOrder();
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                          QPoint(pHeader->sectionViewportPosition(1) + 5, pHeader->height() / 2));
        EXPECT_EQ(1, pHeader->sortIndicatorSection());
        if (click == 1) {
            EXPECT_NE(before, pHeader->sortIndicatorOrder());
        }
        EXPECT_TRUE(sortedAsShown()) << "click " << click;
        EXPECT_NE(pModel->index(0, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt(),
                  pModel->index(pModel->rowCount() - 1, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
    }
    EXPECT_GE(pModel->rowCount(), nRows);
    skin_test::Save(m_page->grab().toImage(), "dynenv-list-sorted");
    // The temperature type keeps its rows alone, each one an alarm here.
    ChooseType(DYN_TYPE_TEMPERATURE);
    ASSERT_GT(pModel->rowCount(), 0);
    for (int row = 0; row < pModel->rowCount(); ++row) {
        EXPECT_EQ(31, pModel->index(row, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
        EXPECT_EQ("Upper limit alarm", pModel->index(row, DynEnvListModel::COL_STATUS).data().toString());
    }
    EXPECT_EQ("温度", pModel->index(0, DynEnvListModel::COL_NAME).data().toString());
    EXPECT_EQ("1", m_page->CurrentPageLabel()->text());
    EXPECT_EQ("1", m_page->TotalPageLabel()->text());
    skin_test::Save(m_page->grab().toImage(), "dynenv-list-temperature");
}

}  // namespace

namespace {

// The selected row's Operation cell carries its icons: play for every sensor,
// control first for a switch. A full click on one asks for its action on the
// row's channel; a press on one icon released on another, or a click while the
// page is off line, asks for nothing.
TEST_F(DynEnvOnThePlatform, TheSelectedRowsIconsPlayOrControlItsChannel)
{
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    DynEnvListModel* pModel = m_page->ListModel();
    ASSERT_TRUE(ReportUntil([&] { return pModel->rowCount() >= 6; }, "pModel->rowCount() >= 6"));
    // Every report sent is handled and the list's refresh it queued has run.
    ASSERT_SOON_EQ(m_page->Album()->HandledMessages(), m_nSent);
    bool bRefreshed = false;
    QMetaObject::invokeMethod(
        pModel, [&] { bRefreshed = true; }, Qt::QueuedConnection);
    ASSERT_SOON(bRefreshed);
    DynEnvDataReportListView* pTable = m_page->ListView();
    DynEnvDataReportDelegate* pDelegate = pTable->Delegate();
    QSignalSpy asked(pTable, &DynEnvDataReportListView::sgnDoActivedOption);
    auto rowOf = [&](int code) {
        for (int row = 0; row < pModel->rowCount(); ++row)
            if (pModel->index(row, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt() == code)
                return row;
        return -1;
    };
    // The simulator reports only when told: the rows stay in place while they are clicked.
    const int nDoor = rowOf(68);
    ASSERT_GE(nDoor, 0) << "a door-control row";
    const QModelIndex cell = pModel->index(nDoor, DynEnvListModel::COL_OPERATION);
    const QRect rect = pTable->visualRect(cell);
    ASSERT_FALSE(rect.isEmpty());
    const QPoint control = rect.topLeft() + pDelegate->ControlRect(rect.height(), cell).center();
    const QPoint play = rect.topLeft() + pDelegate->PlayRect(rect.height(), cell).center();
    EXPECT_EQ(pDelegate->ControlRect(rect.height(), cell).width() + 17,
              pDelegate->PlayRect(rect.height(), cell).left());
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(rect.width() - 3, 3));
    EXPECT_TRUE(pModel->IsChecked(nDoor)) << "the row clicked is the checked record";
    const QString strChannel = cell.data(DynEnvListModel::ROLE_CHANNEL_ID).toString();
    // The icons are drawn on the selected row only.
    QApplication::processEvents();
    const QImage picture = pTable->viewport()->grab().toImage();
    // White on the selection's accent colour, one picture each.
    auto whiteIn = [&](const QRect& icon) {
        int n = 0;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x)
                n += skin_test::Near(picture.pixelColor(x, y), Qt::white, 60) ? 1 : 0;
        return n;
    };
    EXPECT_GT(whiteIn(pDelegate->ControlRect(rect.height(), cell).translated(rect.topLeft())), 15)
        << "control";
    EXPECT_GT(whiteIn(pDelegate->PlayRect(rect.height(), cell).translated(rect.topLeft())), 15) << "play";
    skin_test::Save(pTable->grab().toImage(), "dynenv-list-icons");

    // The control icon opens the page's control dialog for the door (cancelled here).
    AnswerControl(QCtrlOrderSendDlg::OPTION_ON, false);
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, control);
    EXPECT_FALSE(m_page->ControlDialog()->isVisible());
    ASSERT_EQ(1, asked.count());
    EXPECT_EQ(1, asked.at(0).at(0).toInt());
    EXPECT_EQ(strChannel, asked.at(0).at(1).toString());
    EXPECT_EQ(68, asked.at(0).at(3).toInt());
    asked.clear();
    // Pressed on the play icon, released on the control icon: nothing.
    QTest::mousePress(pTable->viewport(), Qt::LeftButton, {}, play);
    QTest::mouseRelease(pTable->viewport(), Qt::LeftButton, {}, control);
    EXPECT_EQ(0, asked.count());
    // Pressed on one row's play icon, released on another row's: nothing either.
    const int nOther = rowOf(31);
    ASSERT_GE(nOther, 0);
    const QModelIndex otherCell = pModel->index(nOther, DynEnvListModel::COL_OPERATION);
    const QRect otherRect = pTable->visualRect(otherCell);
    QTest::mousePress(pTable->viewport(), Qt::LeftButton, {}, play);
    QTest::mouseRelease(pTable->viewport(), Qt::LeftButton, {},
                        otherRect.topLeft() + pDelegate->PlayRect(otherRect.height(), otherCell).center());
    EXPECT_EQ(0, asked.count());
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, play);
    ASSERT_EQ(1, asked.count());
    EXPECT_EQ(2, asked.at(0).at(0).toInt());
    asked.clear();
    // Off line the icons ask for nothing.
    m_page->Disable();
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, play);
    EXPECT_EQ(0, asked.count());
    m_page->Enable();
    // A temperature row has the play icon alone, 10 pixels in.
    const int nTemp = rowOf(31);
    ASSERT_GE(nTemp, 0);
    const QModelIndex temp = pModel->index(nTemp, DynEnvListModel::COL_OPERATION);
    EXPECT_TRUE(pDelegate->ControlRect(20, temp).isNull());
    EXPECT_EQ(10, pDelegate->PlayRect(20, temp).left());
}

TEST_F(DynEnvOnThePlatform, ThePiesSplitByStateAndASliceFiltersTheList)
{
    DynEnvStatePieCtrl* pBoard = m_page->PieBoard();
    QSensorStateWgt* pAll = pBoard->PieOfType(DYN_TYPE_ALL);
    QSensorStateWgt* pTemp = pBoard->PieOfType(DYN_TYPE_TEMPERATURE);
    QSensorStateWgt* pHumid = pBoard->PieOfType(DYN_TYPE_HUMIDITY);
    EXPECT_EQ("--%", pAll->PercentText());
    EXPECT_EQ("(0/0)", pAll->CountText());
    EXPECT_EQ(QSensorStatePie::PIE_PART_CENTRE, pAll->Pie()->SelectedPart())
        << "the page starts on every report";
    ASSERT_TRUE(ReportUntil([&] { return m_page->GridView()->TileCount() == 6; },
                            "m_page->GridView()->TileCount() == 6"));
    for (int i = 0; i < 3; ++i)
        m_nSent += m_pes.ReportAll();
    // All in: every report the server sent stored and counted in the pies shown.
    const int nReports = m_nSent;
    ASSERT_EQ(0, nReports % 6) << "whole rounds";
    // The name row's counts stand in labels of their own, between "(", "/" and ")".
    auto shownTotal = [&](QSensorStateWgt* pWgt) {
        return pWgt->findChild<QLabel*>("lbException")->text().toInt() +
               pWgt->findChild<QLabel*>("lbNormal")->text().toInt();
    };
    for (const char* pszName : {"label", "label_3", "label_2"})
        ASSERT_NE(nullptr, pAll->findChild<QLabel*>(pszName)) << pszName;
    EXPECT_EQ("(/)", pAll->findChild<QLabel*>("label")->text() + pAll->findChild<QLabel*>("label_3")->text() +
                         pAll->findChild<QLabel*>("label_2")->text());
    auto typesTotal = [&] {
        int n = 0;
        for (int type = DYN_TYPE_TEMPERATURE; type <= DYN_TYPE_OTHERS; ++type)
            n += shownTotal(pBoard->PieOfType(type));
        return n;
    };
    ASSERT_SOON_EQ(m_page->Album()->Store()->Count(), nReports);
    ASSERT_SOON_EQ(shownTotal(pAll), nReports);
    ASSERT_SOON_EQ(typesTotal(), nReports);
    ASSERT_GT(m_page->ListModel()->PageCount(), 0);
    const int nRounds = nReports / 6;
    // The temperature is always in alarm, the humidity never.
    EXPECT_EQ(QString("(%1/0)").arg(nRounds), pTemp->CountText());
    EXPECT_EQ(QString("(0/%1)").arg(nRounds), pHumid->CountText());
    EXPECT_EQ("0%", pTemp->PercentText());
    EXPECT_EQ("100%", pHumid->PercentText());
    int exceptions = 0;
    for (int type = DYN_TYPE_TEMPERATURE; type <= DYN_TYPE_OTHERS; ++type)
        exceptions += pBoard->PieOfType(type)->CountText().section('(', 1).section('/', 0, 0).toInt();
    EXPECT_EQ(QString("(%1/%2)").arg(exceptions).arg(nReports - exceptions), pAll->CountText());

    // The slices as drawn: sampled in the ring between the disc and the edge, once the all pie shows its
    // exception share.
    QImage shot;
    auto ringPixel = [&](QSensorStatePie* pPie, double degrees) {
        const QRect where = skin_test::Where(pPie, m_page.get());
        const double r = (qMin(pPie->width(), pPie->height()) - 2) / 2.0 - 3.5;
        const double a = degrees * M_PI / 180.0;
        return QColor(shot.pixel(where.left() + pPie->width() / 2 + static_cast<int>(r * std::cos(a)),
                                 where.top() + pPie->height() / 2 - static_cast<int>(r * std::sin(a))));
    };
    const QColor kException(248, 47, 0), kNormal(67, 124, 172);
    const double exceptionDegrees = 360.0 * exceptions / nReports;
    // A share's colour about an angle, by most of seven samples six degrees either side (the pie's
    // label blends into a few pixels of the ring).
    auto shareAt = [&](double degrees, const QColor& colour) {
        int n = 0;
        for (int d = -6; d <= 6; d += 2)
            n += skin_test::Near(ringPixel(pAll->Pie(), degrees + d), colour) ? 1 : 0;
        return n >= 4;
    };
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            shot = m_page->grab().toImage();
            return shareAt(90 + exceptionDegrees / 2, kException);
        },
        "the all pie's exception share drawn",
        [&] { return ringPixel(pAll->Pie(), 90 + exceptionDegrees / 2).name(); }, 60000));
    skin_test::Save(shot, "dynenv-pies");
    for (double angle : {90.0, 200.0, 330.0}) {
        EXPECT_TRUE(skin_test::Near(ringPixel(pTemp->Pie(), angle), kException)) << angle;
        EXPECT_TRUE(skin_test::Near(ringPixel(pHumid->Pie(), angle), kNormal)) << angle;
    }
    // In the all pie the exception share starts at twelve o'clock, counter-clockwise; the normal share ends
    // there.
    EXPECT_TRUE(shareAt(90 + exceptionDegrees / 2, kException));
    EXPECT_TRUE(shareAt(90 - (360 - exceptionDegrees) / 2, kNormal));

    // A click on the temperature pie's exception slice keeps its alarm rows alone, in list and grid.
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    QSensorStatePie* pPie = pTemp->Pie();
    const QPoint inSlice(pPie->width() / 2,
                         pPie->height() / 2 - (qMin(pPie->width(), pPie->height()) / 2 - 4));
    ASSERT_EQ(QSensorStatePie::PIE_PART_EXCEPTION, pPie->HitTest(inSlice));
    QCursor::setPos(pPie->mapToGlobal(inSlice));
    QTest::mouseClick(pPie, Qt::LeftButton, {}, inSlice);
    EXPECT_EQ(QSensorStatePie::PIE_PART_EXCEPTION, pPie->SelectedPart());
    DynEnvListModel* pModel = m_page->ListModel();
    EXPECT_EQ(nRounds, pModel->rowCount());
    for (int row = 0; row < pModel->rowCount(); ++row)
        EXPECT_EQ(31, pModel->index(row, 0).data(DynEnvListModel::ROLE_SENSOR_CODE).toInt());
    EXPECT_EQ(nullptr, TileOf("DEMO-ENV-01$10$0$1")) << "the humidity has no cell";
    // The name row selects the whole type and clears the other pies.
    pHumid->findChild<QTransPushButton*>("m_coverBtn")->click();
    EXPECT_EQ(QSensorStatePie::PIE_PART_NONE, pPie->SelectedPart());
    EXPECT_EQ(nRounds, pModel->rowCount());
    skin_test::Save(m_page->grab().toImage(), "dynenv-pies-humidity");
}

}  // namespace

namespace {

TEST_F(DynEnvOnThePlatform, TheStatusHeadersIconOpensTheFilterAndTheRestOfTheHeaderSorts)
{
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    DynEnvListModel* pModel = m_page->ListModel();
    ASSERT_TRUE(ReportUntil([&] { return pModel->rowCount() >= 6; }, "pModel->rowCount() >= 6"));
    QSortHeaderView* pHeader = m_page->ListHeader();
    ASSERT_EQ(pHeader, m_page->ListView()->horizontalHeader());
    EXPECT_EQ(200, pHeader->sectionSize(DynEnvListModel::COL_STATUS));
    EXPECT_FALSE(pHeader->isSortIndicatorShown()) << "the header draws its own order icons, in two columns";
    // A whole time reads in its column.
    const QString strTime = pModel->index(0, DynEnvListModel::COL_TIME).data().toString();
    EXPECT_GE(pHeader->sectionSize(DynEnvListModel::COL_TIME),
              m_page->ListView()->fontMetrics().horizontalAdvance(strTime) + 6)
        << strTime.toStdString();
    const QRect icon = pHeader->FilterIconRect();
    ASSERT_TRUE(icon.isValid());
    ASSERT_EQ(DynEnvListModel::COL_STATUS, pHeader->logicalIndexAt(icon.center()));
    QSignalSpy filter(pHeader, &QSortHeaderView::sgnFilterClicked);

    // The icon opens the status filter and leaves the order as it was.
    const int nSorted = pHeader->sortIndicatorSection();
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, icon.center());
    ASSERT_EQ(1, filter.count());
    EXPECT_EQ(DynEnvListModel::COL_STATUS, filter.at(0).at(0).toInt());
    EXPECT_EQ(nSorted, pHeader->sortIndicatorSection());
    ASSERT_NE(nullptr, m_page->FilterPopup());
    EXPECT_TRUE(m_page->FilterPopup()->isVisible());
    skin_test::Save(m_page->grab().toImage(), "dynenv-list-header-filter");
    m_page->FilterPopup()->hide();

    // Elsewhere in the status header: sorted by state, no popup; the time header sorts by time.
    struct Case {
        int section;
    };
    const Case cases[] = {{DynEnvListModel::COL_STATUS}, {DynEnvListModel::COL_TIME}};
    for (const Case& c : cases) {
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {},
                          QPoint(pHeader->sectionViewportPosition(c.section) + 8, pHeader->height() / 2));
        EXPECT_EQ(c.section, pHeader->sortIndicatorSection());
        EXPECT_EQ(1, filter.count()) << c.section;
    }
}

TEST_F(DynEnvOnThePlatform, TheTreeChoosesTheSensorsShownAndAnOfflineUnitGreysThem)
{
    QDeviceTreeWnd* pTree = m_page->TreeWnd();
    QDynEnvGridView* pGrid = m_page->GridView();
    EXPECT_TRUE(pGrid->isAncestorOf(pTree)) << "the tree is the grid's";
    // The tree shows what the device information holds, then its own organisation answer: an item
    // clicked before is gone.
    ASSERT_TRUE(m_builds->WaitForFirst());
    ASSERT_TRUE(live_test::WaitFor([&] { return pTree->FindItemById("DEMO-ENV-01$10$0$3") != nullptr; }));
    EXPECT_EQ(nullptr, pTree->FindItemById("DEMO-IPC-01$1$0$0")) << "cameras are no sensors";
    // Before any report every sensor of the tree has its tile, without a value.
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->TileCount() == 6 && TileOf("DEMO-ENV-01$10$0$2"); }));
    EXPECT_EQ("--", ValueOf("DEMO-ENV-01$10$0$2"));
    EXPECT_EQ(QString::fromUtf8("风速"),
              TileOf("DEMO-ENV-01$10$0$2")->findChild<QLabel*>("lbChnlName")->toolTip());
    EXPECT_EQ("001", pGrid->CurrentNodeId());

    // A sensor chosen alone; its unit changes nothing; its department shows them all again.
    struct Case {
        const char* node;
        int nTiles;
    };
    const Case cases[] = {{"DEMO-ENV-01$10$0$4", 1}, {"DEMO-ENV-01", 1}, {nullptr, 6}};
    for (const Case& c : cases) {
        TreeItem* pItem = c.node ? pTree->FindItemById(c.node) : pTree->FindItemById("DEMO-ENV-01")->parent();
        ASSERT_NE(nullptr, pItem);
        emit pTree->sgnItemClicked(pItem, pTree);
        ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->TileCount() == c.nTiles; }))
            << (c.node ? c.node : "department") << ": " << pGrid->TileCount();
    }
    m_pes.ReportAll();
    ASSERT_TRUE(live_test::WaitFor([&] { return ValueOf("DEMO-ENV-01$10$0$2") != "--"; }));
    // The department shown again changes nothing: the values stay.
    const QString strWind = ValueOf("DEMO-ENV-01$10$0$2");
    emit pTree->sgnItemClicked(pTree->FindItemById("DEMO-ENV-01")->parent(), pTree);
    EXPECT_EQ(strWind, ValueOf("DEMO-ENV-01$10$0$2"));

    // The unit goes off line: its tiles show the offline mark and refuse commands.
    ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-ENV-01", 0));
    ASSERT_TRUE(live_test::WaitFor([&] { return !pGrid->IsOnline("DEMO-ENV-01$10$0$4"); }));
    ASSERT_TRUE(live_test::WaitFor(
        [&] { return TileOf("DEMO-ENV-01$10$0$4") && !TileOf("DEMO-ENV-01$10$0$4")->data().m_bOnline; }));
    DynEnvThumbnailViewItem* pLight = TileOf("DEMO-ENV-01$10$0$4");
    EXPECT_TRUE(pLight->findChild<QWidget*>("wgtOffline")->isVisible());
    EXPECT_FALSE(pLight->findChild<QWidget*>("wgtExceptoin")->isVisible());
    EXPECT_FALSE(ControlOf("DEMO-ENV-01$10$0$4")->isEnabled());
    QApplication::processEvents();
    skin_test::Save(m_page->grab().toImage(), "dynenv-tree-offline");
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    EXPECT_FALSE(pTree->isVisible()) << "the list has no tree";

    // Back on line.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-ENV-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->IsOnline("DEMO-ENV-01$10$0$4"); }));
}

// No sensor reports here: the kinds come from the device data and the switches'
// states from the platform's answers; the video window's panel switches them.
TEST_F(DynEnvOnThePlatform, SwitchesShowTheirStateBeforeTheyReportAndSwitchFromTheVideoWindow)
{
    const char* kLight = "DEMO-ENV-01$10$0$4";
    const char* kDoor = "DEMO-ENV-01$10$0$3";
    const char* kTemp = "DEMO-ENV-01$10$0$0";
    QDynEnvGridView* pGrid = m_page->GridView();
    ASSERT_TRUE(live_test::WaitFor([&] { return pGrid->TileCount() == 6 && TileOf(kTemp); }));
    ASSERT_SOON_EQ(SwitchOf(kLight), 1);
    ASSERT_SOON_EQ(SwitchOf(kDoor), 0);
    EXPECT_EQ("--", ValueOf(kTemp));
    EXPECT_TRUE(ControlOf(kLight)->isVisible());
    EXPECT_FALSE(ControlOf(kTemp)->isVisible()) << "a temperature does not switch";
    EXPECT_EQ(0, m_page->Album()->Store()->Count()) << "nothing reported";
    EXPECT_GE(m_pes.Role().CountOf(CFLCUGetSCSChnStateRequest::kOperation), 2) << "both switches asked";
    skin_test::Save(m_page->grab().toImage(), "dynenv-switch-states");

    // The video window's panel follows the channel played.
    QDynEnvLinkCtrlClt* pPanel = m_page->LinkControl();
    struct Case {
        const char* channel;
        bool bControls;
        bool bChoice;
    };
    const Case cases[] = {{kDoor, true, false}, {kTemp, false, true}, {kLight, true, true}};
    for (const Case& c : cases) {
        PlayOf(c.channel)->click();
        ASSERT_TRUE(m_page->LinkVideoWnd()->isVisible()) << c.channel;
        EXPECT_EQ(c.channel, pPanel->ChannelId());
        EXPECT_EQ("DEMO-ENV-01", pPanel->DeviceId()) << "the tile names its unit";
        EXPECT_EQ(c.bControls, pPanel->Controls()->isVisibleTo(m_page->LinkVideoWnd())) << c.channel;
        EXPECT_EQ(c.bChoice, pPanel->OptionBox()->isEnabled()) << c.channel;
        EXPECT_EQ(QDynEnvLinkCtrlClt::OPTION_ON, pPanel->OptionBox()->currentIndex()) << c.channel;
        EXPECT_TRUE(pPanel->NoCamerasLabel()->isVisibleTo(m_page->LinkVideoWnd()))
            << c.channel << ": no camera is linked here, and the window says so";
    }
    pPanel->OptionBox()->setCurrentIndex(QDynEnvLinkCtrlClt::OPTION_OFF);
    skin_test::Save(m_page->LinkVideoWnd()->grab().toImage(), "dynenv-link-onoff");
    pPanel->ApplyButton()->click();
    ASSERT_SOON_EQ(m_pes.Value(kLight), 0.0);
    ASSERT_SOON_EQ(SwitchOf(kLight), 0);
    // Played again, the light's panel says it is off; the door control still only opens.
    pPanel->OptionBox()->setCurrentIndex(QDynEnvLinkCtrlClt::OPTION_ON);
    PlayOf(kLight)->click();
    EXPECT_EQ(QDynEnvLinkCtrlClt::OPTION_OFF, pPanel->OptionBox()->currentIndex()) << "the light is off";
    PlayOf(kDoor)->click();
    EXPECT_EQ(QDynEnvLinkCtrlClt::OPTION_ON, pPanel->OptionBox()->currentIndex());

    // After the page's release the panel sends nothing: once the page is back, its panel's next command
    // is the only one the server gets since. The server counts a command once its handler has switched
    // the output (and reported it), so the count is awaited, not read beside the switched value.
    ASSERT_TRUE(m_pes.Role().WaitForCount(CFLMCDDevControlRequest::kOperation, 1, 60000));
    const int nSent = m_pes.Role().CountOf(CFLMCDDevControlRequest::kOperation);
    m_page->UnInit();
    pPanel->ApplyButton()->click();
    ASSERT_EQ(0, InitPage(*m_page));
    ASSERT_SOON(PlayOf(kLight) != nullptr);
    PlayOf(kLight)->click();
    ASSERT_EQ(kLight, m_page->LinkControl()->ChannelId());
    m_page->LinkControl()->OptionBox()->setCurrentIndex(QDynEnvLinkCtrlClt::OPTION_ON);
    m_page->LinkControl()->ApplyButton()->click();
    ASSERT_SOON_EQ(m_pes.Value(kLight), 1.0);
    ASSERT_TRUE(m_pes.Role().WaitForCount(CFLMCDDevControlRequest::kOperation, nSent + 1, 60000));
    EXPECT_EQ(nSent + 1, m_pes.Role().CountOf(CFLMCDDevControlRequest::kOperation));
}

// The page asks the platform for the sensors' links when it starts and keeps each sensor's own
// (the cameras playing is the shell's case, which hands the page its video components).
TEST_F(DynEnvOnThePlatform, TheShellsFormNeedsItsFiveComponentsAndTheTreeFollowsTheShellsWorker)
{
    CTreeMsgTransfer worker;
    ASSERT_EQ(0, worker.SetRWSDKEntity(m_entity.get()));
    QDynamicEnvironmentCtrl page;
    // It opens on the list, the tree put away.
    // Two styles, each a picture with its name as the tip.
    QRadioButton* pList = page.findChild<QRadioButton*>("radioListview");
    QRadioButton* pIcons = page.findChild<QRadioButton*>("radioGridview");
    ASSERT_TRUE(pList && pIcons);
    EXPECT_EQ(2, page.findChildren<QRadioButton*>(QRegularExpression("^radio.*view$")).size());
    EXPECT_TRUE(pList->isChecked());
    for (QRadioButton* pStyle : {pList, pIcons}) {
        EXPECT_EQ(QSize(24, 24), pStyle->size());
        EXPECT_TRUE(pStyle->text().isEmpty());
    }
    EXPECT_EQ("List style", pList->toolTip());
    EXPECT_EQ("Icon style", pIcons->toolTip());
    EXPECT_TRUE(page.ListPage()->isVisibleTo(&page));
    EXPECT_FALSE(page.GridView()->isVisibleTo(&page));
    EXPECT_FALSE(page.TreeWnd()->isVisibleTo(&page));
    // Stand-ins: a refused set-up touches none of them.
    static char s_stand[3];
    auto* pStream = reinterpret_cast<IRealStreamComponent*>(&s_stand[0]);
    auto* pRender = reinterpret_cast<IRenderComponent*>(&s_stand[1]);
    auto* pOprLog = reinterpret_cast<IOprLogHandleComponent*>(&s_stand[2]);
    RWSdk::IRWSDKEntity* pEntity = m_entity.get();
    struct Case {
        const char* missing;
        bool entity, stream, render, info, oprLog;
    };
    const Case cases[] = {{"entity", false, true, true, true, true},
                          {"stream", true, false, true, true, true},
                          {"render", true, true, false, true, true},
                          {"device information", true, true, true, false, true},
                          {"operation log", true, true, true, true, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(-1, page.Init(c.entity ? pEntity : nullptr, c.stream ? pStream : nullptr,
                                c.render ? pRender : nullptr, c.info ? &m_info : nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, c.oprLog ? pOprLog : nullptr))
            << "without the " << c.missing;
        EXPECT_EQ(nullptr, page.Album()) << c.missing;
        EXPECT_EQ(nullptr, page.LinkVideoWnd()) << c.missing;
    }

    // The tree fills from the given worker once the organisation is asked for.
    EXPECT_EQ(0, page.SetTreeMsgTransfer(&worker));
    ASSERT_EQ(0, InitPage(page));
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, pGeneral);
    ASSERT_GT(pGeneral->GetGroup("001", 0, -1), 0);
    EXPECT_TRUE(
        live_test::WaitFor([&] { return page.TreeWnd()->FindItemById("DEMO-ENV-01$10$0$3") != nullptr; }));
    EXPECT_TRUE(live_test::WaitFor([&] { return page.GridView()->TileCount() == 6; }));
    page.UnInit();

    // With the five it needs, the linked-video window plays through the given stream.
    Render render;
    ASSERT_TRUE(render.Init());
    CRealStreamOperation stream;
    ASSERT_EQ(0, stream.Init(m_entity.get()));
    COprLogHandle oprLog;
    {
        QDynamicEnvironmentCtrl shellPage;
        ASSERT_EQ(0, shellPage.Init(pEntity, &stream, &render, &m_info, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, &oprLog));
        EXPECT_NE(nullptr, shellPage.Album());
        ASSERT_NE(nullptr, shellPage.LinkVideoWnd());
        EXPECT_TRUE(shellPage.LinkVideoWnd()->CanPlay());
        shellPage.UnInit();
    }
    stream.DetachComponent();
    render.UnInit();
}

TEST_F(DynEnvOnThePlatform, APlayButtonOpensTheCamerasThePlatformLinksToTheSensor)
{
    platformsim::InstallDemoLinks(m_sim.Groups());
    m_page->UnInit();
    ASSERT_EQ(0, InitPage(*m_page));
    const char* kTemp = "DEMO-ENV-01$10$0$0";
    ASSERT_SOON_EQ(m_page->Album()->GetLinkedResource(kTemp).size(), 3);
    EXPECT_EQ("DEMO-NVR-01$1$0$3", m_page->Album()->GetLinkedResource(kTemp).front());
    EXPECT_EQ(1, m_page->Album()->GetLinkedResource("DEMO-ENV-01$10$0$5").size());
    EXPECT_TRUE(m_page->Album()->GetLinkedResource("DEMO-DOOR-01$7$0$0").isEmpty()) << "a door is no sensor";
    ASSERT_SOON(PlayOf(kTemp) != nullptr);
    PlayOf(kTemp)->click();
    EXPECT_TRUE(m_page->LinkVideoWnd()->isVisible());
    // The platform back: the shown cameras are opened again, and the shell is told 0.
    const QStringList shown = m_page->LinkVideoWnd()->Channels();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(0, m_page->Enable());
    EXPECT_EQ(shown, m_page->LinkVideoWnd()->Channels());
    // The shell's other notices are answered 0 too, whatever kind the window acts on.
    for (int nKind : {0, 2})
        EXPECT_EQ(0, m_page->OnDeviceChange("DEMO-NVR-01", nKind)) << "kind " << nKind;
    EXPECT_EQ(0, m_page->OnStatusChange("DEMO-NVR-01", 0, 1));
    EXPECT_EQ(0, m_page->OnGrantChange());
    // The platform lost, the window keeps its cameras; back, they are its cameras still.
    EXPECT_EQ(0, m_page->Disable());
    EXPECT_TRUE(m_page->LinkVideoWnd()->isVisible());
    EXPECT_EQ(shown, m_page->LinkVideoWnd()->Channels());
    EXPECT_TRUE(m_page->LinkVideoWnd()->IsCellKept(0));
    EXPECT_EQ(0, m_page->Enable());
    EXPECT_FALSE(m_page->LinkVideoWnd()->IsCellKept(0));
    // A deleted camera leaves its cell.
    EXPECT_EQ(0, m_page->OnDeviceChange(shown.front().toUtf8().constData(), 1));
    EXPECT_FALSE(m_page->LinkVideoWnd()->Channels().contains(shown.front()));

    // The platform's notices of changed links, as the SDK hands them on.
    DynEnvDataReportAlbum* pAlbum = m_page->Album();
    auto notify = [&](int nKind, const char* pszIds) {
        RWSdk::LinkResNotifyMsg notice;
        notice.m_nChange = nKind;
        snprintf(notice.m_szText, sizeof notice.m_szText, "%s", pszIds);
        return DynEnvDataReportAlbum::LinkResourceCallback(0, &notice, pAlbum);
    };
    const int nAsked = m_sim.CountOf(CFLGetLinkedResourceRequest::kOperation);
    // Removed: both named sensors lose their links.
    ASSERT_EQ(0, notify(3, "DEMO-ENV-01$10$0$0,DEMO-ENV-01$10$0$5"));
    ASSERT_SOON(pAlbum->GetLinkedResource(kTemp).isEmpty() &&
                pAlbum->GetLinkedResource("DEMO-ENV-01$10$0$5").isEmpty());
    // Everything changed: the whole map is asked for again.
    ASSERT_EQ(0, notify(4, ""));
    ASSERT_SOON_EQ(pAlbum->GetLinkedResource(kTemp).size(), 3);
    EXPECT_EQ(nAsked + 1, m_sim.CountOf(CFLGetLinkedResourceRequest::kOperation));
    // Added: each sensor named is asked about, once (a repeated or empty id asks nothing more).
    ASSERT_EQ(0, notify(1, "DEMO-ENV-01$10$0$5,DEMO-ENV-01$10$0$0,DEMO-ENV-01$10$0$5,"));
    ASSERT_TRUE(m_sim.WaitForCount(CFLGetLinkedResourceRequest::kOperation, nAsked + 3, 60000));
    // Changed: a notice of kind 2 asks again; the last query came back before the count is read.
    ASSERT_EQ(0, notify(2, "DEMO-ENV-01$10$0$1"));
    ASSERT_TRUE(m_sim.WaitForCount(CFLGetLinkedResourceRequest::kOperation, nAsked + 4, 60000));
    EXPECT_EQ(nAsked + 4, m_sim.CountOf(CFLGetLinkedResourceRequest::kOperation));
}

TEST_F(DynEnvOnThePlatform, ASensorOfAnUnknownKindAndChannelShowsAsOthers)
{
    const char* kOther = "DEMO-ENV-01$10$0$9";
    std::vector<platformsim::SimPowerEnv::Sensor> sensors = platformsim::SimPowerEnv::DemoSensors();
    sensors.push_back({kOther, 99, "ppm", 400, 50, 1000, false});
    m_pes.SetDevice("DEMO-ENV-01", sensors);
    QDynEnvGridView* pGrid = m_page->GridView();
    ASSERT_TRUE(ReportUntil([&] { return pGrid->TileCount() == 6 && TileOf("DEMO-ENV-01$10$0$0"); },
                            "the tree's six tiles"));
    // A sensor the organisation does not list reaches the list and the pies, not the grid of the tree's
    // sensors.
    ASSERT_SOON(m_page->PieBoard()->PieOfType(DYN_TYPE_OTHERS)->CountText() != "(0/0)");
    EXPECT_EQ(6, pGrid->TileCount());
    EXPECT_EQ(nullptr, TileOf(kOther));
    // Listed in the organisation, of a kind the table does not know: a tile among the others.
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    std::stringstream org;
    org << in.rdbuf();
    std::string xml = org.str();
    const std::string after = "CtrlId=\"5\"/>";
    const size_t at = xml.find(after);
    ASSERT_NE(std::string::npos, at);
    xml.insert(at + after.size(),
               "<Channel id=\"DEMO-ENV-01$10$0$9\" name=\"CO2\" channelType=\"1899\" "
               "code=\"99\" status=\"1\" rights=\"1111\" CtrlId=\"9\"/>");
    ASSERT_TRUE(m_sim.SetOrganisation(xml));
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, pGeneral);
    ASSERT_GT(pGeneral->GetGroup("001", 0, -1), 0);
    ASSERT_TRUE(
        ReportUntil([&] { return pGrid->TileCount() == 7 && TileOf(kOther) && ValueOf(kOther) != "--"; },
                    "the seventh tile with its value"));
    EXPECT_EQ("CO2", TileOf(kOther)->findChild<QLabel*>("lbChnlName")->toolTip());
    EXPECT_TRUE(IsDynEnvCodeOfType(TileOf(kOther)->data().m_nSensorCode, DYN_TYPE_OTHERS));
    ChooseType(DYN_TYPE_OTHERS);
    ASSERT_NE(nullptr, TileOf(kOther));
    EXPECT_TRUE(TileOf(kOther)->isVisibleTo(pGrid));
    EXPECT_EQ(nullptr, TileOf("DEMO-ENV-01$10$0$0")) << "a temperature is no other";
}

}  // namespace

namespace {

TEST_F(DynEnvOnThePlatform, ThePageNumbersAndTheStatusFilterPopupPickTheListsRows)
{
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    DynEnvListModel* pModel = m_page->ListModel();
    // No data yet: the page "1" alone.
    EXPECT_TRUE(m_page->PageButton(0)->isVisible());
    EXPECT_FALSE(m_page->PageButton(1)->isVisible());
    ASSERT_TRUE(ReportUntil([&] { return pModel->rowCount() >= 6; }, "pModel->rowCount() >= 6"));
    // Eleven rounds of six sensors fill two pages of fifty.
    ASSERT_TRUE(ReportUntil([&] { return m_page->Album()->Store()->Count() > 60; },
                            "m_page->Album()->Store()->Count() > 60"));
    ASSERT_SOON_EQ(pModel->PageCount(), 2);
    for (int i = 0; i < QDynamicEnvironmentCtrl::kPageButtons; ++i) {
        EXPECT_EQ(i + 1, m_page->PageButton(i)->num());
        EXPECT_EQ(i < 2, m_page->PageButton(i)->isVisible()) << i;
    }
    QTest::mouseClick(m_page->PageButton(1), Qt::LeftButton);
    EXPECT_EQ(2, pModel->CurrentPage());
    EXPECT_TRUE(m_page->PageButton(1)->isChecked());
    EXPECT_EQ("2", m_page->CurrentPageLabel()->text());
    EXPECT_EQ("2", m_page->TotalPageLabel()->text());
    EXPECT_EQ(51, pModel->index(0, DynEnvListModel::COL_ID).data().toInt());
    EXPECT_EQ("2", m_page->GotoField()->text());
    m_page->findChild<QPushButton*>("btnPageFirst")->click();
    EXPECT_EQ(1, pModel->CurrentPage());
    m_page->findChild<QPushButton*>("btnPageLast")->click();
    EXPECT_EQ(2, pModel->CurrentPage());
    // The page field: Enter goes, a number past the end is the last page, nothing is the first, and
    // anything but digits is refused with a notice and the field put back.
    QLineEdit* pField = m_page->GotoField();
    struct Entry {
        const char* text;
        bool notice;
        int page;
    };
    for (const Entry& entry : {Entry{"1", false, 1}, Entry{"99", false, 2}, Entry{"", false, 1},
                               Entry{"2", false, 2}, Entry{"12a", true, 2}, Entry{"-1", true, 2}}) {
        bool bNotice = false;
        bool bLooked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* pBox = QApplication::activeModalWidget()) {
                bNotice = true;
                pBox->close();
            }
            bLooked = true;
        });
        pField->setFocus();
        pField->setText(entry.text);
        QTest::keyClick(pField, Qt::Key_Return);
        ASSERT_SOON(bLooked);
        EXPECT_EQ(entry.notice, bNotice) << entry.text;
        EXPECT_EQ(entry.page, pModel->CurrentPage()) << entry.text;
        EXPECT_EQ(QString::number(entry.page), pField->text()) << entry.text;
    }
    // A larger page takes every row on one.
    m_page->PageSizeBox()->setCurrentIndex(1);
    EXPECT_EQ(100, pModel->PageSize());
    EXPECT_EQ(1, pModel->PageCount());
    EXPECT_FALSE(m_page->PageButton(1)->isVisible());
    skin_test::Save(m_page->grab().toImage(), "dynenv-list-pages");

    // The status header's icon opens the popup with its bottom edge on the pointer.
    const int nAll = pModel->rowCount();
    QSortHeaderView* pHeader = m_page->ListHeader();
    const QPoint icon = pHeader->FilterIconRect().center();
    auto clickFilter = [&] { QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, icon); };
    QCursor::setPos(pHeader->viewport()->mapToGlobal(icon));
    const QPoint at = QCursor::pos();
    clickFilter();
    QListFilterSelectDlg* pPopup = m_page->FilterPopup();
    ASSERT_TRUE(pPopup && pPopup->isVisible());
    EXPECT_EQ(at.y(), pPopup->geometry().bottom() + 1);
    EXPECT_EQ(at.x() - pPopup->width() / 4 - 7, pPopup->x());
    EXPECT_EQ(5, pPopup->ComboBox()->count());
    pPopup->ComboBox()->setCurrentIndex(1);
    EXPECT_EQ("Upper limit alarm", pPopup->ComboBox()->toolTip());
    skin_test::Save(pPopup->grab().toImage(), "dynenv-filter-popup");
    pPopup->OkButton()->click();
    EXPECT_FALSE(pPopup->isVisible());
    // Only the temperature runs above its limit.
    ASSERT_GT(pModel->rowCount(), 0);
    EXPECT_LT(pModel->rowCount(), nAll);
    for (int row = 0; row < pModel->rowCount(); ++row)
        EXPECT_EQ("Upper limit alarm", pModel->index(row, DynEnvListModel::COL_STATUS).data().toString());
    skin_test::Save(m_page->grab().toImage(), "dynenv-list-upper-limit");

    // Cancel puts back the choice accepted last and filters nothing new; "All" lifts the filter.
    const int nUpper = pModel->rowCount();
    clickFilter();
    ASSERT_EQ(pPopup, m_page->FilterPopup()) << "one popup for the page's life";
    pPopup->ComboBox()->setCurrentIndex(4);
    pPopup->CancelButton()->click();
    EXPECT_EQ(1, pPopup->ComboBox()->currentIndex());
    EXPECT_EQ(nUpper, pModel->rowCount());
    clickFilter();
    pPopup->ComboBox()->setCurrentIndex(0);
    pPopup->OkButton()->click();
    EXPECT_GE(pModel->rowCount(), nAll);
}

TEST_F(DynEnvOnThePlatform, ThePagingBarStepsThroughTheSensorsPagesInBlocksOfTen)
{
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    DynEnvListModel* pModel = m_page->ListModel();
    // Eleven rounds of six sensors, five rows a page: at least fourteen pages.
    ASSERT_TRUE(ReportUntil([&] { return m_page->Album()->Store()->Count() >= 66; },
                            "m_page->Album()->Store()->Count() >= 66"));
    pModel->SetPageSize(5);
    ASSERT_SOON(pModel->PageCount() >= 14);
    QWidget* pBar = m_page->findChild<QWidget*>("wgtPgsInfo");
    ASSERT_TRUE(pBar && pBar->isVisible());
    auto button = [&](const char* name) { return pBar->findChild<QPushButton*>(name); };
    QPushButton* pFirst = button("btnPageFirst");
    QPushButton* pPrev = button("btnPagePrev");
    QPushButton* pNext = button("btnPageNext");
    QPushButton* pLast = button("btnPageLast");
    QPushButton* pGoto = button("btnGotoPage");
    ASSERT_TRUE(pFirst && pPrev && pNext && pLast && pGoto);
    // Each step is its picture, a light arrow on the page's dark ground, not a button face.
    const QImage page = m_page->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (QPushButton* pStep : {pFirst, pPrev, pNext, pLast}) {
        EXPECT_TRUE(pStep->isVisible()) << pStep->objectName().toStdString();
        const QImage step = page.copy(skin_test::Where(pStep, m_page.get()));
        EXPECT_GT(PixelsNear(step, QColor("#c8ccd2")), 15) << pStep->objectName().toStdString();
        EXPECT_GT(PixelsNear(step, QColor("#1e1f22")), step.width() * step.height() / 3)
            << pStep->objectName().toStdString();
    }
    // The bar as it stands: the current page, the count, the ten numbers holding the current one.
    auto expectPage = [&](int nPage, const char* pszWhen) {
        EXPECT_EQ(nPage, pModel->CurrentPage()) << pszWhen;
        EXPECT_EQ(QString::number(nPage), m_page->CurrentPageLabel()->text()) << pszWhen;
        EXPECT_EQ(QString::number(pModel->PageCount()), m_page->TotalPageLabel()->text()) << pszWhen;
        const int nFirst = (nPage - 1) / 10 * 10 + 1;
        for (int i = 0; i < QDynamicEnvironmentCtrl::kPageButtons; ++i) {
            QNumRadioButton* pNum = m_page->PageButton(i);
            EXPECT_EQ(nFirst + i, pNum->num()) << pszWhen << " button " << i;
            EXPECT_EQ(nFirst + i <= pModel->PageCount(), pNum->isVisible()) << pszWhen << " button " << i;
            EXPECT_EQ(nFirst + i == nPage, pNum->isChecked()) << pszWhen << " button " << i;
        }
    };
    expectPage(1, "at the start");
    pNext->click();
    expectPage(2, "next");
    pNext->click();
    pPrev->click();
    expectPage(2, "next and previous");
    pLast->click();
    expectPage(pModel->PageCount(), "last");
    EXPECT_GE(m_page->PageButton(0)->num(), 11) << "the last page's block of ten";
    pNext->click();
    expectPage(pModel->PageCount(), "next on the last page stays");
    pFirst->click();
    expectPage(1, "first");
    pPrev->click();
    expectPage(1, "previous on the first page stays");
    skin_test::Save(m_page->grab().toImage(), "dynenv-paging-bar");

    // Typed pages through the Go button: ten is the end of the first block, eleven opens the next;
    // anything but digits is refused with a notice the operator sees, and the field shows the page again;
    // past the end is the last page, a number too long to read the first.
    QLineEdit* pField = m_page->GotoField();
    struct Entry {
        const char* text;
        bool refused;
        int page;  // 0: the last page
    };
    for (const Entry& entry :
         {Entry{"10", false, 10}, Entry{"11", false, 11}, Entry{"x1", true, 11}, Entry{"3.5", true, 11},
          Entry{"99999", false, 0}, Entry{"100000000000", false, 1}}) {
        bool bNotice = false;
        bool bLooked = false;
        QTimer::singleShot(0, [&] {
            if (QWidget* pBox = QApplication::activeModalWidget()) {
                bNotice = pBox->isVisible();
                pBox->close();
            }
            bLooked = true;
        });
        pField->setText(entry.text);
        pGoto->click();
        ASSERT_SOON(bLooked);
        const int nPage = entry.page ? entry.page : pModel->PageCount();
        EXPECT_EQ(entry.refused, bNotice) << entry.text;
        expectPage(nPage, entry.text);
        EXPECT_EQ(QString::number(nPage), pField->text()) << entry.text;
    }

    // What the operator is typing stays while new reports turn the pages over.
    m_page->activateWindow();
    pField->setFocus();
    ASSERT_SOON(pField->hasFocus());
    pField->setText("7");
    QSignalSpy updates(pModel, &DynEnvListModel::sgnViewModelReseted);
    ASSERT_TRUE(ReportUntil([&] { return updates.count() > 0; }, "a page update"));
    EXPECT_EQ("7", pField->text());
    EXPECT_EQ("1", m_page->CurrentPageLabel()->text());
    pField->clearFocus();

    // One page: the steps go, the number 1 stays.
    m_page->PageSizeBox()->setCurrentText("200");
    ASSERT_SOON_EQ(pModel->PageCount(), 1);
    for (QPushButton* pStep : {pFirst, pPrev, pNext, pLast})
        EXPECT_FALSE(pStep->isVisible()) << pStep->objectName().toStdString();
    EXPECT_TRUE(m_page->PageButton(0)->isVisible());
    EXPECT_FALSE(m_page->PageButton(1)->isVisible());
}

// The paging bar's parts under their names and sizes, its steps pictures,
// and its texts whole in both languages.
TEST(DynEnvPagingBar, ItsPartsHaveTheirSizesAndWholeTexts)
{
    struct Language {
        const char* file;
        const char* goDirect;
        const char* listTitle;
    };
    for (const Language& language :
         {Language{"dynenv_en.qm", "Go", "Sensor list"}, Language{"dynenv_zh_CN.qm", "跳转", "传感器列表"}}) {
        QTranslator texts;
        ASSERT_TRUE(texts.load(QString(kva_test_paths::TranslationsDir()) + "/" + language.file));
        QApplication::installTranslator(&texts);
        {
            QDynamicEnvironmentCtrl page;
            page.resize(1200, 500);
            page.show();
            QWidget* pBar = page.findChild<QWidget*>("wgtPgsInfo");
            ASSERT_TRUE(pBar && pBar->isVisible()) << language.file;
            EXPECT_EQ(QString::fromUtf8(language.listTitle),
                      page.findChild<DynEnvListView*>()->windowTitle());
            // The page-size combo sets the list's page size.
            auto* pPageSize = page.findChild<QComboBox*>("cmboxCountEachPg");
            ASSERT_NE(nullptr, pPageSize);
            EXPECT_EQ(50, page.ListModel()->PageSize());
            pPageSize->setCurrentIndex(pPageSize->findText("100"));
            EXPECT_EQ(100, page.ListModel()->PageSize());
            pPageSize->setCurrentIndex(pPageSize->findText("50"));
            EXPECT_EQ(50, page.ListModel()->PageSize());
            EXPECT_EQ(25, pBar->height());
            struct Part {
                const char* name;
                QSize size;
            };
            for (const Part& part :
                 {Part{"btnPageFirst", {16, 16}}, Part{"btnPagePrev", {13, 13}},
                  Part{"btnPageNext", {13, 13}}, Part{"btnPageLast", {16, 16}}, Part{"btnGotoPage", {72, 24}},
                  Part{"rdioPx1", {24, 24}}, Part{"rdioPx10", {24, 24}}}) {
                QWidget* pPart = pBar->findChild<QWidget*>(part.name);
                ASSERT_TRUE(pPart) << part.name;
                EXPECT_EQ(part.size, pPart->size()) << part.name;
            }
            EXPECT_EQ(25, page.GotoField()->width());
            EXPECT_EQ("lnEdCurPage", page.GotoField()->objectName());
            EXPECT_EQ(80, pBar->findChild<QWidget*>("widget_6")->width());
            EXPECT_LE(pBar->findChild<QWidget*>("widget_9")->width(), 285);
            EXPECT_EQ("1", page.CurrentPageLabel()->text());
            EXPECT_EQ("1", page.TotalPageLabel()->text());
            EXPECT_EQ(language.goDirect, pBar->findChild<QPushButton*>("btnGotoPage")->text());
            EXPECT_EQ(nullptr, page.findChild<QRadioButton*>("DynEnvType1")) << "the pies choose the type";
            QComboBox* pSize = page.PageSizeBox();
            ASSERT_EQ(4, pSize->count());
            EXPECT_EQ("50", pSize->currentText());
            EXPECT_EQ("200", pSize->itemText(3));
            // Every text of the bar reads whole.
            for (QLabel* pLabel : pBar->findChildren<QLabel*>())
                EXPECT_GE(pLabel->width(), pLabel->fontMetrics().horizontalAdvance(pLabel->text()))
                    << language.file << " " << pLabel->objectName().toStdString();
            QPushButton* pGoto = pBar->findChild<QPushButton*>("btnGotoPage");
            EXPECT_GE(pGoto->width(), pGoto->fontMetrics().horizontalAdvance(pGoto->text()) + 8);
            // The steps are pictures (drawn on the list's pages), not texts.
            for (const char* name : {"btnPageFirst", "btnPagePrev", "btnPageNext", "btnPageLast"})
                EXPECT_TRUE(pBar->findChild<QPushButton*>(name)->text().isEmpty()) << name;
            skin_test::Save(pBar->grab().toImage(), QString("dynenv-paging-bar-") + language.file);
        }
        QApplication::removeTranslator(&texts);
    }
}

// The tree beside the tiles stands on the tree skin's panel.
TEST(DynEnvGridTree, TheTreeStandsOnTheTreeSkinsPanel)
{
    QDynamicEnvironmentCtrl page;
    page.resize(1200, 500);
    page.ShowStyle(QDynamicEnvironmentCtrl::VIEW_GRID);
    page.show();
    QWidget* pTreeTop = page.TreeWnd()->parentWidget();
    ASSERT_EQ("wgtTreeTop", pTreeTop->objectName());
    ASSERT_TRUE(pTreeTop->isVisible());
    // The tree keeps its place inside the panel.
    EXPECT_EQ(QPoint(2, 10), page.TreeWnd()->pos());
    const QImage shot = pTreeTop->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    skin_test::Save(shot, "dynenv-tree-panel");
    // The panel's frame and its lighter head show round the tree.
    EXPECT_TRUE(skin_test::Near(QColor(shot.pixel(shot.width() / 2, 0)), QColor("#4a4f57"), 12))
        << QColor(shot.pixel(shot.width() / 2, 0)).name().toStdString();
    EXPECT_TRUE(skin_test::Near(QColor(shot.pixel(shot.width() / 2, 3)), QColor("#33363c"), 12))
        << QColor(shot.pixel(shot.width() / 2, 3)).name().toStdString();
    EXPECT_TRUE(skin_test::Near(QColor(shot.pixel(0, shot.height() / 2)), QColor("#4a4f57"), 12))
        << QColor(shot.pixel(0, shot.height() / 2)).name().toStdString();
}

TEST(DynEnvFilterPopup, ReportsTheChosenTextAndCancelRestoresTheAcceptedOne)
{
    struct Case {
        const char* name;
        QStringList items;
        std::vector<int> picks;  // index chosen before each press; -1 for Cancel after choosing 2
        std::vector<QString> emitted;
        int shownAfter;
    };
    const QStringList kItems{"All", "High", "Low"};
    const Case cases[] = {
        {"first entry means no filter", kItems, {0}, {QString()}, 0},
        {"another entry is sent as shown", kItems, {1}, {"High"}, 1},
        {"cancel before any choice goes back to the first", kItems, {-1}, {}, 0},
        {"cancel goes back to the entry accepted last", kItems, {2, -1}, {"Low"}, 2},
        {"no items", {}, {-1}, {}, -1},
    };
    for (const Case& c : cases) {
        QListFilterSelectDlg dlg(nullptr, c.items, 4);
        std::vector<QString> emitted;
        QObject::connect(&dlg, &QListFilterSelectDlg::sgnFilterSelected,
                         [&](const QString& text, int column) {
                             EXPECT_EQ(4, column) << c.name;
                             emitted.push_back(text);
                         });
        for (int pick : c.picks) {
            dlg.show();
            if (pick >= 0) {
                dlg.ComboBox()->setCurrentIndex(pick);
                dlg.OkButton()->click();
            } else {
                dlg.ComboBox()->setCurrentIndex(c.items.size() - 1);
                dlg.CancelButton()->click();
            }
            EXPECT_FALSE(dlg.isVisible()) << c.name;
        }
        EXPECT_EQ(c.emitted, emitted) << c.name;
        EXPECT_EQ(c.shownAfter, dlg.ComboBox()->currentIndex()) << c.name;
        EXPECT_EQ(dlg.ComboBox()->currentText(), dlg.ComboBox()->toolTip()) << c.name;
    }
}

TEST(DynEnvLinkVideo, APlayRequestRestoresAMinimisedPageAndACloseHidesTheWindow)
{
    QWidget page;
    page.resize(400, 300);
    page.showMinimized();
    ASSERT_TRUE(page.isMinimized());
    QDynEnvLinkCtrl window(&page);
    // A channel without links: the page comes back and the window opens no cell.
    window.ShowLinkVideo({});
    window.show();
    EXPECT_FALSE(page.isMinimized()) << "the page is shown normally again";
    EXPECT_EQ(0, window.CameraList().size());
    EXPECT_TRUE(window.isVisible());
    window.CloseLinkVideo();
    EXPECT_FALSE(window.isVisible());
}

TEST(DynEnvPageNumber, PaintsItsNumberCentred)
{
    QNumRadioButton button;
    button.resize(40, 22);
    button.setStyleSheet("QRadioButton{color:#000000;background:#ffffff;}");
    auto inkColumns = [&] {
        const QImage shot = button.grab().toImage();
        int left = shot.width(), right = -1;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 0; y < shot.height(); ++y)
                if (qGray(shot.pixel(x, y)) < 100 && x > 20 - 15) {  // clear of the indicator
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return std::make_pair(left, right);
    };
    button.setNum(12);
    EXPECT_EQ(12, button.num());
    const auto twelve = inkColumns();
    ASSERT_GE(twelve.second, twelve.first);
    // Centred: about as much room on either side of the digits.
    EXPECT_NEAR(twelve.first, button.width() - 1 - twelve.second, 3);
    button.setNum(1);
    const auto one = inkColumns();
    EXPECT_LT(one.second - one.first, twelve.second - twelve.first);
}

}  // namespace

namespace {

// The types of the dialog's tiles, left to right.
QList<int> TileTypes(const QSensorOrderDlg& dlg)
{
    QList<int> types;
    for (QSensorOrderItem* pTile : dlg.Tiles())
        types.append(pTile->GetType());
    return types;
}

TEST_F(DynEnvOnThePlatform, ThePieOrderDialogSwapsTwoPiesOnSaveAndLeavesThemOnCancel)
{
    kva_test::UserFolders folders;
    skin_test::SkinnedProgram program;
    // The pies and tiles measured below are the ones the page's own organisation answer builds,
    // with the skin in place.
    ASSERT_TRUE(m_builds->WaitForFirst());
    DynEnvStatePieCtrl* pBoard = m_page->PieBoard();
    ASSERT_TRUE(ReportUntil([&] { return m_page->GridView()->TileCount() == 6; },
                            "m_page->GridView()->TileCount() == 6"));
    const QList<int> kTableOrder{1, 2, 3, 4, 5, 6};
    ASSERT_EQ(kTableOrder, pBoard->Order());
    const int nTempX = pBoard->PieOfType(DYN_TYPE_TEMPERATURE)->x();
    const int nDoorX = pBoard->PieOfType(DYN_TYPE_DOOR_CTL)->x();
    ASSERT_LT(nTempX, nDoorX);

    // Answers the dialog once it is up: swaps the first tile with the fourth, then saves or cancels.
    auto answer = [&](bool bSave, QList<int>* pShown) {
        QTimer::singleShot(0, [=] {
            auto* pDlg = pBoard->findChild<QSensorOrderDlg*>();
            ASSERT_TRUE(pDlg && pDlg->isVisible());
            *pShown = TileTypes(*pDlg);
            const QList<QSensorOrderItem*> tiles = pDlg->Tiles();
            // Each tile shows its type's picture from the skin.
            for (QSensorOrderItem* pTile : tiles)
                EXPECT_GT(PixelsNear(pTile->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                                     QColor("#a0a4aa")) +
                              PixelsNear(pTile->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                                         QColor("#f5a524")),
                          20)
                    << "the picture of tile " << pTile->objectName().toStdString();
            // "Temperature" is wider than its tile: cut with an ellipsis, whole in the tool tip.
            for (QSensorOrderItem* pTile : tiles) {
                if (pTile->GetType() == DYN_TYPE_TEMPERATURE) {
                    EXPECT_EQ(QCoreApplication::translate("QObject", "DYN_NAME_SHORT_TEMPERATURE"),
                              pTile->toolTip());
                }
                if (pTile->GetType() == DYN_TYPE_LIGHT_CTRL) {
                    EXPECT_TRUE(pTile->toolTip().isEmpty()) << "a name that fits has no tip";
                }
            }
            pDlg->OnSwapSensorWidget(tiles.at(0), tiles.at(3));
            skin_test::Save(pDlg->grab().toImage(), bSave ? "dynenv-pie-order" : "dynenv-pie-order-cancel");
            pDlg->findChild<QPushButton*>(bSave ? "btnOK" : "btnCancel")->click();
        });
    };
    QList<int> shown;
    answer(true, &shown);
    pBoard->OrderButton()->click();
    EXPECT_EQ(kTableOrder, shown);
    EXPECT_EQ((QList<int>{4, 2, 3, 1, 5, 6}), pBoard->Order());
    // Kept for the next start: without a log-in the group has no server and user.
    EXPECT_EQ("__DynEnvStatePieOrder", pBoard->OrderGroup());
    EXPECT_EQ("4,2,3,1,5,6,", QSettings(folders.ConfigFile("loginconfig.ini"), QSettings::IniFormat)
                                  .value("__DynEnvStatePieOrder/order")
                                  .toString());
    DynEnvStatePieCtrl next;
    next.SetClientInitComponent(nullptr);
    EXPECT_EQ((QList<int>{4, 2, 3, 1, 5, 6}), next.Order());
    // The pies trade places on the board; the counts go with them.
    ASSERT_SOON_EQ(pBoard->PieOfType(DYN_TYPE_DOOR_CTL)->x(), nTempX);
    EXPECT_EQ(nDoorX, pBoard->PieOfType(DYN_TYPE_TEMPERATURE)->x());
    EXPECT_EQ("0%", pBoard->PieOfType(DYN_TYPE_TEMPERATURE)->PercentText());
    skin_test::Save(m_page->grab().toImage(), "dynenv-pies-reordered");

    // The dialog opens in the board's order, and Cancel keeps it.
    answer(false, &shown);
    pBoard->OrderButton()->click();
    EXPECT_EQ((QList<int>{4, 2, 3, 1, 5, 6}), shown);
    EXPECT_EQ((QList<int>{4, 2, 3, 1, 5, 6}), pBoard->Order());
    EXPECT_EQ(nTempX, pBoard->PieOfType(DYN_TYPE_DOOR_CTL)->x());
}

// The board's choice: all sensors at first; one pie's part at a time, sent on again when chosen again.
TEST(DynEnvPieBoard, SelectingAllAsksForEveryReportAndAPieChoiceClearsTheOthers)
{
    DynEnvStatePieCtrl board;
    QSignalSpy shown(&board, &DynEnvStatePieCtrl::sgnFilterShow);
    auto part = [&](int type) { return board.PieOfType(type)->Pie()->SelectedPart(); };
    board.SelectAllSensors();
    ASSERT_EQ(1, shown.count());
    EXPECT_EQ(QList<QVariant>({0, DYN_FILTER_ANY}), shown.takeFirst());
    EXPECT_EQ(QSensorStatePie::PIE_PART_CENTRE, part(DYN_TYPE_ALL));
    board.PieOfType(DYN_TYPE_HUMIDITY)->Pie()->SetState(QSensorStatePie::PIE_PART_EXCEPTION, true);
    board.PieOfType(DYN_TYPE_HUMIDITY)->Pie()->SetState(QSensorStatePie::PIE_PART_EXCEPTION, true);
    ASSERT_EQ(2, shown.count());
    EXPECT_EQ(QList<QVariant>({DYN_TYPE_HUMIDITY, DYN_FILTER_EXCEPTION}), shown.at(1));
    EXPECT_EQ(QSensorStatePie::PIE_PART_NONE, part(DYN_TYPE_ALL));
    EXPECT_EQ(QSensorStatePie::PIE_PART_EXCEPTION, part(DYN_TYPE_HUMIDITY));
    board.PieOfType(DYN_TYPE_LIGHT_CTRL)->findChild<QPushButton*>("m_coverBtn")->click();
    ASSERT_EQ(3, shown.count());
    EXPECT_EQ(QList<QVariant>({DYN_TYPE_LIGHT_CTRL, DYN_FILTER_ANY}), shown.at(2));
    EXPECT_EQ(QSensorStatePie::PIE_PART_NONE, part(DYN_TYPE_HUMIDITY));
    // Six pies are one page: no arrows.
    board.show();
    EXPECT_FALSE(board.findChild<QPushButton*>("prevButton")->isVisible());
    EXPECT_FALSE(board.findChild<QPushButton*>("nextButton")->isVisible());
    EXPECT_EQ(DynEnvStatePieCtrl::tr("Edit"), board.OrderButton()->toolTip());
    // The row: the pie of all, a 2 px line, the back arrow's 21 px, the type pies, and 36 px
    // for the forward arrow and the order button; the buttons carry no text.
    const struct {
        const char* name;
        QSize size;
    } buttons[] = {{"prevButton", {8, 14}}, {"nextButton", {8, 14}}, {"moreButton", {18, 18}}};
    for (const auto& b : buttons) {
        QPushButton* pButton = board.findChild<QPushButton*>(b.name);
        ASSERT_NE(nullptr, pButton) << b.name;
        EXPECT_EQ(b.size, pButton->size()) << b.name;
        EXPECT_TRUE(pButton->text().isEmpty()) << b.name;
    }
    EXPECT_EQ(2, board.findChild<QFrame*>("line")->width());
    EXPECT_EQ(21, board.findChild<QWidget*>("widget")->width());
    EXPECT_EQ(36, board.findChild<QWidget*>("widget_2")->width());
    EXPECT_EQ(board.PieOfType(DYN_TYPE_ALL), board.findChild<QSensorStateWgt*>("wgtPieAll"));
    // The type pies share the board's width; the pie of all sensors keeps its 140.
    for (int nWidth : {900, 1400}) {
        board.resize(nWidth, 85);
        ASSERT_SOON_EQ(board.width(), nWidth);
        const int nPie = (nWidth - 2 - 21 - 36 - 12) / 7;
        for (int type = DYN_TYPE_TEMPERATURE; type <= DYN_TYPE_OTHERS; ++type)
            EXPECT_EQ(nPie, board.PieOfType(type)->width()) << nWidth << " " << type;
        EXPECT_EQ(140, board.PieOfType(DYN_TYPE_ALL)->width());
    }
}

TEST(DynEnvPieOrder, SwapsOnlyTwoDifferentTilesAndWritesTheArrayOnlyOnSave)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> swaps;  // tile positions; -1 for no widget
        bool save;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"save without a swap writes the same order", {}, true, {6, 5, 4, 3, 2, 1}},
        {"first and fourth trade places", {{0, 3}}, true, {3, 5, 4, 6, 2, 1}},
        {"a tile on itself changes nothing", {{2, 2}}, true, {6, 5, 4, 3, 2, 1}},
        {"a drop on nothing changes nothing", {{1, -1}}, true, {6, 5, 4, 3, 2, 1}},
        {"two swaps in a row", {{0, 5}, {0, 1}}, true, {5, 1, 4, 3, 2, 6}},
        {"cancel after swaps leaves the array", {{0, 5}, {1, 2}}, false, {6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        int order[6] = {6, 5, 4, 3, 2, 1};
        QSensorOrderDlg dlg(nullptr, order, 6);
        for (const auto& swap : c.swaps) {
            const QList<QSensorOrderItem*> tiles = dlg.Tiles();
            dlg.OnSwapSensorWidget(tiles.at(swap.first), swap.second < 0 ? nullptr : tiles.at(swap.second));
        }
        QTimer::singleShot(0, [&] { dlg.findChild<QPushButton*>(c.save ? "btnOK" : "btnCancel")->click(); });
        EXPECT_EQ(c.save ? QDialog::Accepted : QDialog::Rejected, dlg.exec()) << c.name;
        EXPECT_EQ(c.expected, std::vector<int>(std::begin(order), std::end(order))) << c.name;
    }
}

TEST(DynEnvPieOrder, ATileTakesOnlyItsOwnDragsAndAWindowMoveOnlyWithTheLeftButton)
{
    int order[6] = {1, 2, 3, 4, 5, 6};
    QSensorOrderDlg dlg(nullptr, order, 6);
    dlg.move(100, 100);
    dlg.show();
    QSensorOrderItem* pTile = dlg.Tiles().at(0);
    for (const char* format : {"QSensorOrderItem", "text/plain"}) {
        QMimeData data;
        data.setData(format, QByteArray());
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTile, &enter);
        EXPECT_EQ(QString(format) == "QSensorOrderItem", enter.isAccepted()) << format;
    }
    // A drop from outside any drag names no source tile: nothing moves.
    QMimeData data;
    data.setData("QSensorOrderItem", QByteArray());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.Tiles().at(3), &drop);
    EXPECT_EQ((QList<int>{1, 2, 3, 4, 5, 6}), TileTypes(dlg));

    QWidget* pHandle = dlg.findChild<QWidget*>("widget_7");
    ASSERT_TRUE(pHandle);
    const QPoint start = dlg.pos();
    QTest::mousePress(pHandle, Qt::RightButton, {}, QPoint(10, 10));
    QMouseEvent rightMove(QEvent::MouseMove, QPointF(40, 30), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pHandle, &rightMove);
    QTest::mouseRelease(pHandle, Qt::RightButton, {}, QPoint(40, 30));
    EXPECT_EQ(start, dlg.pos());
    // Two steps of a left drag add up: the window follows the pointer.
    QTest::mousePress(pHandle, Qt::LeftButton, {}, QPoint(10, 10));
    for (const QPoint step : {QPoint(30, 20), QPoint(10 + 30, 10 + 20)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(step), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pHandle, &move);
    }
    QTest::mouseRelease(pHandle, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(start + QPoint(20, 10) + QPoint(30, 20), dlg.pos());
}

}  // namespace

namespace {

// Tiles of the grid's size, each labelled with its index, counting how often one is made.
class NumberedTiles : public GVThumbnailViewItem {
public:
    explicit NumberedTiles(int nCount) : m_nCount(nCount) {}
    QWidget* createItemWidget() override
    {
        ++m_nCreated;
        return new DynEnvThumbnailViewItem;
    }
    QSize itemSize() override { return QSize(83, 66); }
    void updateItemWidget(QWidget* pWidget, int index) override
    {
        DynEnvGridItem item;
        item.m_strName = QString::number(index);
        static_cast<DynEnvThumbnailViewItem*>(pWidget)->setData(item);
    }
    int itemCount() override { return m_nCount; }
    void setItemWidgetEnabled(QWidget* pWidget, bool bEnabled) override
    {
        static_cast<DynEnvThumbnailViewItem*>(pWidget)->setButtonsEnabled(bEnabled);
    }
    int m_nCount;
    int m_nCreated = 0;
};

QString NameOn(QWidget* pWidget)
{
    return pWidget ? static_cast<DynEnvThumbnailViewItem*>(pWidget)->data().m_strName : QString("none");
}

TEST(DynEnvThumbnails, CellsAreLaidOutInRowsAndOnlyTheVisibleOnesHoldTiles)
{
    struct Case {
        const char* name;
        int width;
        int count;
        int columns;
        int spacing;
        int left;
    };
    const Case cases[] = {
        {"eight columns fill 800 pixels", 800, 8, 8, 14, 0},
        {"narrower than a tile: one column at the edge", 60, 3, 1, 0, 0},
        {"one column is centred", 150, 2, 1, 24, 24},
        {"no items", 800, 0, 8, 14, 0},
    };
    for (const Case& c : cases) {
        NumberedTiles tiles(c.count);
        DynEnvThumbnailView view;
        view.setItemSource(&tiles, 11, 19);
        view.resize(c.width, 400);
        view.show();
        EXPECT_EQ(c.columns, view.columns()) << c.name;
        EXPECT_EQ(c.spacing, view.hSpacing()) << c.name;
        EXPECT_EQ(c.left, view.leftMargin()) << c.name;
        EXPECT_EQ(QPointF(c.left, 15), view.itemPos(0)) << c.name;
        if (c.count == 0) {
            EXPECT_TRUE(view.shownIndices().isEmpty()) << c.name;
        }
    }
    NumberedTiles tiles(20);
    DynEnvThumbnailView view;
    view.setItemSource(&tiles, 11, 19);
    view.resize(800, 400);
    view.show();
    EXPECT_EQ(QPointF(97, 15), view.itemPos(1));
    EXPECT_EQ(QPointF(194, 100), view.itemPos(10));
    EXPECT_EQ(791, view.scene()->sceneRect().width());
    // Points in a tile, in the spacing, above the top margin and past the last item.
    const std::pair<QPointF, int> points[] = {
        {{1, 16}, 0},   {{96, 16}, -1}, {{97, 16}, 1},    {{10, 5}, -1},
        {{10, 90}, -1}, {{10, 100}, 8}, {{500, 300}, -1},
    };
    for (const auto& point : points)
        EXPECT_EQ(point.second, view.indexAt(point.first)) << point.first.x() << "," << point.first.y();
    EXPECT_EQ("9", NameOn(view.widgetAt(9)));
    EXPECT_EQ(nullptr, view.widgetAt(20));
    EXPECT_EQ(nullptr, view.widgetAt(-1));
    EXPECT_EQ(9, view.indexOfWidget(view.widgetAt(9)));
    EXPECT_EQ(-1, view.indexOfWidget(nullptr));
}

TEST(DynEnvThumbnails, ScrollingReusesTheTilesOfTheRowsThatLeft)
{
    NumberedTiles tiles(400);
    DynEnvThumbnailView view;
    view.setItemSource(&tiles, 11, 19);
    view.resize(800, 300);
    view.show();
    QScrollBar* pBar = view.verticalScrollBar();
    ASSERT_SOON(pBar->isVisible());
    const int nMade = tiles.m_nCreated;
    const QList<int> first = view.shownIndices();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(0, first.front());
    // A far cell is not in the scene; scrolled to, it is, and the pool does not grow.
    const int nFar = 200;
    EXPECT_EQ(nullptr, view.widgetAt(nFar));
    for (int step = 0; step < 3; ++step) {
        pBar->setValue(pBar->value() + 85);
        EXPECT_EQ(nMade, tiles.m_nCreated) << step;
    }
    EXPECT_EQ(3 * view.columns(), view.shownIndices().front());
    pBar->setValue(static_cast<int>(view.itemPos(nFar).y()));
    EXPECT_EQ(QString::number(nFar), NameOn(view.widgetAt(nFar)));
    EXPECT_EQ(nullptr, view.widgetAt(0));
    EXPECT_EQ(nMade, tiles.m_nCreated);
    EXPECT_GT(view.pooledCount(), 0);
    // A scroll inside one cell changes nothing.
    const QList<int> shown = view.shownIndices();
    pBar->setValue(pBar->value() + 1);
    EXPECT_EQ(shown, view.shownIndices());
    // Buttons follow the view; released tiles come back on the next reset.
    view.disableAllItems();
    EXPECT_FALSE(view.widgetAt(nFar)->findChild<QPushButton*>("btnPlay")->isEnabled());
    view.enableAllItems();
    EXPECT_TRUE(view.widgetAt(nFar)->findChild<QPushButton*>("btnPlay")->isEnabled());
    view.clearItems();
    EXPECT_EQ(0, view.pooledCount());
    view.resetItems();
    EXPECT_EQ(QString::number(nFar), NameOn(view.widgetAt(nFar)));
    skin_test::Save(view.grab().toImage(), "dynenv-thumbnails");
}

TEST(DynEnvThumbnails, ATileShowsItsMarksAndValueAndRedrawsOnlyOnChange)
{
    DynEnvThumbnailViewItem tile;
    tile.resize(83, 66);
    tile.show();
    int redraws = 0;
    QObject::connect(&tile, &DynEnvThumbnailViewItem::sgnUpdateContentValue, [&] { ++redraws; });
    auto* pException = tile.findChild<QWidget*>("wgtExceptoin");
    auto* pOffline = tile.findChild<QWidget*>("wgtOffline");
    auto* pOption = tile.findChild<QWidget*>("wgtOption");
    auto* pOnOff = tile.findChild<QPushButton*>("btnOnoff");
    EXPECT_EQ("--", tile.valueToolTip()) << "no value yet";
    EXPECT_FALSE(pOnOff->isVisible()) << "the default kind does not switch";
    struct Case {
        const char* name;
        float value;
        int alarm;
        bool online;
        int code;
        const char* tip;
        bool exception, offline;
    };
    const Case cases[] = {
        {"a fraction", 0.25f, 0, true, 31, "0.25", false, false},
        {"a whole part", 23.5f, 1, true, 31, "23.5000", true, false},
        {"offline hides the alarm", 23.5f, 1, false, 31, "23.5000", false, true},
        {"a switch", 1.0f, 0, true, 36, "1.0000", false, false},
    };
    for (const Case& c : cases) {
        DynEnvGridItem item;
        item.m_strName = "Room A";
        item.m_fValue = c.value;
        item.m_nAlarmState = c.alarm;
        item.m_bOnline = c.online;
        item.m_nSensorCode = c.code;
        tile.setData(item);
        EXPECT_EQ(c.tip, tile.valueToolTip()) << c.name;
        EXPECT_EQ(c.exception, pException->isVisible()) << c.name;
        EXPECT_EQ(c.offline, pOffline->isVisible()) << c.name;
        EXPECT_EQ(c.online, pOption->isEnabled()) << c.name;
        EXPECT_EQ(c.code == 36, pOnOff->isVisible()) << c.name;
    }
    const int nBefore = redraws;
    DynEnvGridItem same = tile.data();
    same.m_strName = "ROOM a";
    same.m_strChannelId = "other";
    tile.setData(same);
    EXPECT_EQ(nBefore, redraws) << "the name's case and the id do not redraw";
    EXPECT_EQ("Room A", tile.findChild<QLabel*>("lbChnlName")->toolTip());
}

}  // namespace

namespace {

TEST_F(DynEnvOnThePlatform, TheIconTilesShowTheAlarmMarkAndSwitchTheSimulatorsOutput)
{
    skin_test::SkinnedProgram program;
    // The tiles are the ones the page's own organisation answer builds, with the skin's pictures.
    ASSERT_TRUE(m_builds->WaitForFirst());
    const char* kTemp = "DEMO-ENV-01$10$0$0";
    const char* kCalm = "DEMO-ENV-01$10$0$1";
    const char* kLight = "DEMO-ENV-01$10$0$4";
    m_page->ShowStyle(QDynamicEnvironmentCtrl::VIEW_LIST);
    m_page->findChild<QRadioButton*>("radioGridview")->click();
    QDynEnvGridView* pGrid = m_page->GridView();
    DynEnvThumbnailView* pThumbs = pGrid->ThumbnailView();
    ASSERT_TRUE(pThumbs->isVisible());
    ASSERT_TRUE(ReportUntil([&] { return pGrid->TileCount() == 6 && ValueOf(kTemp) != "--"; },
                            "six tiles and the temperature's value"));
    DynEnvThumbnailViewItem* pHot = TileOf(kTemp);
    DynEnvThumbnailViewItem* pCalm = TileOf(kCalm);
    ASSERT_TRUE(pHot && pCalm);
    EXPECT_EQ("温度", pHot->findChild<QLabel*>("lbChnlName")->toolTip());
    EXPECT_TRUE(pHot->findChild<QWidget*>("wgtExceptoin")->isVisible()) << "above its limit";
    EXPECT_FALSE(pCalm->findChild<QWidget*>("wgtExceptoin")->isVisible());
    ASSERT_SOON_EQ(pHot->valueToolTip(), QString::number(m_pes.Value(kTemp), 'f', 4));
    // Left of the mark's centre (its sign sits in the middle), on the hot tile and where it
    // would be on the calm one, once it is drawn.
    QImage shot;
    auto markPixel = [&](DynEnvThumbnailViewItem* pTile) {
        QWidget* pMark = pTile->findChild<QLabel*>("lbExceptionIcon");
        const QPoint inside = pMark->rect().center() - QPoint(pMark->width() / 4, 0);
        const QPoint at =
            pThumbs->mapFromScene(pTile->graphicsProxyWidget()->mapToScene(pMark->mapTo(pTile, inside))) +
            pThumbs->mapTo(m_page.get(), QPoint(0, 0));
        return QColor(shot.pixel(at));
    };
    EXPECT_TRUE(live_test::WaitFor(
        [&] {
            shot = m_page->grab().toImage();
            return skin_test::Near(markPixel(pHot), QColor("#e5484d"));
        },
        "the hot tile's mark drawn", [&] { return markPixel(pHot).name(); }, 60000));
    skin_test::Save(shot, "dynenv-icons");
    EXPECT_FALSE(skin_test::Near(markPixel(pCalm), QColor("#e5484d")));
    // The sensor's picture and the tile's buttons come from the skin.
    const QImage icon = pHot->findChild<QLabel*>("lbSensorIcon")->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(icon.isNull()) << "the temperature picture";
    EXPECT_GT(PixelsNear(icon.convertToFormat(QImage::Format_ARGB32), QColor("#a0a4aa")), 20);
    const QImage play = pHot->findChild<QPushButton*>("btnPlay")->grab().toImage();
    EXPECT_GT(PixelsNear(play.convertToFormat(QImage::Format_ARGB32), QColor("#3d8bfd")), 20)
        << "the play button's picture";

    // The light's on/off button sends the command; the next report turns the tile's switch state.
    DynEnvThumbnailViewItem* pLight = TileOf(kLight);
    ASSERT_TRUE(pLight);
    QPushButton* pOnOff = pLight->findChild<QPushButton*>("btnOnoff");
    ASSERT_TRUE(pOnOff->isVisible());
    EXPECT_FALSE(TileOf(kTemp)->findChild<QPushButton*>("btnOnoff")->isVisible());
    AnswerControl(QCtrlOrderSendDlg::OPTION_OFF, true);
    pOnOff->click();
    ASSERT_SOON_EQ(m_pes.Value(kLight), 0.0);
    ASSERT_SOON_EQ(SwitchOf(kLight), 0);
    // A light that is off is drawn grey, not in the colour of one that is on.
    const QImage off =
        TileOf(kLight)->findChild<QLabel*>("lbSensorIcon")->pixmap(Qt::ReturnByValue).toImage();
    EXPECT_GT(PixelsNear(off.convertToFormat(QImage::Format_ARGB32), QColor("#6b6f76")), 20);
    EXPECT_EQ(0, PixelsNear(off.convertToFormat(QImage::Format_ARGB32), QColor("#f5a524")));

    // The temperature pie's name keeps the temperature tile alone.
    ChooseType(DYN_TYPE_TEMPERATURE);
    EXPECT_EQ(1, pGrid->TileCount());
    EXPECT_TRUE(TileOf(kTemp));
    EXPECT_EQ(nullptr, TileOf(kCalm));
    skin_test::Save(m_page->grab().toImage(), "dynenv-icons-temperature");
}

}  // namespace

namespace {

TEST(DynEnvPieOrder, AStoredOrderIsSixDifferentTypesOrTheTablesOrder)
{
    struct Case {
        const char* text;
        bool valid;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"2,1,3,4,5,6,", true, {2, 1, 3, 4, 5, 6}},
        {"6,5,4,3,2,1", true, {6, 5, 4, 3, 2, 1}},
        {",,6,,5,4,3,2,1,,", true, {6, 5, 4, 3, 2, 1}},
        {"", false, {}},
        {"1,2,3,4,5,", false, {}},
        {"1,2,3,4,5,6,1,", false, {}},
        {"1,2,3,4,5,7,", false, {}},
        {"0,2,3,4,5,6,", false, {}},
        {"1,2,x,4,5,6,", false, {}},
        {"1,1,3,4,5,6,", false, {}},
    };
    for (const Case& c : cases) {
        int order[6] = {9, 9, 9, 9, 9, 9};
        EXPECT_EQ(c.valid, DynEnvStatePieCtrl::ParsePieOrder(c.text, order)) << c.text;
        if (c.valid)
            EXPECT_EQ(c.order, std::vector<int>(std::begin(order), std::end(order))) << c.text;
        else
            EXPECT_EQ(9, order[0]) << c.text << ": a refused text changes nothing";
    }
}

}  // namespace
