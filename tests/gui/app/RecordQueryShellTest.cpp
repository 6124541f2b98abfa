// The record query module as the shell makes it, over the demo site and the
// simulator's demo recordings: the picked channel's files of the last day are
// listed, one record type narrows the list, and bad picks are told.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <fstream>
#include <iterator>
#include <string>

#include "ShellModuleTest.h"
#include "Src/RWSDKEntityImpl.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAHomePage.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QCommonCtrl/QRecTypeComboBox.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/playback/QDownLoadMgrDlg.h"
#include "gui/modules/playback/QRecordQueryPage.h"
#include "gui/support/RecTypeRows.h"

using namespace GXM;

namespace {

const char* const kDemoChannel = "DEMO-NVR-01$1$0$1";

class RecordQueryShell : public apptest::ShellModuleTest {};

TEST_F(RecordQueryShell, TheModuleListsTheDemoChannelsRecordsAndNarrowsThemByType)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Query-pass1", org, ""));
    m_sim.SetDemoRecords(true);
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Query-pass1"});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(QModuleCreators::Instance().Has("GXM::QQueryRecordCtrl"));
    std::unique_ptr<QWidget> pModule(
        QModuleCreators::Instance().Create("GXM::QQueryRecordCtrl", &app, nullptr));
    auto* pPage = dynamic_cast<QRecordQueryPage*>(pModule.get());
    ASSERT_NE(nullptr, pPage);
    pPage->resize(1024, 600);
    pPage->show();

    // Nothing picked: told, nothing asked.
    EXPECT_EQ(-1, pPage->QueryRecords());
    EXPECT_EQ(QString("Please select one channel at least!"), pPage->StatusText());

    ASSERT_TRUE(
        apptest::WaitFor([&] { return pPage->ChannelTree()->FindItemById(kDemoChannel) != nullptr; }));
    ASSERT_TRUE(pPage->ChannelTree()->SetItemCheckById(kDemoChannel, true));
    const QDateTime now = QDateTime::currentDateTime();
    pPage->BeginEdit()->setDateTime(now.addSecs(-86400));
    pPage->EndEdit()->setDateTime(now.addSecs(-86400));
    EXPECT_EQ(-1, pPage->QueryRecords()) << "an empty span";
    EXPECT_EQ(QString("endtime must bigger than begintime!"), pPage->StatusText());
    pPage->EndEdit()->setDateTime(now);

    // The demo site records a few minutes every hour, of every type the record-type box offers in turn.
    QSignalSpy listed(pPage, &QRecordQueryPage::sgnRecordsListed);
    pPage->SearchButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
    const int nAll = listed[0][0].toInt();
    EXPECT_GE(nAll, 23);
    ASSERT_EQ(nAll, pPage->Table()->rowCount());
    QStringList types;
    for (int n = 0; n < pPage->Table()->rowCount(); ++n)
        if (!types.contains(pPage->Table()->item(n, QRecordQueryPage::kColType)->text()))
            types << pPage->Table()->item(n, QRecordQueryPage::kColType)->text();
    types.sort();
    EXPECT_EQ(QStringList({"Alarm Record", "IVS Alarm", "Move Detection", "Time Record", "Video Lost",
                           "Video Shelter"}),
              types);
    EXPECT_LT(pPage->Table()->item(0, QRecordQueryPage::kColBegin)->text(),
              pPage->Table()->item(1, QRecordQueryPage::kColBegin)->text())
        << "files in time order";
    EXPECT_EQ(QString("%1 records").arg(nAll), pPage->StatusText());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pPage->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-query-module.png"));

    // The organisation read anew, as the platform pushes it, leaves the searched channel ticked.
    const auto ticked = [&] {
        QStringList ids;
        for (TreeItem* pItem : pPage->ChannelTree()->GetCheckedItems())
            if (pItem != nullptr && pItem->IsChannel())
                ids << QString::fromStdString(pItem->GetId());
        return ids;
    };
    // The answers asked for at start land first: the rebuild seen is the push's.
    ASSERT_TRUE(apptest::OrganisationSettled(app.Entity(), pPage->ChannelTree()->TreeCtrl()));
    QSignalSpy rebuilt(pPage->ChannelTree(), &QDeviceTreeWnd::sgnReCreateTree);
    ASSERT_GT(m_sim.PushOrganisation(), 0);
    ASSERT_TRUE(apptest::WaitFor([&] { return rebuilt.count() > 0; }, "the tree read anew"));
    EXPECT_EQ(std::string(kDemoChannel), ticked().join(",").toStdString());

    // Each row of the type box narrows the list to its own records.
    const struct {
        int nSourceIndex;
        const char* row;
        const char* type;
    } rows[] = {
        {0, "Alarm Record", "Alarm Record"}, {0, "Move Detection", "Move Detection"},
        {1, "Time Record", "Time Record"},   {1, "Move Detection", "Move Detection"},
        {1, "Video Lost", "Video Lost"},     {1, "Video Shelter", "Video Shelter"},
        {1, "Other Record", "IVS Alarm"},
    };
    int nListed = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.row);
        pPage->SourceBox()->setCurrentIndex(row.nSourceIndex);
        ASSERT_TRUE(rectype_test::ClickTypeRow(pPage->RecordTypeBox(), row.row));
        // The last search's set can reach the page a moment before the query is idle again: a
        // search then is told to wait, as an operator would be, and is asked again.
        ASSERT_TRUE(apptest::WaitFor([&] {
            pPage->SearchButton()->click();
            return pPage->StatusText() != QString("A query is running, please wait");
        }));
        ++nListed;
        ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == nListed; }, "the narrowed list",
                                     [&] { return pPage->StatusText().toStdString(); }));
        const int nFound = listed.back()[0].toInt();
        EXPECT_GT(nFound, 0);
        EXPECT_LT(nFound, nAll);
        for (int n = 0; n < pPage->Table()->rowCount(); ++n)
            EXPECT_EQ(QString(row.type), pPage->Table()->item(n, QRecordQueryPage::kColType)->text());
    }

    // The same through the screen: the popup shows every row of the source, and a click there picks it.
    pPage->SourceBox()->setCurrentIndex(1);
    QStringList shown;
    EXPECT_TRUE(rectype_test::ClickShownTypeRow(pPage->RecordTypeBox(), "Video Lost", &shown))
        << shown.join(", ").toStdString();
    EXPECT_EQ(QStringList({"All Record", "Time Record", "Move Detection", "Video Lost", "Video Shelter",
                           "Other Record"}),
              shown);
    EXPECT_EQ(16u, pPage->RecordTypeBox()->Mask());
    pModule.reset();
    app.ExitInstance();
}

// The operator's way in: the tile of the extended row opens the page in a tab of its own.
TEST_F(RecordQueryShell, ItsHomeTileOpensThePageOverTheDemoSite)
{
    std::ifstream in(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml");
    const std::string org((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NO_FATAL_FAILURE(StartShellSim("Query-pass1", org, ""));
    m_sim.SetDemoRecords(true);
    QKVAClientApp app;
    AnswerBoxes(app);
    app.SetArguments(
        {"-i", "127.0.0.1", "-p", QString::number(m_sim.Port()), "-u", "admin", "-w", "Query-pass1"});
    ASSERT_TRUE(app.InitInstance());
    QHomeTileRow* pRow = nullptr;
    int nIndex = -1;
    ASSERT_TRUE(app.HomePage()->FindTile("GXM::QQueryRecordCtrl", &pRow, &nIndex));
    EXPECT_EQ(app.HomePage()->Extended(), pRow);
    QAbstractButton* pTile = pRow->Button(nIndex);
    EXPECT_TRUE(pTile->isEnabled()) << pTile->toolTip().toStdString();
    EXPECT_EQ(QString("BTN_QUERYRECORD"), pTile->objectName());
    EXPECT_FALSE(pTile->text().isEmpty());
    pTile->click();
    auto* pPage = dynamic_cast<QRecordQueryPage*>(app.Module("GXM::QQueryRecordCtrl"));
    ASSERT_NE(nullptr, pPage) << "the tile made the page";
    ASSERT_TRUE(apptest::WaitFor([&] { return pPage->isVisible(); }));
    ASSERT_TRUE(
        apptest::WaitFor([&] { return pPage->ChannelTree()->FindItemById(kDemoChannel) != nullptr; }));
    ASSERT_TRUE(pPage->ChannelTree()->SetItemCheckById(kDemoChannel, true));
    const QDateTime now = QDateTime::currentDateTime();
    pPage->BeginEdit()->setDateTime(now.addSecs(-86400));
    pPage->EndEdit()->setDateTime(now);
    QSignalSpy listed(pPage, &QRecordQueryPage::sgnRecordsListed);
    pPage->SearchButton()->click();
    ASSERT_TRUE(apptest::WaitFor([&] { return listed.count() == 1; }));
    EXPECT_GT(listed[0][0].toInt(), 0);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(
        app.MainWindow()->grab().save(QString(KVA_ARTEFACT_DIR) + "/record-query-from-home-tile.png"));
    app.ExitInstance();
}

}  // namespace
