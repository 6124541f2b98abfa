// The car record query page logged in to the simulator, whose web server
// lists vehicle passes: the page's calls back into the client answer the
// address test at once, and a pass's linked recordings are worked out from
// the bay's linked cameras.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrl>

#include <memory>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "gui/common/IPageServices.h"
#include "gui/modules/anpr/QAnprCarQueryCtrl.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/SimCarRecordPage.h"
#include "platformsim/SimEmapServer.h"
#include "support/KvaTestPaths.h"
#include "support/UserFolders.h"

namespace {

using GXM::QAnprCarQueryCtrl;

TEST(AnprCarQuery, ThePageAddressFollowsTheServerAndTheLanguage)
{
    // Each expected address is compared whole, so the order of the parameters counts as well as
    // their values. Only the locale differs between the two: language 1 gives zh-cn and language 2
    // gives en.
    struct Case {
        int language;
        const char* url;
    };
    for (const Case& c :
         {Case{1,
               "http://10.0.0.5:8080/admin/pbn/pbnRecord_listWithPing.action?includeCssJs=true&locale=zh-cn"},
          Case{2,
               "http://10.0.0.5:8080/admin/pbn/pbnRecord_listWithPing.action?includeCssJs=true&locale=en"}}) {
        EXPECT_EQ(QString(c.url), QAnprCarQueryCtrl::BuildUrl("10.0.0.5", 8080, c.language).toString());
    }
}

TEST(AnprCarQuery, TheAddressTestAnswersOneOnlyForAListeningPort)
{
    // Listening without naming a port lets the system pick a free one, so the address text can
    // only be put together after listen() has succeeded.
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    const QString open = "127.0.0.1:" + QString::number(listening.serverPort());
    // This port was free a moment ago and is given up again before the test asks for it, so a
    // connection there finds no listener. It differs from the open one because both are held at
    // the same time.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString shut = "127.0.0.1:" + QString::number(closed.serverPort());
    closed.close();
    struct Case {
        QString param;
        int answer;
    };
    // Besides the refused port, every text that gives no usable port answers 0 as well: no colon,
    // nothing after the colon, letters, an empty text, and 70000, which is above the highest port
    // 65535.
    for (const Case& c : {Case{open, 1}, Case{shut, 0}, Case{"127.0.0.1", 0}, Case{"127.0.0.1:", 0},
                          Case{"127.0.0.1:port", 0}, Case{"", 0}, Case{"127.0.0.1:70000", 0}}) {
        SCOPED_TRACE(c.param.toStdString());
        EXPECT_EQ(c.answer, QAnprCarQueryCtrl::CheckConnection(c.param));
    }
}

// A local time as the search form takes it, encoded for an address.
std::string FormTime(int64_t seconds)
{
    // The time is written in the zone of the machine running the test, so the expected rows do not
    // depend on that zone. The encoding turns the blank into %20 and each colon into %3A, which
    // keeps the value in one piece inside a query.
    return QUrl::toPercentEncoding(
               QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
        .toStdString();
}

// Counts the table rows of a page by their class attribute. The closing quote is part of the
// searched text, so a longer class name starting with car is not counted. Moving on by one
// character is enough, as the text cannot overlap itself.
int Rows(const std::string& html)
{
    int n = 0;
    for (size_t at = html.find("class=\"car\""); at != std::string::npos;
         at = html.find("class=\"car\"", at + 1))
        ++n;
    return n;
}

TEST(AnprCarRecordPage, TheFormSelectsBySpanAndPlateAndPagesByTwenty)
{
    // The 45 passes lie one minute apart with plates P100 to P144 and are handed over oldest
    // first, so the newest-first order expected below has to come from the selection. The last
    // time is base + 2640, which still fits the 32-bit field.
    const int64_t base = 1764560000;
    std::vector<platformsim::CarRecord> records;
    for (int i = 0; i < 45; ++i)
        records.push_back({"DEMO-BAY-01$1$0$0", "Gate In", "P" + std::to_string(100 + i),
                           static_cast<int32_t>(base + i * 60), ""});
    struct Case {
        std::string query;
        // Passes matching the filter on all pages together, whereas rows counts only those on the
        // page shown.
        size_t selected;
        int rows;  // on the page shown
        // Plate at the front of the whole selection. It is the same on every page, unlike
        // firstShown, which moves with the page.
        const char* newest;
        const char* firstShown;
    };
    // Twenty rows a page make three pages of 45 passes. Page 3 skips 40 and shows the 5 oldest,
    // P104 down to P100; page numbers outside 1 to 3 are brought to the nearest end.
    for (const Case& c : {
             // The plate filter matches part of a plate in either case, so p12 finds P120 to P129.
             // Both ends of the span are included: a start at minute 40 leaves minutes 40 to 44,
             // which is 5 passes, and minutes 10 to 19 are 10. With the impossible date ignored,
             // P14 alone selects P140 to P144.
             Case{"", 45, 20, "P144", "P144"},
             Case{"page=3", 45, 5, "P144", "P104"},
             Case{"page=99", 45, 5, "P144", "P104"},  // past the last page: the last page
             Case{"page=-2", 45, 20, "P144", "P144"},
             Case{"plate=p12", 10, 10, "P129", "P129"},
             Case{"start=" + FormTime(base + 40 * 60), 5, 5, "P144", "P144"},
             Case{"start=" + FormTime(base + 10 * 60) + "&end=" + FormTime(base + 19 * 60), 10, 10, "P119",
                  "P119"},
             // A day the month lacks is not used.
             Case{"start=2026-02-30+10%3A00&plate=P14", 5, 5, "P144", "P144"},
             Case{"plate=" + std::string(40, 'P'), 0, 0, "", ""},
         }) {
        SCOPED_TRACE(c.query);
        // One parsed query serves both the selection and the page, so the two results checked
        // below come from the same filter.
        const platformsim::CarQuery q = platformsim::ParseCarQuery(c.query);
        const std::vector<platformsim::CarRecord> selected = platformsim::SelectCarRecords(records, q);
        ASSERT_EQ(c.selected, selected.size());
        // front() must not be called on an empty vector, which the last case produces.
        if (!selected.empty()) {
            EXPECT_EQ(c.newest, selected.front().plate);
        }
        const std::string html = platformsim::CarRecordPageHtml(records, "en", "127.0.0.1:1", q);
        EXPECT_EQ(c.rows, Rows(html));
        // The first plate cell in the text belongs to the top row. Four characters are cut out
        // after the marker because every plate here is P and three digits.
        const size_t plate = html.find("class=\"plate\">");
        if (c.rows > 0 && plate != std::string::npos) {
            EXPECT_EQ(c.firstShown, html.substr(plate + std::string("class=\"plate\">").size(), 4));
        }
        // Comparing the two conditions checks both directions: the notice is there when nothing is
        // selected and absent when something is.
        EXPECT_EQ(c.selected == 0, html.find("No records in this period") != std::string::npos);
    }
    // The rejected value is kept as the user would read it, with the plus sign turned back into a
    // blank and %3A into a colon, and the page then carries an error element.
    const platformsim::CarQuery bad = platformsim::ParseCarQuery("start=2026-02-30+10%3A00");
    EXPECT_EQ("2026-02-30 10:00", bad.error);
    EXPECT_NE(std::string::npos,
              platformsim::CarRecordPageHtml(records, "en", "h:1", bad).find("id=\"error\""));
    // A plate that is too long is cut to the limit instead of being refused, so its length ends up
    // exactly at kPlateMax.
    EXPECT_EQ(platformsim::CarQuery::kPlateMax,
              platformsim::ParseCarQuery("plate=" + std::string(40, 'P')).plate.size());
    // The second page links to the first and the third, keeping the form's values.
    const std::string second =
        platformsim::CarRecordPageHtml(records, "en", "h:1", platformsim::ParseCarQuery("page=2&plate=P1"));
    // The ampersand is expected as an entity because the address stands inside HTML. P1 occurs in
    // all 45 plates, so the filter leaves three pages and page 2 has a neighbour on both sides.
    EXPECT_NE(std::string::npos, second.find("plate=P1&amp;page=1"));
    EXPECT_NE(std::string::npos, second.find("plate=P1&amp;page=3"));
    EXPECT_NE(std::string::npos, second.find("45 records, page 2 of 3"));
}

TEST(AnprCarRecordPage, TheExportListsTheSelectionAndNoCellRunsAsAFormula)
{
    // The filter plate=1 keeps the first two records, whose plates contain a 1, and leaves out Z9.
    // The names hold a comma and quotes to exercise the quoting of cells.
    const std::vector<platformsim::CarRecord> records = {
        {"B$1$0$0", "Gate, In", "=1+2", 1764560000, ""},
        {"B$1$0$0", "Gate \"Out\"", "A1", 1764560100, ""},
        {"B$1$0$0", "Gate In", "Z9", 1764560200, ""},
    };
    const std::string csv = platformsim::CarRecordCsv(records, platformsim::ParseCarQuery("plate=1"));
    // The expected times are formatted from the same seconds in local time, so the comparison
    // holds in any time zone.
    const std::string when =
        QDateTime::fromSecsSinceEpoch(1764560000).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    const std::string later =
        QDateTime::fromSecsSinceEpoch(1764560100).toString("yyyy-MM-dd hh:mm:ss").toStdString();
    // The later pass comes first. A cell with a comma or a quote is put in quotes with inner
    // quotes doubled, and the plate starting with an equals sign gets an apostrophe in front so
    // that a spreadsheet takes it as text. Lines end in CR LF, the last one too.
    EXPECT_EQ(
        "bay,plate,time\r\n\"Gate \"\"Out\"\"\",A1," + later + "\r\n\"Gate, In\",'=1+2," + when + "\r\n",
        csv);
}

// Brings up the simulator and its web server, logs a real client in and opens the page, so each
// test starts with a loaded page. The web server is built on the simulator and therefore has to be
// declared after it.
class AnprCarQuerySim : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT ends SetUp and skips the test body, but TearDown still runs. That is why
        // TearDown must cope with members that were never filled.
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        ASSERT_EQ(0, m_web.Start(false));
        // The port is known only once the web server has started. The same text serves as the
        // picture server address in the page and as the web address the platform gives out.
        const std::string host = "127.0.0.1:" + std::to_string(m_web.Port());
        // The host is captured by value because the handler is called long after this local
        // variable is gone.
        m_web.AddPage(platformsim::CarRecordPagePath(), [host](const std::string& query) {
            // The second pass is 100 seconds later and so becomes the first row. Its plate carries
            // markup to show that the page escapes it.
            const std::vector<platformsim::CarRecord> records = {
                {"DEMO-BAY-01$1$0$0", "Gate In", "A12345", 1764560000, ""},
                {"DEMO-BAY-01$1$0$1", "Gate Out", "<b>&X", 1764560100, ""},
            };
            return platformsim::CarRecordPageHtml(
                records, query.find("locale=en") != std::string::npos ? "en" : "zh-cn", host,
                platformsim::ParseCarQuery(query));
        });
        // The address has to be set before the login below, since the page takes its address from
        // what the client holds after logging in.
        m_sim.SetWebAddrs(host);
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<GXM::CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        // The listener is in place before Login is called, so the end of the initialisation cannot
        // be missed.
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        // Login returning 0 does not mean the device data has arrived, so the fixture waits for
        // the listener's flag before it uses the device information.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
        m_page.reset(new QAnprCarQueryCtrl);
        GXM::AttachPageServices(m_page.get(), m_services);
        // The spy is connected before InitPage starts the load; connected later, it could miss the
        // signal and the wait would run out.
        QSignalSpy loaded(m_page->WebHost(), &GXM::QWebHost::sgnLoadFinished);
        ASSERT_EQ(0, m_page->InitPage(m_entity.get(), m_init, m_init->OwnDeviceInfo()));
        ASSERT_TRUE(live_test::Show(*m_page, 900, 600));
        ASSERT_TRUE(live_test::WaitFor([&] { return loaded.count() > 0; }));
    }
    void TearDown() override
    {
        // The page was given the entity and the login component, so it goes first. The component
        // is then detached before the entity it was set up with is destroyed, and the servers stop
        // last.
        m_page.reset();
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_web.Stop();
        m_sim.Stop();
        // What the simulator noted as wrong fails the test even when all checks in its body
        // passed.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
    }
    // Runs a script in the page and gives its result as text. The scripts turn numbers into
    // strings themselves, and those run only for their effect end in 'x' so that they still yield
    // a value.
    QString Script(const QString& script) { return m_page->WebHost()->CallJavaScritp(script).toString(); }

    platformsim::PlatformSim m_sim;
    platformsim::SimEmapServer m_web{m_sim};
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    gui_test::ClientInitDone m_steps;
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    std::unique_ptr<QAnprCarQueryCtrl> m_page;
};

TEST_F(AnprCarQuerySim, ThePlatformsRecordsShowAndThePageIsAnsweredAtOnce)
{
    // The port was picked at run time, so a match shows that the address came from the logged-in
    // platform and not from a default.
    EXPECT_EQ(m_web.Port(), m_page->PageUrl().port());
    EXPECT_EQ(QString("/admin/pbn/pbnRecord_listWithPing.action"), m_page->PageUrl().path());
    EXPECT_TRUE(m_page->WebHost()->PageAllowed());
    // Both passes, the newest first, the markup in a plate shown as text.
    EXPECT_EQ(QString("2"), Script("document.querySelectorAll('tr.car').length.toString()"));
    EXPECT_EQ(QString("<b>&X"), Script("document.querySelector('td.plate').textContent"));
    // The page's address test reached the client and got its answer back in the same call.
    EXPECT_EQ(QString::fromUtf8("图片服务器在线"), Script("document.getElementById('ping').textContent"));
    // An address without a port gets 0 through the bridge, just as CheckConnection answers it when
    // called directly.
    EXPECT_EQ(QString("0"), Script("String(call('checkConnection','127.0.0.1'))"));
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_page->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-car-query.png"));

    // The recordings of a pass at a bay without linked cameras: a notice names the bay.
    Script("document.querySelectorAll('tr.car')[1].querySelector('button').click(); 'x'");
    // Row 1 is the older pass, at Gate In. The click only starts the work, so the notice is waited
    // for.
    ASSERT_TRUE(live_test::WaitFor([&] { return !m_services->Notices().isEmpty(); }, 60000))
        << "waited for the notice naming the bay";
    EXPECT_EQ(QStringList{"Gate In has no linked record!"}, m_services->Notices());
    // A bay whose first linked camera is gone and whose second and fourth are on the site.
    QSignalSpy play(m_page.get(), &QAnprCarQueryCtrl::sgnPlayLinkedRecords);
    Script("document.querySelectorAll('tr.car')[0].querySelector('button').click(); 'x'");
    ASSERT_TRUE(live_test::WaitFor([&] { return play.count() == 1; }, 60000));
    // The signal's first argument carries the segments; the first index picks the emission, the
    // second the argument.
    const auto segments = play.at(0).at(0).value<QVector<GXM::AnprRecordSegment>>();
    ASSERT_EQ(2, segments.size());
    EXPECT_EQ(QString("DEMO-IPC-02$1$0$0"), segments[0].strCameraId);
    EXPECT_EQ(QString("DEMO-PTZ-01$1$0$0"), segments[1].strCameraId);
    // Without a call to SetRecordSpan the recording covers 20 seconds.
    EXPECT_EQ(20, segments[0].begin.secsTo(segments[0].end));
}

TEST_F(AnprCarQuerySim, TheSearchFormNarrowsTheListInThePage)
{
    // The operator types a plate and searches: the page comes back with that pass only.
    Script("document.querySelector('input[name=plate]').value='a12'; 'x'");
    // A new spy counts from zero, so the load that SetUp waited for cannot be taken for the answer
    // to this search.
    QSignalSpy loaded(m_page->WebHost(), &GXM::QWebHost::sgnLoadFinished);
    Script("document.getElementById('query').click(); 'x'");
    ASSERT_TRUE(live_test::WaitFor([&] { return loaded.count() > 0; }, 60000)) << "the search answered";
    // The small letters a12 find A12345, while the other pass has no such text in its plate.
    EXPECT_EQ(QString("1"), Script("document.querySelectorAll('tr.car').length.toString()"));
    EXPECT_EQ(QString("A12345"), Script("document.querySelector('td.plate').textContent"));
    // The form comes back with the text as typed, not with the plate it found.
    EXPECT_EQ(QString("a12"), Script("document.querySelector('input[name=plate]').value"));
    EXPECT_TRUE(m_page->WebHost()->PageAllowed()) << "the answer is the platform's page, with its bridge";
    QDir().mkpath(KVA_ARTEFACT_DIR);
    EXPECT_TRUE(m_page->grab().save(QString(KVA_ARTEFACT_DIR) + "/anpr-car-query-plate.png"));
}

// The page asks in the language of the user's settings: English for type 2,
// Chinese for type 1 and when there are no settings at all.
TEST_F(AnprCarQuerySim, ThePageAsksInTheLanguageOfTheSettings)
{
    kva_test::UserFolders folders;
    ASSERT_TRUE(QDir().mkpath(folders.ConfigFolder()));
    struct Case {
        const char* settings;  // null: no settings file
        const char* locale;
    };
    for (const Case& c : {Case{nullptr, "zh-cn"}, Case{"[Language]\ntype=2\n", "en"},
                          Case{"[Language]\ntype=1\n", "zh-cn"}}) {
        SCOPED_TRACE(c.locale);
        // The file of the previous case is removed first, so the case without settings really has
        // none and the others hold only their own text.
        QFile file(folders.ConfigFile("Localcfg.ini"));
        file.remove();
        if (c.settings) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
            file.close();
        }
        // Each case opens a page of its own, so its address is built with the settings file just
        // written and not with an earlier language.
        QAnprCarQueryCtrl page;
        GXM::AttachPageServices(&page, m_services);
        ASSERT_EQ(0, page.InitPage(m_entity.get(), m_init, m_init->OwnDeviceInfo()));
        EXPECT_EQ(QString("includeCssJs=true&locale=") + c.locale, page.PageUrl().query());
        EXPECT_EQ(QString("127.0.0.1"), page.PageUrl().host());
        EXPECT_EQ(int(m_web.Port()), page.PageUrl().port());
    }
}

TEST_F(AnprCarQuerySim, LinkedRecordingsSpanThePassByTheSetting)
{
    struct Case {
        int span;
        const char* begin;
        const char* end;
    };
    // Half the span lies on each side of the pass, in whole seconds. A span of 20 gives 10 each
    // way; 25 gives 12 each way, so the recording is 24 seconds long.
    for (const Case& c : {Case{20, "11:59:50", "12:00:10"}, Case{25, "11:59:48", "12:00:12"}}) {
        SCOPED_TRACE(c.span);
        m_page->SetRecordSpan(c.span);
        QString notice;
        // The text from the page is the bay's id, a star, the plate, a comma and the local time of
        // the pass.
        const auto segments = m_page->LinkedSegments("DEMO-BAY-01$1$0$1*A1,2026-12-01 12:00:00", notice);
        ASSERT_EQ(2, segments.size()) << notice.toStdString();
        // The begin is read from the first segment and the end from the second, since both cameras
        // are to play the same span.
        EXPECT_EQ(QString(c.begin), segments[0].begin.toString("hh:mm:ss"));
        EXPECT_EQ(QString(c.end), segments[1].end.toString("hh:mm:ss"));
        EXPECT_EQ(3, segments[0].nSource) << "the platform's recordings unless the bay says the device's";
        // The first linked camera is gone: the second and fourth play, their popup at the page's corner.
        EXPECT_EQ(1, segments[0].nSlot);
        EXPECT_EQ(3, segments[1].nSlot);
        EXPECT_EQ(QPoint(0, 0), GXM::QAnprCarQueryCtrl::PopupPosition(segments));
        EXPECT_TRUE(notice.isEmpty());
    }
    // Texts the page might send that name no pass.
    for (const char* bad : {"DEMO-BAY-01$1$0$1,2026-12-01 12:00:00", "DEMO-BAY-01$1$0$1*A1", ""}) {
        QString notice;
        EXPECT_TRUE(m_page->LinkedSegments(bad, notice).isEmpty()) << bad;
    }
    QString notice;
    // An unknown bay has no name to put in front, so the notice starts with the blank that would
    // follow the name.
    EXPECT_TRUE(m_page->LinkedSegments("NO-SUCH$1$0$0*A,2026-12-01 12:00:00", notice).isEmpty());
    EXPECT_EQ(QString(" has no linked record!"), notice);
}

}  // namespace
