// The local resources module logged in to the platform simulator: empty until
// a query, then the pictures and recordings of the channels ticked in its query
// panel, pictures first, each answer in place of the last.
#include <gtest/gtest.h>

#include "ClientLoginTest.h"
#include "LiveTestSupport.h"
#include "OrganisationBuilds.h"
#include "SkinLook.h"
#include "client/media/CDBHandler.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CRecordAccess.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/modules/localres/QLocalResMgrCtrl.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "support/UserFolders.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using GXM::QLocalResItem;

// The two ids differ only in their last field. Each serves both as the channel of the database
// rows and as the id of the tree item, so a ticked item can be matched with its rows.
const char* const kReception = "DEMO-NVR-01$1$0$0";
const char* const kCorridor = "DEMO-NVR-01$1$0$1";

// Fixture that stores real files and matching rows in a database of its own, then shows the page
// logged in to the simulator. The page and the test's handler m_db open the same folder under the
// same name, so rows inserted here are what a search finds.
class LocalResQuerySim : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        // An ASSERT inside a helper leaves only that helper. The wrapper stops SetUp as well, so
        // no later step runs without a simulator or a login.
        ASSERT_NO_FATAL_FAILURE(StartDemoSim());
        ASSERT_NO_FATAL_FAILURE(LogIn(false));

        // Snapshots of two channels in red and green, and a recording of the corridor.
        m_strPictures = m_user.PictureFolder();
        m_strRecords = m_user.RecordFolder();
        QDir().mkpath(m_strPictures);
        QDir().mkpath(m_strRecords);
        ASSERT_EQ(0, m_db.Open(QFile::encodeName(m_dbDir.path()).constData(), "demo"));
        const qint64 nNow = QDateTime::currentSecsSinceEpoch();
        const struct {
            const char* channel;
            const char* name;
            QColor colour;
        } shots[] = {
            {kReception, "reception1.jpg", QColor(220, 30, 30)},
            {kReception, "reception2.jpg", QColor(220, 30, 30)},
            {kCorridor, "corridor1.jpg", QColor(30, 200, 30)},
        };
        // Gives each snapshot its own finish time, one second older than the one before: 60, 61
        // and 62 seconds ago, so reception1.jpg is the newest.
        int nAgo = 60;
        for (const auto& shot : shots) {
            QImage image(320, 180, QImage::Format_RGB32);
            image.fill(shot.colour);
            ASSERT_TRUE(image.save(m_strPictures + "/" + shot.name, "JPG", 90));
            GXM::PicCaptureInfo row;
            row.szChnlID = shot.channel;
            row.szFileName = shot.name;
            row.szFilePath = QFile::encodeName(m_strPictures + "/").toStdString();
            row.szCatchReason = "Alarm";
            row.nFinishTime = nNow - nAgo++;
            ASSERT_EQ(0, m_db.InsertPicCapture(row)) << shot.name;
        }
        GXM::RecordInfo recording;
        recording.szChnlID = kCorridor;
        recording.szFileName = "corridor.mp4";
        recording.szFilePath = QFile::encodeName(m_strRecords + "/").toStdString();
        // Runs from ten to five minutes ago. At 00:05 the start is 23:55 of the previous day,
        // which is why the test's date range begins yesterday.
        recording.nStartTime = nNow - 600;
        recording.nEndTime = nNow - 300;
        // Equals the number of bytes written to corridor.mp4 below.
        recording.nLenth = 1000;
        ASSERT_EQ(0, m_db.InsertLocalRecord(recording));
        // The file must exist: a row whose file is missing from an existing folder is dropped from
        // the results.
        QFile file(m_strRecords + "/corridor.mp4");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1000, 'r'));
        file.close();

        m_page = std::make_unique<GXM::QLocalResMgrCtrl>();
        // Set on the tree before Init and InitComponents, so that a build either of them starts is
        // not missed by WaitForFirst below.
        guitest::OrganisationBuilds builds(m_page->Query()->Tree()->TreeCtrl());
        ASSERT_EQ(0, m_page->Init("demo", m_strPictures, m_strRecords, m_dbDir.path()));
        // The shell's components, over the same database.
        m_pictures.SetDBHandler(&m_db);
        ASSERT_EQ(0, m_records.SetDBHandler(&m_db));
        // Each component is left out in turn and must be refused with -1. The complete call after
        // them shows that a refusal leaves the page able to be initialised.
        EXPECT_EQ(-1, m_page->InitComponents(nullptr, &m_pictures, &m_records));
        EXPECT_EQ(-1, m_page->InitComponents(m_entity.get(), nullptr, &m_records));
        EXPECT_EQ(-1, m_page->InitComponents(m_entity.get(), &m_pictures, nullptr));
        ASSERT_EQ(0, m_page->InitComponents(m_entity.get(), &m_pictures, &m_records));
        ASSERT_TRUE(live_test::Show(*m_page, 1500, 900));
        // The tree shows what the device information holds, then its own organisation answer.
        ASSERT_TRUE(builds.WaitForFirst());
        // The tests tick channels by id and assert that it worked, so the items must be in the
        // tree before a test body starts.
        ASSERT_TRUE(
            live_test::WaitFor([&] { return m_page->Query()->Tree()->FindItemById(kCorridor) != nullptr; }));
    }
    // The page goes first, because it was handed plain pointers to the components and to m_entity.
    // The base class is torn down last. GoogleTest also calls this after a failed SetUp, when
    // m_page may still be null, and reset() allows that.
    void TearDown() override
    {
        m_page.reset();
        m_records.DetachComponent();
        ClientLoginTest::TearDown();
    }
    // Keeps the order of the page's list, so comparing with it checks the sequence as well as the
    // names.
    std::vector<QString> Shown() const
    {
        std::vector<QString> names;
        for (const QLocalResItem& item : m_page->Items())
            names.push_back(item.strName);
        return names;
    }

    kva_test::UserFolders m_user;
    QTemporaryDir m_dbDir;
    GXM::CDBHandler m_db;
    // Both access objects are given the address of m_db. Members are destroyed in reverse order,
    // so being declared after it they go before it.
    GXM::CPicAccessOperation m_pictures;
    GXM::CRecordAccess m_records;
    QString m_strPictures;
    QString m_strRecords;
    std::unique_ptr<GXM::QLocalResMgrCtrl> m_page;
};

TEST_F(LocalResQuerySim, TickedChannelsFindTheirPicturesAndRecordingsAndEachAnswerReplacesTheLast)
{
    EXPECT_TRUE(Shown().empty()) << "nothing before the first query";
    EXPECT_TRUE(m_page->Cells().isEmpty());
    // The wait cursor over Search from the search's start; the arrow once the view shows the answer.
    std::vector<Qt::CursorShape> cursors;
    // Qt calls slots in the order they were connected, so this one runs after those connected
    // during SetUp and reads the cursor they left.
    QObject::connect(m_page->Query(), &GXM::QQueryLocalResCtrl::sgnBtnSearchClickedWithoutRes,
                     [&] { cursors.push_back(m_page->Query()->SearchButton()->cursor().shape()); });

    // The rows run on one page in sequence, so each answer has to displace the previous one. The
    // last row ticks the corridor first and still expects the reception's pictures first: the
    // order of ticking does not decide the order of results.
    const struct {
        const char* what;
        std::vector<const char*> ticked;
        bool bPictures;
        std::vector<QString> want;
    } rows[] = {
        {"the reception's pictures", {kReception}, true, {"reception1.jpg", "reception2.jpg"}},
        {"the corridor's picture and recording", {kCorridor}, true, {"corridor1.jpg", "corridor.mp4"}},
        {"recordings only", {kReception, kCorridor}, false, {"corridor.mp4"}},
        {"both channels, pictures first",
         {kCorridor, kReception},
         true,
         {"reception1.jpg", "reception2.jpg", "corridor1.jpg", "corridor.mp4"}},
    };
    // Yesterday too: just after midnight the recording began the day before.
    m_page->Query()->SetDays(QDate::currentDate().addDays(-1), QDate::currentDate());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Unticks both channels so that exactly the row's own are searched. The result is not
        // asserted, as a channel may be unticked already.
        for (const char* pszId : {kReception, kCorridor})
            m_page->Query()->Tree()->SetItemCheckById(pszId, false);
        for (const char* pszId : row.ticked)
            ASSERT_TRUE(m_page->Query()->Tree()->SetItemCheckById(pszId, true));
        m_page->Query()->PictureBox()->setChecked(row.bPictures);
        cursors.clear();
        QTest::mouseClick(m_page->Query()->SearchButton(), Qt::LeftButton);
        // Compared right after the click without a wait, so the search and the update of the list
        // must be complete when mouseClick returns.
        EXPECT_EQ(row.want, Shown());
        // One entry means the signal came exactly once for the click.
        EXPECT_EQ(std::vector<Qt::CursorShape>{Qt::WaitCursor}, cursors);
        EXPECT_EQ(Qt::ArrowCursor, m_page->Query()->SearchButton()->cursor().shape());
    }

    // Each search's ticks are cleared once its results show.
    EXPECT_TRUE(m_page->Query()->Tree()->GetCheckedItems().isEmpty());
    // The reception's red snapshots fill the cells, and no green one is among them.
    ASSERT_TRUE(m_page->Query()->Tree()->SetItemCheckById(kReception, true));
    m_page->Query()->PictureBox()->setChecked(true);
    QTest::mouseClick(m_page->Query()->SearchButton(), Qt::LeftButton);
    // Thumbnails may arrive after the list does, and a grab taken too early would lack the red
    // pixels counted below. Hidden cells are skipped because they do not appear in the grab.
    ASSERT_TRUE(live_test::WaitFor([&] {
        for (GXM::QResBaseViewWidget* pCell : m_page->Cells())
            if (pCell->isVisible() && !pCell->HasThumb())
                return false;
        return true;
    }));
    const QImage shot = skin_test::Save(m_page->grab().toImage(), "localres-query-narrowed");
    // JPEG shifts colours slightly, hence the tolerance of 40. It cannot mix up the two fills,
    // which lie 190 apart in red (220 and 30) and 170 apart in green (30 and 200).
    EXPECT_GT(skin_test::CountNear(shot, shot.rect(), QColor(220, 30, 30), 40), 1000);
    EXPECT_EQ(0, skin_test::CountNear(shot, shot.rect(), QColor(30, 200, 30), 40));
}

}  // namespace
