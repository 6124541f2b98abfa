// The entrance and exit view end to end: the simulator's checkpoint server
// reports cars of the demo entrance bay through the SDK, the view lists them
// and fetches each car's picture from the picture server.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <atomic>
#include <memory>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCULogin.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/modules/anpr/QANPRForEntrance.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimAnprServer.h"
#include "platformsim/SimEntranceDemo.h"
#include "platformsim/SimPictureServer.h"
#include "support/KvaTestPaths.h"

namespace {

const char kEntrance[] = "DEMO-ENT-01$1$0$0";
const char kGateIn[] = "DEMO-BAY-01$1$0$0";
// A checkpoint lane whose record lacks the right to see its cars.
const char kNoRightLane[] = "DEMO-TRF-01$1$0$1";

using GXM::QANPRForEntrance;

// Runs the platform, the checkpoint server and the picture server in one process with a logged-in
// client. The car source uses the last two servers and is therefore declared after them.
class AnprEntranceSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_pcs.SetPeriodMs(0);
        // The checkpoint server must be running before its address is handed to the platform, and
        // that must happen before the login through which the client learns of it.
        ASSERT_EQ(0, m_pcs.Start());
        ASSERT_EQ(0, m_pictures.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        m_sim.SetServers(12, {{"pcs-1", m_pcs.Address()}});
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        // Login only starts the initialisation; the device information is complete once the
        // listener has set its flag.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
        // The client logs in to the checkpoint server separately from the platform. A car sent
        // before that would have no client to go to, so the tests wait for this login.
        ASSERT_TRUE(m_pcs.Role().WaitForCount(CFLCULoginRequest::kOperation, 1));
    }
    void TearDown() override
    {
        // The views were given the entity and the device information, so they are destroyed before
        // either goes away. The car source stops before the servers it sends through.
        m_views.clear();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_demo.Stop();
        m_pcs.Stop();
        m_pictures.Stop();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
    }
    // Opens a view on one channel and keeps it until TearDown. The checks are EXPECT because a
    // fatal ASSERT cannot be used in a function that returns a value.
    QANPRForEntrance* Open(const char* id)
    {
        m_views.emplace_back(new QANPRForEntrance(nullptr, 20, 20));
        QANPRForEntrance* pView = m_views.back().get();
        // The view is owned by m_views. If closing it also deleted it, the pointer kept there
        // would be freed a second time.
        pView->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_EQ(0, pView->Init(nullptr, m_entity.get(), m_init->OwnDeviceInfo()));
        pView->SetBayChannel(id);
        EXPECT_TRUE(live_test::Show(*pView, 480, 450));
        return pView;
    }
    // Gives the text a cell displays. A row or column outside the model yields an empty text, not
    // a crash.
    static QString Cell(QANPRForEntrance* pView, int row, int column)
    {
        return pView->Model()->index(row, column).data().toString();
    }
    // Sends the car and waits until the view lists its plate last.
    void SendAndWait(QANPRForEntrance* pView, const platformsim::SimEntranceDemo::Car& car)
    {
        // Send is expected to report one receiver, the client logged in above. A failed ASSERT
        // leaves only this helper, not the test that called it.
        ASSERT_EQ(1, m_demo.Send(car));
        ASSERT_TRUE(live_test::WaitFor([&] {
            // New cars are added at the end, so the last row is compared. The check for n > 0
            // keeps row -1 from being asked for while the list is empty.
            const int n = pView->Model()->rowCount();
            return n > 0 &&
                   Cell(pView, n - 1, QANPRForEntrance::ColPlate) == QString::fromStdString(car.plate);
        })) << car.plate;
    }
    // True once the fetch is over, no message stands in the picture's place and there is an image.
    // It does not tell which car is shown, so after a change of row the tests also compare the
    // picture's path.
    static bool ShowsPicture(QANPRForEntrance* pView)
    {
        return !pView->IsFetchingPicture() && pView->PictureMessage().isEmpty() &&
               !pView->Picture()->pixmap(Qt::ReturnByValue).isNull();
    }

    platformsim::PlatformSim m_sim;
    platformsim::SimAnprServer m_pcs;
    platformsim::SimPictureServer m_pictures;
    platformsim::SimEntranceDemo m_demo{m_pcs.Role(), m_pictures};
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    gui_test::ClientInitDone m_steps;
    std::vector<std::unique_ptr<QANPRForEntrance>> m_views;
};

TEST_F(AnprEntranceSim, AReportedCarIsListedWithItsOwnerAndItsPictureFromTheServerThatAnswers)
{
    QANPRForEntrance* pView = Open(kEntrance);
    EXPECT_EQ(QStringLiteral("Entrance Lane 入口车道"), pView->Title()->text());
    // The number decides the car's data: 1 gives an internal car whose picture is /entrance/1.jpg,
    // and 4 further down gives a visitor's car with /entrance/4.jpg.
    platformsim::SimEntranceDemo::Car car = m_demo.MakeCar(kEntrance, 1);
    SendAndWait(pView, car);
    EXPECT_EQ(QString::fromStdString(car.owner), Cell(pView, 0, QANPRForEntrance::ColOwner));
    EXPECT_EQ(QString::fromStdString(car.phone), Cell(pView, 0, QANPRForEntrance::ColPhone));
    EXPECT_EQ(QANPRForEntrance::tr("内部车"), Cell(pView, 0, QANPRForEntrance::ColCarType));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(car.time).toString("yyyy-MM-dd hh:mm:ss"),
              Cell(pView, 0, QANPRForEntrance::ColCapTime));
    // The second address has nothing listening: the first one's server gives the picture.
    ASSERT_TRUE(live_test::WaitFor([&] { return ShowsPicture(pView); }));
    const QString strUrl = QStringLiteral("http://127.0.0.1:%1/entrance/1.jpg").arg(m_pictures.Port());
    EXPECT_EQ(strUrl, Cell(pView, 0, QANPRForEntrance::ColUrl));
    // Nobody has clicked yet, so the selected row shows that the view selects a new car by itself.
    EXPECT_EQ(1, pView->Table()->selectionModel()->selectedRows().size());
    EXPECT_EQ(0, pView->Table()->currentIndex().row());
    // The picture is the car drawn with its plate, not the empty page's grey.
    const QImage shot = pView->Picture()->grab().toImage();
    EXPECT_NE(QColor(0x5C, 0x65, 0x76), shot.pixelColor(shot.width() / 2, shot.height() / 2));

    // A visitor's car comes next; the list keeps both, the newest selected.
    platformsim::SimEntranceDemo::Car visitor = m_demo.MakeCar(kEntrance, 4);
    SendAndWait(pView, visitor);
    EXPECT_EQ(QANPRForEntrance::tr("外部车"), Cell(pView, 1, QANPRForEntrance::ColCarType));
    EXPECT_EQ(1, pView->Table()->currentIndex().row());
    // The path is checked first because the picture of the first car still satisfies ShowsPicture
    // until the new one is asked for.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pView->PictureUrl().path() == QLatin1String("/entrance/4.jpg") && ShowsPicture(pView);
    }));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(pView->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-entrance.png"));
    // Escape does not close the view; only its close button does.
    QTest::keyClick(pView, Qt::Key_Escape);
    EXPECT_TRUE(pView->isVisible());

    // A double click hands the row on and brings its picture back.
    QSignalSpy spy(pView, &QANPRForEntrance::sgnNotifyCarDetailInfo);
    // visualRect is in the viewport's coordinates, so the clicks go to the viewport and not to the
    // table around it.
    const QRect first = pView->Table()->visualRect(pView->Model()->index(0, 0));
    QTest::mouseClick(pView->Table()->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(pView->Table()->viewport(), Qt::LeftButton, {}, first.center());
    // A single click came before the double click, so exactly one signal also shows that selecting
    // a row does not send it.
    ASSERT_EQ(1, spy.size());
    const QList<QVariant> args = spy.front();
    // The arguments are plate, plate colour, channel, direction, capture time and picture address,
    // all of row 0 although the visitor's row was selected before.
    EXPECT_EQ(QString::fromStdString(car.plate), args[0].toString());
    EXPECT_EQ(car.plateColor, args[1].toInt());
    EXPECT_EQ(QString(kEntrance), args[2].toString());
    EXPECT_EQ(car.direction, args[3].toInt());
    EXPECT_EQ(Cell(pView, 0, QANPRForEntrance::ColCapTime), args[4].toString());
    EXPECT_EQ(strUrl, args[5].toString());
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pView->PictureUrl().path() == QLatin1String("/entrance/1.jpg") && ShowsPicture(pView);
    }));
}

TEST_F(AnprEntranceSim, TheListKeepsTheLastHundredCarsOfItsOwnBayOnly)
{
    QANPRForEntrance* pView = Open(kEntrance);
    // A car of another bay is not this view's.
    ASSERT_EQ(1, m_demo.Send(m_demo.MakeCar(kGateIn, 500)));
    platformsim::SimEntranceDemo::Car last;
    // One car more than the list holds: the first is dropped, so row 0 becomes car 2 and car 101
    // ends up in row 99.
    for (int i = 1; i <= 101; ++i) {
        last = m_demo.MakeCar(kEntrance, i);
        // A kind of car the platform does not name leaves its type empty.
        if (i == 101)
            last.alarmType = 3;
        ASSERT_EQ(1, m_demo.Send(last));
    }
    // The cars are added in the order sent, so once the last plate is there the earlier ones have
    // been dealt with too.
    ASSERT_TRUE(live_test::WaitFor([&] {
        const int n = pView->Model()->rowCount();
        return n > 0 && Cell(pView, n - 1, QANPRForEntrance::ColPlate) == QString::fromStdString(last.plate);
    }));
    EXPECT_EQ(100, pView->Model()->rowCount());
    // MakeCar gives the same plate for the same channel and number, so the expected plate can be
    // made again here.
    EXPECT_EQ(QString::fromStdString(m_demo.MakeCar(kEntrance, 2).plate),
              Cell(pView, 0, QANPRForEntrance::ColPlate));
    EXPECT_EQ(QString(), Cell(pView, 99, QANPRForEntrance::ColCarType));
    EXPECT_EQ(99, pView->Table()->currentIndex().row());
    // Every row is checked, so the car sent for the other bay cannot hide in the middle of the
    // list.
    for (int r = 0; r < 100; ++r)
        ASSERT_EQ(QString(kEntrance), Cell(pView, r, QANPRForEntrance::ColChannel)) << r;
}

// What the view shows in place of cars, and what it does with bad notices.
TEST_F(AnprEntranceSim, BaysWithoutRightOrOffLineShowWhyAndBadNoticesDoNoHarm)
{
    // The off-line case stands last because the pushed state stays in force and would affect any
    // case after it.
    struct Case {
        const char* what;
        const char* id;
        bool bOffline;
        const char* message;
    } cases[] = {
        {"a lane without the right", kNoRightLane, false, "No Right"},
        {"an unknown channel", "NO-SUCH$1$0$0", false, "No Right"},
        {"an off-line device", kEntrance, true, "Device is offline"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bOffline) {
            // Status 2 takes the device off line; 1 brings it back further down.
            ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-ENT-01", 2));
        }
        QANPRForEntrance* pView = nullptr;
        if (c.bOffline) {
            // The view is opened only after the client knows the new state, since the message is
            // expected as soon as the view is open.
            ASSERT_TRUE(live_test::WaitFor([&] {
                // Starting from 1 means that a call that leaves the value alone cannot pass for
                // the awaited 2.
                int n = 1;
                return m_init->OwnDeviceInfo()->GetDeviceState("DEMO-ENT-01", n) == 0 && n == 2;
            }));
        }
        pView = Open(c.id);
        EXPECT_EQ(QANPRForEntrance::tr(c.message), pView->PictureMessage());
        EXPECT_EQ(QANPRForEntrance::tr(c.message), pView->Picture()->text());
        // The direct connection runs the counter in whichever thread emits the signal, so it is
        // atomic.
        std::atomic<int> delivered{0};
        const QMetaObject::Connection counting = QObject::connect(
            pView, &QANPRForEntrance::sgnBayCarInfoNotify, pView, [&delivered] { ++delivered; },
            Qt::DirectConnection);
        // The car still reaches the client, which makes an empty list the view's own decision and
        // not a lack of input.
        ASSERT_EQ(1, m_demo.Send(m_demo.MakeCar(c.id, 9)));
        // The notice comes in and is dropped: the list stays empty.
        ASSERT_TRUE(live_test::WaitFor([&] { return delivered.load() > 0; }));
        // The counter rises at the moment of the signal, while the view may handle it through a
        // queued call. Running the pending events first keeps the list from being checked too
        // early.
        QCoreApplication::processEvents();
        EXPECT_EQ(0, pView->Model()->rowCount());
        EXPECT_EQ(QANPRForEntrance::tr(c.message), pView->PictureMessage());
        // The counter is local to this pass of the loop, but the view lives on until TearDown. A
        // later notice would otherwise write to a variable that no longer exists.
        QObject::disconnect(counting);
    }
    // The device goes back on line, and the client has to know it before the next view opens, or
    // that view would drop its cars too.
    ASSERT_EQ(1, m_sim.PushDeviceStatus("DEMO-ENT-01", 1));
    ASSERT_TRUE(live_test::WaitFor([&] {
        int n = 0;
        return m_init->OwnDeviceInfo()->GetDeviceState("DEMO-ENT-01", n) == 0 && n == 1;
    }));

    // Markup stays text; a picture the server does not have, or a path
    // naming another host, is said so and never followed.
    QANPRForEntrance* pView = Open(kEntrance);
    platformsim::SimEntranceDemo::Car markup = m_demo.MakeCar(kEntrance, 20);
    markup.owner = "<b>Boss</b>&<img src=x>";
    markup.imageUrl = "pts:/no-such-picture.jpg";
    SendAndWait(pView, markup);
    EXPECT_EQ(QString::fromStdString(markup.owner), Cell(pView, 0, QANPRForEntrance::ColOwner));
    // The picture server is running but has no such file, so the fetch ends in a message while the
    // address asked for stays readable.
    EXPECT_TRUE(live_test::WaitFor([&] {
        return pView->PictureMessage() == QANPRForEntrance::tr("The car's picture could not be loaded");
    }));
    EXPECT_EQ(QStringLiteral("/no-such-picture.jpg"), pView->PictureUrl().path());
    platformsim::SimEntranceDemo::Car away = m_demo.MakeCar(kEntrance, 21);
    away.imageUrl = "pts:http://203.0.113.9/x.jpg";
    SendAndWait(pView, away);
    // The previous car left /no-such-picture.jpg as the path, so an empty one shows that the new
    // notice was handled. Host and port are still those of the picture server.
    ASSERT_TRUE(live_test::WaitFor([&] { return pView->PictureUrl().path().isEmpty(); }));
    EXPECT_EQ(QStringLiteral("127.0.0.1"), pView->PictureUrl().host());
    EXPECT_EQ(m_pictures.Port(), pView->PictureUrl().port());
}

// Picture addresses built from a notice's server and its path.
TEST(AnprEntranceUrl, ThePathStaysOnTheServerThatAnswered)
{
    struct Case {
        const char* imageUrl;
        const char* ip;
        int port;
        const char* expected;
    } cases[] = {
        {"pts:/pic/1.jpg", "10.1.2.3", 8080, "http://10.1.2.3:8080/pic/1.jpg"},
        {"pts:/pic/a b'<x>.jpg?id=7", "10.1.2.3", 80, "http://10.1.2.3:80/pic/a%20b'%3Cx%3E.jpg?id=7"},
        {"pts:http://evil.example/x.jpg", "10.1.2.3", 8080, "http://10.1.2.3:8080"},
        {"pts://evil.example/x.jpg", "10.1.2.3", 8080, "http://10.1.2.3:8080"},
        {"pts:pic/relative.jpg", "10.1.2.3", 8080, "http://10.1.2.3:8080"},
        {"", "10.1.2.3", 8080, "http://10.1.2.3:8080"},
        {"pts:/pic/1.jpg", "", 8080, ""},
        {"pts:/pic/1.jpg", "10.1.2.3", 0, "http://10.1.2.3/pic/1.jpg"},
    };
    // The path is used only when a single slash follows pts:. A full address, a double slash,
    // which would name a host, and a relative path all leave just the server's root. Without a
    // server there is no address at all, and port 0 leaves the port out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imageUrl);
        // Only the first picture address is filled in, and that is the one the result is built
        // from.
        GXM::QBayCarNotice notice;
        notice.strCarImgUrl[0] = QString::fromUtf8(c.imageUrl);
        // The fully encoded form is compared so that the blank shows as %20 and the angle brackets
        // as %3C and %3E, while the question mark still starts the query.
        EXPECT_EQ(QString::fromUtf8(c.expected),
                  QANPRForEntrance::BuildUrl(notice, c.ip, c.port).toString(QUrl::FullyEncoded));
    }
}

}  // namespace
