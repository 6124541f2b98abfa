// The video diagnosis module logged in to the simulator with the demo site
// and its diagnosis data, through the SDK's modules and the real device
// information: what the pages show is what the platform holds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKDiagnose.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCUQueryRecord.h"
#include "cfl/further/CFLCUGetChnDiagResultCount.h"
#include "cfl/further/CFLCUGetDiagReportCount.h"
#include "cfl/further/CFLCUGetDiagReportData.h"
#include "cfl/further/CFLCUGetVqdChnList.h"
#include "cfl/further/CFLCUStopGetDiagReport.h"
#include "client/components/COprLogHandle.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "client/media/CPlayback.h"
#include "client/media/CQueryImp.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommonCtrl/QCalendarCtrl.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/playwnd/QPlayBackListener.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QBarChart.h"
#include "gui/modules/diagnosis/QCalendarCtrlEx.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QDiagnoseRetStat.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"
#include "gui/modules/diagnosis/QVerdictColumn.h"
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"
#include "gui/support/ClientInitDone.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/MediaServers.h"
#include "gui/support/OrganisationBuilds.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDiagnosisDemo.h"
#include "support/KvaTestPaths.h"

namespace {

using namespace GXM;

// The operator's texts, as the program loads them, for every case of these tests.
class EnglishTexts : public ::testing::Environment {
public:
    // Loads the compiled translation once for the whole run, before the first test. A file that
    // cannot be loaded is a fatal failure of the environment, so the cases that compare English
    // texts are not left to fail one by one without the cause.
    void SetUp() override
    {
        ASSERT_TRUE(m_texts.load(QString(kva_test_paths::TranslationsDir()) + "/diagnosis_en.qm"));
        QApplication::installTranslator(&m_texts);
    }
    void TearDown() override { QApplication::removeTranslator(&m_texts); }

private:
    // The application keeps only a pointer to an installed translator, so the translator is a
    // member that lives as long as the environment, and TearDown takes it out of the application
    // before the environment goes.
    QTranslator m_texts;
};
// The initialiser runs with the static objects, ahead of RUN_ALL_TESTS, which is what registers
// the environment in time. Googletest takes ownership of it and deletes it, so this pointer is
// never deleted here; it exists only to have something to initialise.
[[maybe_unused]] const ::testing::Environment* const kEnglishTexts =
    ::testing::AddGlobalTestEnvironment(new EnglishTexts);

// The demo recorder of the first four channels, as the organisation names it.
const char kNvrName[] = "Office Recorder";

// Listens to the login steps and turns the one that reports the finished client initialisation
// into a flag. The fixture registers it before it calls Login and then polls the flag, so the flag
// is atomic and may be set from a callback on another thread.
class InitDone : public IClientInitListener {
public:
    int OnInitStatus(IClientInitListener*, int, const char* text, int) override
    {
        // Steps are told apart by their text alone, and a step may come without one, so the null
        // check has to stand before the string is built. Other texts are ignored and the flag is
        // never set back.
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

// Splits one of the simulator's colon separated records into its fields. Empty fields are kept, so
// positions stay fixed: "9:DEMO-NVR-01$1$0$1" gives "9" and "DEMO-NVR-01$1$0$1", while "2::x"
// gives three fields with an empty one in the middle. An empty text gives one empty field, which
// makes index 0 valid for whatever text comes in.
std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    // For "2:ab:" the first colon is at 1, so "2" is stored and the search goes on at 2; the next
    // is at 4, so "ab" is stored and the search goes on at 5, the length of the text, where
    // nothing more is found.
    for (size_t next; (next = text.find(':', from)) != std::string::npos; from = next + 1)
        parts.push_back(text.substr(from, next - from));
    // The piece behind the last colon has no colon of its own to end it, so it is added after the
    // loop. When the text ends in a colon this starts exactly at the length of the text, which
    // substr allows, and adds an empty field.
    parts.push_back(text.substr(from));
    return parts;
}

// Each bar of a chart reaches the height of its count on the chart's own scale.
void ExpectBarHeights(QBarChart* pChart, const QVector<int>& counts)
{
    // The scale maps read below belong to the last layout of the plot. Replotting first brings the
    // axes in line with the present counts, so that the picture and the maps describe the same
    // state.
    pChart->replot();
    QWidget* pCanvas = pChart->canvas();
    const QImage image = pCanvas->grab().toImage();
    const QwtScaleMap xMap = pChart->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = pChart->canvasMap(QwtPlot::yLeft);
    // The grabbed picture is measured in device pixels, the canvas and its scale maps in logical
    // ones. With a ratio of 2 a canvas 200 high gives a picture 400 high, and both the column and
    // the height taken from the maps have to be multiplied before they are compared with pixels.
    const double ratio = image.height() / static_cast<double>(pCanvas->height());
    // A fatal assertion leaves this helper only, not the test that called it. It stands before the
    // loop because each item indexes the counts.
    ASSERT_EQ(kDiagnoseKindCount, counts.size());
    for (int item = 0; item < kDiagnoseKindCount; ++item) {
        SCOPED_TRACE(item);
        // Item n is drawn around the value n on the horizontal axis, so this column runs through
        // the middle of its bar.
        const int x = qRound(xMap.transform(item) * ratio);
        const QRgb colour = QBarChart::BarColour(item).rgb();
        int painted = 0;
        // The height is measured by counting the pixels of the bar's own colour in that one
        // column. The alpha byte is masked out on both sides, as a grabbed picture and a colour
        // constant may differ in it while showing the same colour.
        for (int y = 0; y < image.height(); ++y)
            painted += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        // Screen coordinates grow downwards, so the zero line has the larger value and the
        // difference comes out positive. If 0 maps to 200 and the count to 80, the bar must be 120
        // logical pixels high, or 240 in a picture with a ratio of 2.
        const double height = (yMap.transform(0) - yMap.transform(counts[item])) * ratio;
        // The tolerance covers rounding and the edge of the bar. A count of zero gives the height
        // 0, so then at most two pixels of the item's colour may stand in the column.
        EXPECT_NEAR(height, painted, 2.5);
    }
}

// Looks for an exact colour along one horizontal line through the middle of a rectangle given in
// logical coordinates. It suits a mark that crosses the middle of a cell, such as the item mark
// beside a finding's name; a mark that sits wholly above or below that line would not be seen.
bool HasColour(const QImage& image, const QRect& rect, const QColor& colour)
{
    const qreal ratio = image.devicePixelRatio();
    const int y = qRound((rect.top() + rect.height() / 2) * ratio);
    // QRect::right() is the last column inside the rectangle, hence the added one. A cell from 10
    // with a width of 20 has its right at 29, and the scan covers 10 to 29, or 20 to 59 in a
    // picture with a ratio of 2.
    for (int x = qRound(rect.left() * ratio); x < qRound((rect.right() + 1) * ratio); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
            return true;
    return false;
}

// Gives each test a simulator of its own with the demo organisation, a logged in client and an
// empty slot for the module. The login goes through the SDK entity, which the module is later
// given as well, so tests can change what the simulator holds and read which requests it received.
class DiagnosisOnThePlatform : public ::testing::Test {
protected:
    // The order matters: the simulator is filled before the client logs in, since the client reads
    // the organisation at once, and the entity is initialised before the login component is given
    // it. A fatal failure leaves the rest undone, and TearDown has to cope with that.
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        ASSERT_TRUE(m_sim.LoadOrganisation(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml"));
        // The demo verdicts are laid out relative to the time passed here, so they lie close to
        // now in whichever year the tests run.
        platformsim::InstallDemoDiagnosis(m_sim.Groups(), static_cast<int64_t>(time(nullptr)));
        m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_init = static_cast<CLoginOperation*>(m_initHolder.GetComponent());
        m_init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        ASSERT_EQ(0, m_init->SetIRWSDKEntity(m_entity.get()));
        // The listener goes in before Login, as a finishing step reported before it was registered
        // would be missed and the wait below would run out.
        ASSERT_EQ(0, m_init->SetListener(&m_steps));
        ASSERT_EQ(0, m_init->Login("127.0.0.1", m_sim.Port(), "admin", "admin"));
        ASSERT_TRUE(live_test::WaitFor([&] { return m_steps.m_bDone.load(); }));
        // The finished login is one condition and the demo devices being held by the device
        // information is another. The module reads names from that component, so the tests start
        // only when both are met.
        ASSERT_TRUE(gui_test::DemoDevicesIn(m_init->OwnDeviceInfo()));
    }
    void TearDown() override
    {
        // The module was initialised with the device information and the entity, so it goes first.
        // The login component follows, then the entity it was given, and the simulator is stopped
        // last, when no client is left to talk to it.
        m_module.reset();
        // SetUp may have ended at an assertion before the component was fetched; the pointer is
        // then still null.
        if (m_init)
            m_init->DetachComponent();
        m_entity.reset();
        m_sim.Stop();
        // What the simulator itself found wrong is reported after it has stopped, when nothing can
        // be added to the list any more. A test can therefore fail here although its own checks
        // all passed.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "CMS simulator: " << failure;
    }
    // Opens the module as the shell does and waits for both pages' results.
    void Open(int nVerdictRows)
    {
        // Building the module anew drops the one of an earlier call. The argument is the number of
        // rows the channel list must reach, which is fewer than the verdicts held when the list
        // stops at a channel it cannot name. Callers wrap the call in ASSERT_NO_FATAL_FAILURE,
        // since an assertion in here ends only this helper.
        m_module.reset(new QVideoDiagnoseCtrl);
        // The results ask for the root's report at the tree's first build and again once
        // its own organisation answer has rebuilt it; the second replaces the first.
        guitest::OrganisationBuilds builds(m_module->ResultStat()->Tree()->TreeCtrl());
        // The build watcher above is created before this call, because Init may start the first
        // build of the tree and a watcher made afterwards could miss it.
        ASSERT_EQ(0, m_module->Init(m_init->OwnDeviceInfo(), m_entity.get()));
        ASSERT_TRUE(live_test::Show(*m_module, 1000, 700));
        ASSERT_TRUE(builds.WaitForFirst());
        // It opens on the results; most checks work in the channel list.
        m_module->Tabs()->setCurrentWidget(m_module->ChannelList());
        // Three signs are needed together: the verdicts are listed, the statistics page has a
        // status text, and the server has been asked to stop at least one report. The exact number
        // of findings is not part of it, so tests that depend on the report wait for ReportListed
        // as well.
        ASSERT_TRUE(live_test::WaitFor([&] {
            return m_module->ChannelList()->Model()->rowCount() == nVerdictRows &&
                   !m_module->ResultStat()->Status()->text().isEmpty() && Stops() > 0;
        })) << m_module->ChannelList()->Model()->rowCount();
    }
    // The results list the report's rows: a stop is no sign, as it also ends a fetch a later query replaced.
    bool ReportListed(size_t nRows)
    {
        return live_test::WaitFor(
            [&] { return m_module->ResultStat()->Model()->rowCount() == static_cast<int>(nRows); });
    }
    // Counts the requests that end a report fetch since the simulator started, each comparison
    // adding 0 or 1. The number only grows, so a test that wants to know about new stops compares
    // it with an earlier reading.
    int Stops()
    {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == CFLCUStopGetDiagReportRequest::kOperation;
        return n;
    }
    // Returns a copy made under the mutex that guards the simulator's data, so the caller can walk
    // through it while the simulator goes on serving. Later changes of the simulator's list do not
    // show in it.
    std::vector<std::string> Channels()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().diagChannels;
    }
    std::vector<std::string> Reports()
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        return m_sim.Groups().diagReports;
    }
    // Writes a picture of the widget for a person to look at; nothing compares it with an expected
    // one. The folder is made if it is missing, and a failed save is reported without ending the
    // test.
    void Save(QWidget* pWidget, const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pWidget->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }

    // Members are destroyed from the last to the first, so the module would go before the login
    // component, the entity and the simulator even without TearDown. New members that the module
    // uses belong above it.
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    CClientInitInstance m_initHolder;
    // Borrowed from the holder above, never deleted here. It stays null until SetUp has reached
    // the component, which TearDown relies on.
    CLoginOperation* m_init = nullptr;
    InitDone m_steps;
    std::unique_ptr<QVideoDiagnoseCtrl> m_module;
};

// Works on a module that was built but never initialised: no login, no device information and no
// SDK. What is checked here must therefore hold from the constructor on.
TEST(DiagnosisModule, OpensOnTheResultsWithTheChannelListBesideThem)
{
    QVideoDiagnoseCtrl module;
    ASSERT_EQ(2, module.Tabs()->count());
    EXPECT_EQ(module.ResultStat(), module.Tabs()->widget(0));
    EXPECT_EQ(module.ChannelList(), module.Tabs()->widget(1));
    EXPECT_EQ(0, module.Tabs()->currentIndex());
    EXPECT_EQ("Diagnosis results", module.Tabs()->tabText(0));
    EXPECT_EQ("Channel list", module.Tabs()->tabText(1));
    // The tabs stand on the module's background; the results can travel queued by their names.
    EXPECT_EQ(QString("pgBK"), module.Tabs()->parentWidget()->objectName());
    // QMetaType::type gives 0 for a name that was never registered. Without the registration a
    // queued connection that carries one of these types could not deliver its arguments.
    EXPECT_NE(0, QMetaType::type("ABNORMALREPORT"));
    EXPECT_NE(0, QMetaType::type("LASTCOUNTRES"));
    // A report handed to the module reaches the statistics page.
    ABNORMALREPORT report;
    // A single finding of a channel that no organisation data can name, as none was given to the
    // module. The page must say so in its status text, which also proves that the module passes
    // the report on to it.
    report.push_back({2, QStringLiteral("unknown$1$0$0")});
    module.OnGetDiagnoseDate(report, true);
    EXPECT_TRUE(module.ResultStat()->Status()->text().contains("does not know"))
        << module.ResultStat()->Status()->text().toStdString();
}

// The module and its windows open at the sizes of their forms, the detail
// windows and the history where the channel list puts them.
TEST(DiagnosisModule, ItsWindowsOpenAtTheirFormsSizes)
{
    // Compares the sizes without a platform. Windows for which the place matters are compared by
    // their geometry, while the others have their size put into a rectangle at the origin, so that
    // one table and one comparison serve both.
    QVideoDiagnoseCtrl module;
    QDiagnoseChnList* pList = module.ChannelList();
    QCalendarCtrlEx calendar(nullptr);
    const struct {
        const char* pszWhat;
        QRect shown;
        QRect expected;
    } cases[] = {
        {"module", QRect(QPoint(), module.size()), QRect(0, 0, 685, 452)},
        {"history", pList->History()->geometry(), QRect(200, 200, 810, 520)},
        {"live window", pList->LiveWindow()->geometry(), QRect(200, 200, 450, 380)},
        {"playback window", pList->PlaybackWindow()->geometry(), QRect(200, 200, 450, 380)},
        {"history's playback", pList->History()->PlaybackWindow()->geometry(), QRect(200, 100, 450, 380)},
        {"calendar", QRect(QPoint(), calendar.size()), QRect(0, 0, 168, 249)},
        {"live window's form", QRect(QPoint(), QRealWnd().size()), QRect(0, 0, 463, 345)},
        {"playback window's form", QRect(QPoint(), QPlaybackWnd().size()), QRect(0, 0, 472, 385)},
    };
    // The rectangles were taken when the table was built, before a window was shown, so the
    // expectation is about the constructors' work and not about what a window manager makes of it.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.shown) << c.pszWhat;
    // Shown, they keep their sizes: their contents fit.
    for (QWidget* pWindow :
         {static_cast<QWidget*>(pList->History()), static_cast<QWidget*>(pList->LiveWindow()),
          static_cast<QWidget*>(pList->PlaybackWindow())}) {
        // A layout enlarges a window on showing when its contents need more than the window has.
        // The checks after the events have run compare the smallest size the contents ask for with
        // the size the window really has.
        pWindow->show();
        QApplication::processEvents();
        EXPECT_EQ(pWindow->geometry().size(), pWindow->size()) << pWindow->objectName().toStdString();
        EXPECT_LE(pWindow->minimumSizeHint().width(), pWindow->width())
            << pWindow->objectName().toStdString();
        EXPECT_LE(pWindow->minimumSizeHint().height(), pWindow->height())
            << pWindow->objectName().toStdString();
        pWindow->hide();
    }
    // The history's title row closes it; it has no frame of the window system's.
    QDiagnoseHistoryInfo* pHistory = pList->History();
    // Without a frame the system offers no close button, so the button in the window's own title
    // row is what the operator has; that is why it is looked up and clicked below.
    EXPECT_TRUE(pHistory->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(pHistory->isWindow());
    pHistory->show();
    // Only direct children are searched, so the row must be a child of the window itself and not
    // of a nested widget with the same name.
    QWidget* pTitleRow = pHistory->findChild<QWidget*>("widget_10", Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, pTitleRow);
    ASSERT_NE(nullptr, pTitleRow->findChild<QLabel*>("label_2"));
    auto* pClose = pTitleRow->findChild<QPushButton*>("m_btnClose");
    ASSERT_NE(nullptr, pClose);
    pClose->click();
    EXPECT_FALSE(pHistory->isVisible());
}

// The pages' words are translated as the program shows them, never left as
// the words they are looked up by.
TEST(DiagnosisModule, EveryPageShowsItsWordsAsSentences)
{
    QVideoDiagnoseCtrl module;
    QDiagnoseChnList* pList = module.ChannelList();
    QDiagnoseRetStat* pStat = module.ResultStat();
    QDiagnoseHistoryInfo* pHistory = pList->History();
    QRealWnd* pLive = pList->LiveWindow();
    QPlaybackWnd* pPlayback = pList->PlaybackWindow();
    // Reads the text of a label or button by its object name. A widget that is missing, or of
    // another kind, gives a text such as "<no m_btnQuery>", so the comparison fails with the name
    // in its message and no null pointer is followed.
    const auto text = [](QWidget* pRoot, const char* pszName) {
        QWidget* pWidget = pRoot->findChild<QWidget*>(QString::fromLatin1(pszName));
        if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
            return pLabel->text();
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
            return pButton->text();
        return QStringLiteral("<no %1>").arg(QString::fromLatin1(pszName));
    };
    const struct {
        QString shown;
        const char* pszExpected;
    } cases[] = {
        {module.windowTitle(), "Video diagnosis"},
        {pList->windowTitle(), "Channel list"},
        {pList->ItemCheck(0)->text(), "Too bright"},
        {pList->ItemCheck(4)->text(), "Blur"},
        {pList->ItemCheck(5)->text(), "Video lost"},
        {text(pList, "m_btnQuery"), "Query"},
        {pList->ShowType()->itemText(0), "All channels"},
        {pList->ActionState()->itemText(2), "Not diagnosed"},
        {text(pList, "labelwaringText"), "Warning"},
        {pStat->windowTitle(), "Diagnosis results"},
        {pStat->KindBox()->itemText(0), "All"},
        {pStat->KindBox()->itemText(1), "Too bright"},
        {text(pStat, "m_btnQuery"), "Query"},
        {pHistory->ItemCheck(1)->text(), "Too dark"},
        {pHistory->ShowType()->itemText(1), "Abnormal only"},
        {pLive->windowTitle(), "Live video"},
        {text(pLive, "label_35"), "Live video"},
        {text(pLive, "label"), "Channel:"},
        {pPlayback->windowTitle(), "Playback"},
        {text(pPlayback, "label_23"), "Played:"},
    };
    // The translation installed for the whole run is what makes these match. A text without an
    // entry in it would come out as its lookup word and differ from the sentence expected.
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.pszExpected), c.shown);
}

TEST_F(DiagnosisOnThePlatform, TheChannelListShowsEveryVerdictTheServerHolds)
{
    // Taken before the module opens and used as the expected order: row n of the list must be the
    // nth verdict the server holds, so the list may neither sort nor drop.
    const std::vector<std::string> held = Channels();
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(held.size())));
    Save(m_module.get(), "diagnosis-channel-list");
    QStandardItemModel* pModel = m_module->ChannelList()->Model();
    for (int row = 0; row < pModel->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const std::vector<std::string> f = Fields(held[static_cast<size_t>(row)]);
        // Each record is camera, time, loss, high, low, clarify, contrast and colour. Checking the
        // count first keeps the fixed indexes below within the vector.
        ASSERT_EQ(8u, f.size());
        EXPECT_EQ(QString::fromStdString(f[0]),
                  pModel->item(row, QDiagnoseChnList::ColChannel)->data(Qt::UserRole));
        // The cells keep the raw values under Qt::UserRole beside the text they display: the
        // camera's identifier, the time as seconds and, in the verdict column, the worst state.
        // Comparing these does not depend on date formats or translations.
        EXPECT_EQ(std::stoul(f[1]),
                  pModel->item(row, QDiagnoseChnList::ColTime)->data(Qt::UserRole).toUInt());
        // The worst of loss, high, low, clarify, contrast and colour.
        DIAGNOSEVALUE v;
        // The server's order differs from the order on the screen, so the fields are put into the
        // structure by name. Swapping two of them here would go unnoticed by the worst state
        // alone, which the history's test makes up for by comparing item by item.
        v.videoLost = std::stoi(f[2]);
        v.highLight = std::stoi(f[3]);
        v.lowLight = std::stoi(f[4]);
        v.resolution = std::stoi(f[5]);
        v.contrast = std::stoi(f[6]);
        v.colourCast = std::stoi(f[7]);
        EXPECT_EQ(WorstDiagnoseState(v),
                  pModel->item(row, QDiagnoseChnList::ColVerdict)->data(Qt::UserRole).toInt());
    }
    // Names come from the organisation, words from the verdict.
    const std::map<QString, QString> shown = {{"Corridor", "Blur: Abnormal"},
                                              {"Entrance", "Video lost: Abnormal"},
                                              {"Reception", "Normal"},
                                              {"Stairs", "Device offline"}};
    for (int row = 0; row < pModel->rowCount(); ++row) {
        // Four channels with known verdicts stand for the wording: one abnormal item each for two
        // of them, a normal one and an offline device. Rows with other names are passed over.
        auto it = shown.find(pModel->item(row, QDiagnoseChnList::ColChannel)->text());
        if (it != shown.end()) {
            EXPECT_EQ(it->second, pModel->item(row, QDiagnoseChnList::ColVerdict)->text());
        }
    }
    EXPECT_EQ(QString::fromUtf8(kNvrName), pModel->item(1, QDiagnoseChnList::ColDevice)->text());
}

// After the first build a re-created tree asks nothing; a build from the
// organisation's data asks for the root's verdicts again.
TEST_F(DiagnosisOnThePlatform, TheChannelListAsksForTheRootAgainOnlyWhenTheTreeIsBuiltAgain)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    // The requests are counted instead of the rows, because a repeated answer would leave the list
    // looking the same.
    const auto asked = [&] {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == CFLCUGetVqdChnListRequest::kOperation;
        return n;
    };
    const int before = asked();
    m_module->ChannelList()->OnReCreateTreeCallback(true, nullptr);
    m_module->ChannelList()->OnReCreateTreeCallback(false, nullptr);
    // The wait ends with the first new request, and the comparison after it then demands exactly
    // one. Both callbacks were called before, so a request caused by the re-creation would make it
    // two.
    ASSERT_TRUE(live_test::WaitFor([&] { return asked() >= before + 1; }));
    EXPECT_EQ(before + 1, asked()) << "the re-creation asked nothing";
}

TEST_F(DiagnosisOnThePlatform, TheStatisticsCountTheReportAndDrawBarsOfThoseHeights)
{
    // Read before the module opens, as the expected rows and counts are worked out from the
    // records the server holds and not from what the page shows.
    const std::vector<std::string> report = Reports();
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseRetStat* pStat = m_module->ResultStat();
    m_module->Tabs()->setCurrentWidget(pStat);
    // The chart is on the page just chosen. Its bars are measured from a grabbed picture later,
    // which needs a chart that is shown and laid out.
    ASSERT_TRUE(live_test::WaitFor([&] { return pStat->Chart()->isVisible(); }));
    ASSERT_TRUE(ReportListed(report.size())) << pStat->Status()->text().toStdString();
    std::vector<int> expected(kDiagnoseKindCount, 0);
    // A finding starts with the server's code, which is not its place on the screen: code 9 is the
    // blur item at place 4, and code 2 the lost video at place 5. The same conversion is used for
    // the colours below.
    for (const std::string& finding : report)
        ++expected[static_cast<size_t>(DiagnoseItemOfCode(std::stoi(Fields(finding)[0])))];
    EXPECT_EQ(QVector<int>(expected.begin(), expected.end()), pStat->Counts());
    EXPECT_EQ(static_cast<int>(report.size()), pStat->Model()->rowCount());
    Save(m_module.get(), "diagnosis-result-statistics");

    // Each finding's item stands beside its name in the item's colour.
    const QImage table = pStat->Table()->viewport()->grab().toImage();
    // visualRect gives viewport coordinates, which is why the viewport was grabbed and not the
    // whole table. At most three rows are looked at, and fewer when the report is shorter.
    for (int row = 0; row < std::min(3, pStat->Model()->rowCount()); ++row) {
        const QRect cell = pStat->Table()->visualRect(pStat->Model()->index(row, 0));
        const int item = DiagnoseItemOfCode(pStat->Model()->item(row, 0)->data(Qt::UserRole).toInt());
        EXPECT_TRUE(HasColour(table, cell, DiagnoseKindAt(item).colour)) << row;
    }

    ExpectBarHeights(pStat->Chart(), pStat->Counts());
}

TEST_F(DiagnosisOnThePlatform, FiltersNarrowTheListsLocallyAndLeaveTheChartWhole)
{
    const std::vector<std::string> report = Reports();
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    ASSERT_TRUE(ReportListed(report.size())) << m_module->ResultStat()->Status()->text().toStdString();
    // Read only after the report is listed, so the requests of opening are all counted. The last
    // line of the test compares with it to show that the filters worked on data already fetched.
    const size_t asked = m_sim.Requests().size();
    QDiagnoseRetStat* pStat = m_module->ResultStat();
    m_module->Tabs()->setCurrentWidget(pStat);
    const QVector<int> counts = pStat->Counts();
    // How the search is asked for: the button, Return or the keypad's Enter in the keyword.
    enum Trigger { Button, Return, Enter };
    struct Case {
        const char* kind;
        const char* key;
        int rows;
        Trigger trigger;
    };
    // Code 9 is the server's code for blur, so this is the number of rows the page must keep when
    // that kind is chosen.
    const int blur = static_cast<int>(std::count_if(
        report.begin(), report.end(), [](const std::string& r) { return Fields(r)[0] == "9"; }));
    // The cases cover a kind alone, a keyword alone, both together, a keyword nothing matches and
    // no filter at all. "Dome" keeps two findings and "dome" with the blur kind one of them, so
    // upper and lower case are treated alike. The last case shows that the narrowing is undone
    // from the data still held.
    for (const Case& c :
         {Case{"Blur", "", blur, Return}, Case{"", "Dome", 2, Button}, Case{"Blur", "dome", 1, Enter},
          Case{"", "nothing", 0, Return}, Case{"", "", static_cast<int>(report.size()), Button}}) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.key);
        // An empty kind stands for entry 0, which keeps every kind. The others are found by their
        // translated text, so the test does not depend on their places in the box.
        pStat->KindBox()->setCurrentIndex(*c.kind ? pStat->KindBox()->findText(c.kind) : 0);
        pStat->KeyEdit()->setText(c.key);
        if (c.trigger == Button)
            pStat->findChild<QPushButton*>("m_btnQuery")->click();
        else
            QTest::keyClick(pStat->KeyEdit(), c.trigger == Return ? Qt::Key_Return : Qt::Key_Enter,
                            c.trigger == Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(c.rows, pStat->Model()->rowCount());
        // The chart is drawn from the whole report, so its counts may not change with the rows.
        EXPECT_EQ(counts, pStat->Counts());
    }
    QDiagnoseChnList* pList = m_module->ChannelList();
    // The show type is 0 for all channels and 1 for the abnormal ones only. Reception has a normal
    // verdict, so asking for it among the abnormal ones leaves nothing, and the last case brings
    // back all eleven.
    struct ListCase {
        int showType;
        const char* key;
        int rows;
    };
    for (const ListCase& c :
         {ListCase{0, "corr", 1}, ListCase{1, "", 6}, ListCase{1, "Reception", 0}, ListCase{0, "", 11}}) {
        SCOPED_TRACE(c.key);
        pList->ShowType()->setCurrentIndex(c.showType);
        pList->KeyEdit()->setText(c.key);
        pList->OnBtnQueryClick();
        EXPECT_EQ(c.rows, pList->Model()->rowCount());
    }
    // The comma operator runs the three steps in order and hands the status text to the
    // comparison, so the text read is the one that this very query has set.
    EXPECT_EQ("No channel matches the filter.",
              (pList->KeyEdit()->setText("nothing"), pList->OnBtnQueryClick(), pList->Status()->text()));
    EXPECT_EQ(asked, m_sim.Requests().size()) << "a filter asked the server";
}

// The wrapper's filter of the latest verdicts starts from the server's last
// answer every time: the items left out read not shown, abnormal and failed
// look at the selected items only, and a keyword drops a channel the
// organisation cannot name while no keyword keeps it.
TEST_F(DiagnosisOnThePlatform, TheWrappersChannelFilterNarrowsTheLastAnswerItemByItem)
{
    const char kStranger[] = "NO-SUCH-DEVICE$1$0$0";
    {
        // The added verdict has an abnormal loss (2) and a sharpness that was not judged (3), so
        // it would pass both the abnormal and the failed filter if only its values counted. It is
        // added before the module opens, in order to be part of the server's first answer.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().diagChannels.push_back(std::string(kStranger) + ":1767000000:2:0:0:3:0:0");
    }
    const int nHeld = static_cast<int>(Channels().size());
    // The list stops at the channel it cannot name, the last one.
    ASSERT_NO_FATAL_FAILURE(Open(nHeld - 1));
    // The wrapper between the SDK and the pages is a child object of the module, so it can be
    // found by its type and asked directly, without going through the pages' controls.
    auto* pWrapper = m_module->findChild<QVideoDiagnose*>();
    ASSERT_NE(nullptr, pWrapper);
    const LASTCOUNTRES held = pWrapper->LastVerdicts();
    // The list shows one row fewer, while the wrapper holds every verdict of the answer, the one
    // of the unknown channel included.
    ASSERT_EQ(nHeld, held.size());
    LASTCOUNTRES got;
    // The module is the context object, so the connection would last as long as the module does.
    // The lambda writes to a local variable, and the module is reset only in TearDown, after that
    // variable is gone; hence the explicit disconnect at the end.
    const QMetaObject::Connection watch =
        QObject::connect(pWrapper, &QVideoDiagnose::sgnQueryDiagnoseChnDate, m_module.get(),
                         [&](const LASTCOUNTRES& result) { got = result; });
    const auto ids = [](const LASTCOUNTRES& rows) {
        QStringList out;
        for (const ChnVerdict& v : rows)
            out << v.strCameraId;
        return out;
    };
    // A zero leaves an item out. Five of the six are zero here, so only the lost video is shown
    // and looked at, and the show type 1 keeps the channels where it is abnormal.
    DIAGNOSEFILTER lostOnly;
    lostOnly.highLight = lostOnly.lowLight = lostOnly.colourCast = lostOnly.contrast = lostOnly.resolution =
        0;
    lostOnly.showType = 1;
    QStringList lost;
    for (const ChnVerdict& v : held)
        if (v.values.videoLost == DiagAbnormal)
            lost << v.strCameraId;
    ASSERT_FALSE(lost.isEmpty());
    // All six items are left out. With no condition every verdict is still given, but with nothing
    // shown on it; the two copies below add the abnormal and the failed condition, which no
    // verdict can meet without a shown item.
    DIAGNOSEFILTER none = lostOnly;
    none.videoLost = 0;
    none.showType = 0;
    DIAGNOSEFILTER noneAbnormal = none, noneFailed = none;
    noneAbnormal.showType = 1;
    noneFailed.actionState = 2;
    DIAGNOSEFILTER named, unnamed;
    // Keywords are matched against the names the organisation has for a channel. The channel
    // without names therefore falls out with this keyword, and comes back as soon as the keyword
    // is empty.
    named.keyword = "o";
    unnamed.keyword = "no name holds this";
    const QStringList all = ids(held);
    const struct {
        const char* pszWhat;
        DIAGNOSEFILTER filter;
        QStringList expected;
        int nShownItems;
    } cases[] = {
        {"video lost only, abnormal only", lostOnly, lost, 1}, {"no item", none, all, 0},
        {"no item, abnormal only", noneAbnormal, {}, 0},       {"no item, failed only", noneFailed, {}, 0},
        {"a keyword the stranger cannot hold", named, {}, 6},  {"a keyword no name holds", unnamed, {}, 6},
        {"nothing left out", DIAGNOSEFILTER(), all, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // Filled with one blank verdict before each call, so that a filter that sends no result
        // cannot be mistaken for one that sends an empty list. The result is read straight after
        // the call, which needs the signal to arrive within it.
        got = LASTCOUNTRES{ChnVerdict()};
        EXPECT_EQ(0, pWrapper->FilterQueryDiagnoseChnDate(c.filter));
        // The names with this letter are not listed in the test, so the case is checked by its
        // properties and skips the exact comparison; its expected list in the table is not used.
        if (c.filter.keyword == "o") {
            // Every named channel with an o in a name, never the stranger.
            EXPECT_FALSE(ids(got).isEmpty());
            EXPECT_FALSE(ids(got).contains(kStranger));
            continue;
        }
        EXPECT_EQ(c.expected, ids(got));
        for (const ChnVerdict& v : got) {
            // An item left out carries a value of its own, different from every state the server
            // sends. Counting the others shows that each verdict handed out was masked: one item
            // for the first case, none where all are left out and six for an untouched filter.
            int nShown = 0;
            for (int item = 0; item < kDiagnoseKindCount; ++item)
                nShown += v.values.At(item) != kDiagNotShown;
            EXPECT_EQ(c.nShownItems, nShown) << v.strCameraId.toStdString();
        }
    }
    // The cache stays the server's answer.
    EXPECT_EQ(all, ids(pWrapper->LastVerdicts()));
    QObject::disconnect(watch);
}

TEST_F(DiagnosisOnThePlatform, AReportOfManyPagesIsFetchedWholeAndStoppedOnce)
{
    {
        // Codes 2 and 9 take turns over a thousand findings of one known channel, which gives 500
        // for each of two items and makes a lost or doubled page visible in the counts.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().diagReports.clear();
        // An exact multiple of the page size: the last page asked for is empty.
        for (int i = 0; i < 1000; ++i)
            m_sim.Groups().diagReports.push_back(std::to_string(i % 2 ? 9 : 2) + ":DEMO-NVR-01$1$0$1");
    }
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    ASSERT_TRUE(ReportListed(1000));
    EXPECT_EQ((QVector<int>{0, 0, 0, 0, 500, 500}), m_module->ResultStat()->Counts());
    // The session of the last page asked is the one fetched whole: both its pages, one stop.
    std::string strSession;
    // Opening can ask for the report more than once, each time in a session of its own. The last
    // assignment wins, so the session kept is that of the latest page request, the fetch whose
    // rows are shown.
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLCUGetDiagReportDataRequest::kOperation)
            strSession = r.fields.at("querySession");
    ASSERT_FALSE(strSession.empty());
    // Stops of other sessions are left out, as a fetch that was replaced is ended by a stop too.
    const auto stopsOfSession = [&] {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == CFLCUStopGetDiagReportRequest::kOperation &&
                 r.fields.at("querySession") == strSession;
        return n;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return stopsOfSession() > 0; }, "the stop of the fetched report"));
    std::vector<std::string> pages;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == CFLCUGetDiagReportDataRequest::kOperation &&
            r.fields.at("querySession") == strSession)
            pages.push_back(r.fields.at("page"));
    // A page is recorded as its start and its length. Two requests from 0 and from 500 cover the
    // thousand findings, and the comparison of the whole vector rules out a repeated page, a
    // changed order and a further request from 1000.
    EXPECT_EQ((std::vector<std::string>{"0+500", "500+500"}), pages);
    EXPECT_EQ(1, stopsOfSession());
}

// The SDK's diagnosis facade that refuses page requests from a start index on,
// as it does when it cannot send; everything else goes to the real one.
class RefusingDiagnose : public RWSdk::IRWSDKDiagnose {
public:
    // Borrows the real facade and never deletes it. Callbacks are registered with the real one as
    // well, so answers travel as usual and only the page requests can be stopped here.
    explicit RefusingDiagnose(RWSdk::IRWSDKDiagnose* pReal) : m_pReal(pReal) {}
    int GetFuncType() override { return m_pReal->GetFuncType(); }
    int AddCallbackInfo(RWSdk::RWSDKMsgCallBack cb, void* p) override
    {
        return m_pReal->AddCallbackInfo(cb, p);
    }
    int DelCallbackInfo(RWSdk::RWSDKMsgCallBack cb, void* p) override
    {
        return m_pReal->DelCallbackInfo(cb, p);
    }
    int QueryDiagnoseCount(const char* org) override { return m_pReal->QueryDiagnoseCount(org); }
    int GetDiagnoseDate(int s, int start, int n) override
    {
        // A refusal returns -1 and sends nothing, so no answer will ever come for that page; the
        // caller learns of it from the return value alone.
        return Refused(start) ? -1 : m_pReal->GetDiagnoseDate(s, start, n);
    }
    int StopDiagnose(int s) override { return m_pReal->StopDiagnose(s); }
    int QueryChnListDiagnoseDate(const char* org) override { return m_pReal->QueryChnListDiagnoseDate(org); }
    int QueryChnDiagnoseCount(const char* id, int64_t b, int64_t e) override
    {
        return m_pReal->QueryChnDiagnoseCount(id, b, e);
    }
    int GetChnDiagnoseDate(int s, int start, int n) override
    {
        return Refused(start) ? -1 : m_pReal->GetChnDiagnoseDate(s, start, n);
    }
    int StopChnDiagnose(int s) override { return m_pReal->StopChnDiagnose(s); }
    // -1: nothing refused.
    std::atomic<int> m_nRefuseFrom{-1};
    std::atomic<int> m_nRefused{0};

private:
    // Refuses a start at or beyond the limit and counts it. With a limit of 500 the page from 0
    // goes out and the one from 500 is refused; with 0 every page is, and with -1 none. The limit
    // is read once, so both comparisons see the same value even if the test changes it in between.
    bool Refused(int nStart)
    {
        const int from = m_nRefuseFrom.load();
        if (from < 0 || nStart < from)
            return false;
        ++m_nRefused;
        return true;
    }
    RWSdk::IRWSDKDiagnose* m_pReal;
};

// Stands in for the SDK entity and puts the refusing facade in the place of the diagnosis one,
// while the other functions are those of the real entity. It holds the facade by value and hands
// out its address, so it has to outlive the module or wrapper that was initialised with it.
class RefusingEntity : public RWSdk::IRWSDKEntity {
public:
    RefusingEntity(RWSdk::IRWSDKEntity* pReal)
        : m_pReal(pReal),
          m_diagnose(dynamic_cast<RWSdk::IRWSDKDiagnose*>(pReal->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_DIAGNOSE)))
    {
    }
    // The real entity is initialised and ended by the fixture. Passing these two calls on would
    // end it under the login component that still uses it.
    int Init() override { return 0; }
    int UnInit() override { return 0; }
    RWSdk::IRWSDKFuncBase* GetFuncMdl(int funcMdl) override
    {
        if (funcMdl != RWSdk::RWSDK_FUNC_MDL_DIAGNOSE)
            return m_pReal->GetFuncMdl(funcMdl);
        // A null pointer here is how an entity says that it lacks a function, and the flag has to
        // be set before the module asks for it.
        return m_bWithoutDiagnose ? nullptr : &m_diagnose;
    }
    int SetOptions(int a, int b, int c, int d) override { return m_pReal->SetOptions(a, b, c, d); }
    void SetFlag(bool flag) override { m_pReal->SetFlag(flag); }
    int SetDevInfoCompress(int compress) override { return m_pReal->SetDevInfoCompress(compress); }
    int NewSequence() override { return m_pReal->NewSequence(); }
    RefusingDiagnose& Diagnose() { return m_diagnose; }
    // An entity whose SDK has no diagnosis function.
    bool m_bWithoutDiagnose = false;

private:
    RWSdk::IRWSDKEntity* m_pReal;
    RefusingDiagnose m_diagnose;
};

// A page request the SDK refuses ends the fetch without a result: what came
// before it is never given out as the whole report, or history.
TEST_F(DiagnosisOnThePlatform, APageRequestRefusedMidFetchGivesNoResult)
{
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        m_sim.Groups().diagReports.clear();
        // With pages of 500 this report needs three, from 0, 500 and 1000. Refusing from the
        // second one on leaves the wrapper with 500 findings in hand that it must not give out.
        for (int i = 0; i < 1200; ++i)
            m_sim.Groups().diagReports.push_back("2:DEMO-NVR-01$1$0$1");
    }
    RefusingEntity entity(m_entity.get());
    // Declared after the entity, so it is destroyed before the facade it talks to. It is used
    // without a module, which leaves these queries as the only ones it makes.
    QVideoDiagnose wrapper;
    ASSERT_EQ(0, wrapper.Init(&entity));
    std::vector<int> reports, histories;
    QObject::connect(&wrapper, &QVideoDiagnose::sgnGetDiagnoseDate,
                     [&](const ABNORMALREPORT& r, bool bComplete) {
                         // Only results marked complete are noted, by their size. A partial or
                         // doubled result given out as the whole one would show as an extra entry
                         // in these vectors.
                         if (bComplete)
                             reports.push_back(r.size());
                     });
    QObject::connect(&wrapper, &QVideoDiagnose::sgnGetDiagnoseChnDate,
                     [&](const QString&, const LASTCOUNTRES& h, bool bComplete) {
                         if (bComplete)
                             histories.push_back(h.size());
                     });
    GXM::DepInfo root;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetRootDepInfo(root));
    const QByteArray org = QByteArray::fromStdString(root.m_strCoding);
    // The first field of the first verdict is the identifier of a channel that the demo data has a
    // history for.
    const QByteArray camera = QByteArray::fromStdString(Fields(Channels().at(0)).at(0));
    // The report's second page and the history's first are refused.
    for (int from : {QVideoDiagnose::kPageSize, 0}) {
        SCOPED_TRACE(from);
        entity.Diagnose().m_nRefuseFrom = from;
        // The counter keeps growing over both rounds, so the refusal of this round is recognised
        // by a rise above its value now.
        const int refused = entity.Diagnose().m_nRefused;
        // A limit above zero picks the report, whose second page is then refused; zero picks the
        // history, where the very first page is. Either way the query itself is accepted, because
        // only page requests are held back.
        if (from > 0)
            ASSERT_EQ(0, wrapper.QueryDiagnoseCount(org));
        else
            ASSERT_EQ(0, wrapper.QueryChnDiagnoseCount(camera, 0, time(nullptr)));
        ASSERT_TRUE(
            live_test::WaitFor([&] { return entity.Diagnose().m_nRefused > refused; }, "the refusal"));
        // Asked again once the SDK sends: the whole answer is the only one given out.
        entity.Diagnose().m_nRefuseFrom = -1;
        if (from > 0) {
            ASSERT_EQ(0, wrapper.QueryDiagnoseCount(org));
            ASSERT_TRUE(live_test::WaitFor([&] { return !reports.empty(); }, "the whole report"));
            // Exactly one entry with all 1200 findings: the refused fetch gave out nothing,
            // neither its 500 nor an empty result, and the new fetch does not start with leftovers
            // of the old one.
            EXPECT_EQ(std::vector<int>{1200}, reports);
        } else {
            ASSERT_EQ(0, wrapper.QueryChnDiagnoseCount(camera, 0, time(nullptr)));
            ASSERT_TRUE(live_test::WaitFor([&] { return !histories.empty(); }, "the whole history"));
            // The single entry covers the refused and the repeated query together. The size is
            // only required to be above zero, as the length of the demo history is not fixed here.
            EXPECT_EQ(1u, histories.size());
            EXPECT_GT(histories.at(0), 0);
        }
    }
}

// Without the SDK's diagnosis function the module and its pages open all the
// same: the trees are built, nothing is asked for and nothing claims an empty
// result; a node asked for by the shell says it cannot be asked.
TEST_F(DiagnosisOnThePlatform, WithoutTheDiagnosisFunctionThePagesOpenAndNothingIsAsked)
{
    RefusingEntity entity(m_entity.get());
    // Set before Init, because the pages look for the diagnosis function when they are initialised
    // and would begin to ask as soon as their trees are built.
    entity.m_bWithoutDiagnose = true;
    m_module.reset(new QVideoDiagnoseCtrl);
    // Both watchers are made before Init for the same reason as in Open. Waiting for both trees
    // below matters here: a build is what would cause a request, so zero requests mean something
    // only after it.
    guitest::OrganisationBuilds builds(m_module->ResultStat()->Tree()->TreeCtrl());
    guitest::OrganisationBuilds listBuilds(m_module->ChannelList()->Tree()->TreeCtrl());
    ASSERT_EQ(0, m_module->Init(m_init->OwnDeviceInfo(), &entity));
    ASSERT_TRUE(live_test::Show(*m_module, 1000, 700));
    ASSERT_TRUE(builds.WaitForFirst());
    ASSERT_TRUE(listBuilds.WaitForFirst());
    for (uint32_t op : {CFLCUGetVqdChnListRequest::kOperation, CFLCUGetDiagReportCountRequest::kOperation})
        EXPECT_EQ(0, m_sim.CountOf(op));
    // Empty lists with empty status texts: a text saying that nothing was found would claim an
    // answer that never came.
    EXPECT_EQ(0, m_module->ChannelList()->Model()->rowCount());
    EXPECT_EQ(QString(), m_module->ChannelList()->Status()->text());
    EXPECT_EQ(QString(), m_module->ResultStat()->Status()->text());
    // isVisibleTo asks whether the notice would be seen with its module on the screen, which
    // leaves out whether the module's window itself is shown.
    EXPECT_FALSE(m_module->Notice()->isVisibleTo(m_module.get()));
    GXM::DepInfo root;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetRootDepInfo(root));
    // Opening stays silent, but an explicit question from the shell gets -1 and puts the reason
    // into the notice.
    EXPECT_EQ(-1, m_module->QueryNode(QByteArray::fromStdString(root.m_strCoding)));
    EXPECT_TRUE(m_module->Notice()->isVisibleTo(m_module.get()));
    EXPECT_EQ(QVideoDiagnoseCtrl::tr("The diagnosis results cannot be asked for now."),
              m_module->Notice()->text());
    m_module.reset();  // before the entity it holds
}

// The server's "no record" is an empty result: the lists and the chart empty,
// the history too, and no failure is told.
TEST_F(DiagnosisOnThePlatform, NothingFoundEmptiesTheResultsWithoutAFailure)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    const int row = 8;
    // The history is filled first, and the two pages are filled by Open, so that the empty lists
    // at the end are the work of the new answers and not the state they began in.
    pList->ShowHistory(row);
    QDiagnoseHistoryInfo* pHistory = pList->History();
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
    const int kNoRecordStatus = 531;
    // The status is set on the requests that start each of the three queries, the verdict list,
    // the report's count and the history's count, so no page request follows them.
    for (uint32_t op : {CFLCUGetVqdChnListRequest::kOperation, CFLCUGetDiagReportCountRequest::kOperation,
                        CFLCUGetChnDiagResultCountRequest::kOperation})
        m_sim.SetStatus(op, kNoRecordStatus);
    GXM::DepInfo root;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetRootDepInfo(root));
    ASSERT_EQ(0, m_module->QueryNode(QByteArray::fromStdString(root.m_strCoding)));
    pList->ShowHistory(row);
    // The three answers come separately, so the wait is for all of them in one condition, and on
    // running out the message shows which list kept its rows.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pList->Model()->rowCount() == 0 && m_module->ResultStat()->Model()->rowCount() == 0 &&
               pHistory->Model()->rowCount() == 0;
    })) << pList->Model()->rowCount()
        << " " << m_module->ResultStat()->Model()->rowCount() << " " << pHistory->Model()->rowCount();
    EXPECT_EQ(QVector<int>(kDiagnoseKindCount, 0), m_module->ResultStat()->Counts());
    EXPECT_FALSE(m_module->Notice()->isVisibleTo(m_module.get())) << m_module->Notice()->text().toStdString();
}

// Other server errors are only logged: the lists keep what they show, nothing is
// told, and the failed report's session gets no further request.
TEST_F(DiagnosisOnThePlatform, ServerErrorsLeaveTheResultsAsTheyAreAndTellNothing)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    const int listed = pList->Model()->rowCount();
    const int found = m_module->ResultStat()->Model()->rowCount();
    // With empty lists at the start, rows that stay would prove nothing.
    ASSERT_GT(listed, 0);
    ASSERT_GT(found, 0);
    const auto count = [&](uint32_t op) {
        int n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            n += r.operation == op;
        return n;
    };
    const int pages = count(CFLCUGetDiagReportDataRequest::kOperation);
    const int stops = count(CFLCUStopGetDiagReportRequest::kOperation);
    const int kServerError = 500;
    m_sim.SetStatus(CFLCUGetVqdChnListRequest::kOperation, kServerError);
    // The count of the report is still answered, so the fetch gets its session and fails only at
    // the first page. The verdict list fails at once. The two take different ways through the
    // wrapper, and both must keep the old rows.
    m_sim.SetStatus(CFLCUGetDiagReportDataRequest::kOperation, kServerError);
    GXM::DepInfo root;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetRootDepInfo(root));
    ASSERT_EQ(0, m_module->QueryNode(QByteArray::fromStdString(root.m_strCoding)));
    ASSERT_TRUE(live_test::WaitFor([&] { return count(CFLCUGetDiagReportDataRequest::kOperation) > pages; },
                                   "the failing page"));
    // A history asked for afterwards comes back behind the failed answers.
    const int row = 3;
    // Serves as a fence: nothing visible happens on an error, so there is no sign of it to wait
    // for. Once this later answer is on the page, the failed ones have been dealt with, and the
    // checks below look at the state after them.
    pList->ShowHistory(row);
    QDiagnoseHistoryInfo* pHistory = pList->History();
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
    EXPECT_FALSE(m_module->Notice()->isVisibleTo(m_module.get())) << m_module->Notice()->text().toStdString();
    EXPECT_EQ(listed, pList->Model()->rowCount());
    EXPECT_EQ(found, m_module->ResultStat()->Model()->rowCount());
    // The session that failed is left alone. The number of stops is still the one from before the
    // failing query, and the same holds for the rows of both lists.
    EXPECT_EQ(stops, count(CFLCUStopGetDiagReportRequest::kOperation));
}

TEST_F(DiagnosisOnThePlatform, UnknownChannelsAndLongTextsAreShownWithANoticeNeverACrash)
{
    const std::string huge(4096, 'x');
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        auto& channels = m_sim.Groups().diagChannels;
        // Put at index 2, so two verdicts stand before it and ten after the stop count as not
        // shown: itself and the nine others of the eleven that were there. This is why Open waits
        // for two rows.
        channels.insert(channels.begin() + 2, huge + ":1798000000:2:0:0:0:0:0");
        // The first added finding has a known code and an unknown channel, the second an unknown
        // code and a known channel. The list stops at the first, so both are counted as not shown.
        m_sim.Groups().diagReports.push_back("9:" + huge);
        m_sim.Groups().diagReports.push_back("77:DEMO-NVR-01$1$0$1");
    }
    ASSERT_NO_FATAL_FAILURE(Open(2));
    Save(m_module.get(), "diagnosis-unknown-channel");
    EXPECT_EQ("The list stops at a channel this client does not know: 10 verdict(s) not shown.",
              m_module->ChannelList()->Status()->text());
    // The statistics list stops at the finding of a channel the organisation does not
    // know, and says so; the chart is not counted from a part of the report.
    QDiagnoseRetStat* pStat = m_module->ResultStat();
    const std::string strStopped =
        "The list stops at a channel this client does not know: 2 finding(s) not shown.";
    ASSERT_TRUE(live_test::WaitFor([&] { return pStat->Status()->text().toStdString() == strStopped; }))
        << pStat->Status()->text().toStdString();
    const int rows = pStat->Model()->rowCount();
    // All findings ahead of the two added ones are listed, and each has a device or channel name
    // in its second column, which the loop below checks.
    ASSERT_EQ(static_cast<int>(Reports().size()) - 2, rows);
    for (int r = 0; r < rows; ++r)
        EXPECT_FALSE(pStat->Model()->item(r, 1)->text().isEmpty()) << r;
    // The sum is zero because this report is the first the chart could have shown, and a report
    // that cannot be listed to its end does not reach it.
    int counted = 0;
    for (int n : pStat->Counts())
        counted += n;
    EXPECT_EQ(0, counted) << "the chart keeps what it showed before";
    // A keyword cannot be in the names of a channel the organisation does not know:
    // without its finding the narrowed list is whole.
    pStat->KindBox()->setCurrentIndex(pStat->KindBox()->findText("Blur"));
    pStat->KeyEdit()->setText("o");
    pStat->OnBtnSearchClick();
    // The keyword drops the finding whose channel has no names before the list gets to it, so the
    // reason to stop is gone and the status changes.
    ASSERT_TRUE(live_test::WaitFor([&] { return pStat->Status()->text().toStdString() != strStopped; }));
    // Without the keyword the blur findings hold it again, and the list stops there.
    pStat->KeyEdit()->clear();
    pStat->OnBtnSearchClick();
    EXPECT_TRUE(live_test::WaitFor([&] {
        return pStat->Status()->text().startsWith("The list stops at a channel this client does not know");
    })) << pStat->Status()->text().toStdString();
    // The blur kind is still chosen, so fewer rows stand before the stop than in the unfiltered
    // list.
    EXPECT_LT(pStat->Model()->rowCount(), rows);
}

TEST_F(DiagnosisOnThePlatform, AChannelsHistoryListsAndCountsAllItsVerdicts)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QDiagnoseHistoryInfo* pHistory = pList->History();
    const int row = 8;  // the dome: blurred and cast
    // The identifier is read from the list's row, so the expected history is that of the very
    // channel whose row is opened.
    const QString camera =
        pList->Model()->item(row, QDiagnoseChnList::ColChannel)->data(Qt::UserRole).toString();
    std::vector<std::vector<std::string>> held;
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        // The simulator keeps the histories of all channels in one list. Those of this camera are
        // picked in their order, which is also the order the rows are compared in.
        for (const std::string& entry : m_sim.Groups().diagHistory)
            if (Fields(entry)[0] == camera.toStdString())
                held.push_back(Fields(entry));
    }
    ASSERT_FALSE(held.empty());
    pList->ShowHistory(row);
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pHistory->Model()->rowCount() == static_cast<int>(held.size());
    })) << pHistory->Model()->rowCount()
        << " " << pHistory->Status()->text().toStdString();
    EXPECT_EQ(camera, pHistory->CameraId());
    QVector<int> counts(kDiagnoseKindCount, 0);
    // Held as loss, high, low, clarify, contrast, colour; shown in screen order.
    const int heldField[kDiagnoseKindCount] = {3, 4, 7, 6, 5, 2};
    for (size_t i = 0; i < held.size(); ++i) {
        // The time in the first column must match row by row, so the table may not sort the
        // history differently from the server.
        EXPECT_EQ(std::stoul(held[i][1]),
                  pHistory->Model()->item(static_cast<int>(i), 0)->data(Qt::UserRole).toUInt());
        const DIAGNOSEVALUE values = pHistory->Model()
                                         ->item(static_cast<int>(i), QDiagnoseHistoryInfo::ColVerdict)
                                         ->data(kVerdictRole)
                                         .value<DIAGNOSEVALUE>();
        for (int item = 0; item < kDiagnoseKindCount; ++item) {
            // The table above turns a place on the screen into a field of the record: place 0, too
            // bright, is field 3, and place 4, blur, is field 5, the sharpness. Both the states in
            // the cells and the counts for the chart go through it.
            const int state = std::stoi(held[i][static_cast<size_t>(heldField[item])]);
            EXPECT_EQ(state, values.At(item));
            counts[item] += state == DiagAbnormal;
        }
    }
    // The verdict column draws each item's state picture, as the channel list does, under the item pictures.
    EXPECT_TRUE(pHistory->Header()->ShowsPictures(QDiagnoseHistoryInfo::ColVerdict));
    {
        const QModelIndex first = pHistory->Model()->index(0, QDiagnoseHistoryInfo::ColVerdict);
        const DIAGNOSEVALUE values = first.data(kVerdictRole).value<DIAGNOSEVALUE>();
        QApplication::processEvents();
        // Events are processed before the grab so that the table has painted its rows; reading the
        // colours earlier could meet an unpainted cell.
        const QImage image = pHistory->Table()->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect cell = pHistory->Table()->visualRect(first);
        for (int item = 0; item < kDiagnoseKindCount; ++item) {
            SCOPED_TRACE(item);
            // The state pictures start 15 pixels into the cell and follow each other at 50, and 8
            // more leads to the middle of one. For item 2 this gives 15 + 100 + 8 = 123. If the
            // column's drawing changes its spacing, this point has to follow.
            const QPoint at = cell.topLeft() + QPoint(15 + 50 * item + 8, cell.height() / 2);
            EXPECT_EQ(DiagnoseStateColour(values.At(item)).rgb() & 0xFFFFFF,
                      image.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)) & 0xFFFFFF);
        }
    }
    EXPECT_EQ(counts, pHistory->Counts());
    // The dome is known to be blurred, so a chart without a blur count would mean that the wrong
    // channel or the wrong field was counted.
    EXPECT_GT(counts[4], 0);
    Save(pHistory, "diagnosis-history-verdicts");
    pHistory->Tabs()->setCurrentIndex(1);
    // The chart lies on the second tab and has to be shown before its bars can be measured.
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Chart()->isVisible(); }));
    ExpectBarHeights(pHistory->Chart(), counts);
    Save(pHistory, "diagnosis-history-chart");

    // The whole history is asked for: from the beginning up to now.
    std::string asked, until;
    // Only the history query carries a begin date, so that field is enough to recognise it. A
    // later one overwrites an earlier one, which leaves the last request for the checks.
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.fields.count("beginDate")) {
            asked = r.fields.at("cameraId") + "|" + r.fields.at("beginDate");
            until = r.fields.at("endDate");
        }
    // The platform names the channel by its device and channel number.
    EXPECT_EQ("DEMO-PTZ-01$0|0", asked);
    // The end is the moment of asking, so a minute of difference is allowed for the time the test
    // has taken since.
    EXPECT_NEAR(static_cast<double>(time(nullptr)), std::stod(until), 60);
    EXPECT_EQ(pList->Model()->item(row, QDiagnoseChnList::ColChannel)->text(),
              pHistory->ChannelLabel()->toolTip());
    EXPECT_EQ(pList->Model()->item(row, QDiagnoseChnList::ColDevice)->text(),
              pHistory->DeviceLabel()->toolTip());
}

// The history's filters narrow the channel's last history without asking the
// server: bounds, items, abnormal verdicts only and the diagnosis' success;
// the chart keeps counting the whole history.
TEST_F(DiagnosisOnThePlatform, TheHistoryNarrowsLocallyAndItsChartStaysWhole)
{
    {
        // The dome's history, with one verdict whose sharpness was not judged.
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        // Only the first record of this camera is changed, as the loop ends there. Field 5 is the
        // sharpness and 3 the state for not judged, which gives the failed filter exactly one
        // verdict to find.
        for (std::string& entry : m_sim.Groups().diagHistory)
            if (Fields(entry)[0] == "DEMO-PTZ-01$1$0$0") {
                std::vector<std::string> f = Fields(entry);
                f[5] = "3";
                // Puts the record together again: the first field, then each further one behind a
                // colon, so the number of fields stays at eight.
                entry = f[0];
                for (size_t i = 1; i < f.size(); ++i)
                    entry += ":" + f[i];
                break;
            }
    }
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QDiagnoseHistoryInfo* pHistory = pList->History();
    const int row = 8;  // the dome: blurred and cast
    std::vector<std::vector<std::string>> held;
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        for (const std::string& entry : m_sim.Groups().diagHistory)
            if (Fields(entry)[0] == "DEMO-PTZ-01$1$0$0")
                held.push_back(Fields(entry));
    }
    pList->ShowHistory(row);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pHistory->Model()->rowCount() == static_cast<int>(held.size()); }));
    // The counts of the unfiltered history and the number of requests so far are the two things
    // that no filter below may change.
    const QVector<int> counts = pHistory->Counts();
    const size_t asked = m_sim.Requests().size();
    // Held as camera, time, loss, high, low, clarify, contrast, colour.
    const auto value = [](const std::vector<std::string>& f, int nField) {
        return std::stoi(f[static_cast<size_t>(nField)]);
    };
    // The time of the verdict in the middle of the list serves as a bound that surely exists among
    // the rows, with rows on both sides as long as the history has at least three.
    const int64_t middle = std::stoll(held[held.size() / 2][1]);
    const auto text = [](int64_t t) {
        // The edits hold text in this format, and the conversion is the one that ignores daylight
        // saving time. Another conversion could move the bound by an hour for part of the year.
        return QNoDstDateTime::fromTime_t(static_cast<uint32_t>(t)).toString("yyyy-MM-dd HH:mm:ss");
    };
    enum { kColour = 2, kBlur = 4 };  // screen order
    using Keeps = std::function<bool(const std::vector<std::string>&)>;
    // Each case pairs the settings of the controls with a rule on the raw record, so the expected
    // rows are found without the code under test. Both bounds are inclusive, as the case with the
    // same begin and end keeps its verdict. Abnormal looks at fields 5 and 7 only, since this
    // channel is abnormal in blur and colour cast alone, and the one unjudged item is blur, so
    // failed without blur keeps nothing.
    struct Case {
        const char* name;
        int64_t begin, end;  // 0: no bound
        int showType, actionState;
        int uncheck;  // -1: every item shown
        Keeps keeps;
    } cases[] = {
        {"from the middle", middle, 0, 0, 0, -1, [&](const auto& f) { return std::stoll(f[1]) >= middle; }},
        {"up to the middle", 0, middle, 0, 0, -1, [&](const auto& f) { return std::stoll(f[1]) <= middle; }},
        {"the middle alone", middle, middle, 0, 0, -1,
         [&](const auto& f) { return std::stoll(f[1]) == middle; }},
        {"abnormal only", 0, 0, 1, 0, -1,
         [&](const auto& f) { return value(f, 5) == 2 || value(f, 7) == 2; }},
        {"abnormal colour without blur", 0, 0, 1, 0, kBlur, [&](const auto& f) { return value(f, 7) == 2; }},
        {"failed", 0, 0, 0, 2, -1, [&](const auto& f) { return value(f, 5) == 3; }},
        {"succeeded", 0, 0, 0, 1, -1, [&](const auto& f) { return value(f, 5) != 3; }},
        {"failed without blur", 0, 0, 0, 2, kBlur, [&](const auto&) { return false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts all controls back before each case. Without it, an item unchecked in one case would
        // be checked again by the click of the next.
        pHistory->ResetFilter();
        pHistory->BeginEdit()->setText(c.begin ? text(c.begin) : QString());
        pHistory->EndEdit()->setText(c.end ? text(c.end) : QString());
        pHistory->ShowType()->setCurrentIndex(c.showType);
        pHistory->ActionState()->setCurrentIndex(c.actionState);
        if (c.uncheck >= 0)
            pHistory->ItemCheck(c.uncheck)->click();
        // Leaving out one of the six items leaves five, and the box for all items may be checked
        // only while none is left out.
        EXPECT_EQ(c.uncheck >= 0 ? 5 : 6, pHistory->ShownKinds());
        EXPECT_EQ(c.uncheck < 0, pHistory->CheckAll()->isChecked());
        pHistory->findChild<QPushButton*>("m_btnQuery")->click();
        const int expected = static_cast<int>(std::count_if(held.begin(), held.end(), c.keeps));
        ASSERT_EQ(expected, pHistory->Model()->rowCount());
        // Each shown item has 50 pixels, so the column is 300 wide with all six and 250 with one
        // left out.
        EXPECT_EQ(50 * pHistory->ShownKinds(),
                  pHistory->Table()->columnWidth(QDiagnoseHistoryInfo::ColVerdict));
        // The second part of the condition makes the loop run only in the cases that leave an item
        // out.
        for (int r = 0; r < pHistory->Model()->rowCount() && c.uncheck >= 0; ++r)
            EXPECT_EQ(kDiagNotShown, pHistory->Model()
                                         ->item(r, QDiagnoseHistoryInfo::ColVerdict)
                                         ->data(kVerdictRole)
                                         .value<DIAGNOSEVALUE>()
                                         .At(c.uncheck));
        EXPECT_EQ(counts, pHistory->Counts()) << "the chart counts the whole history";
    }
    // Abnormal verdicts of the items but colour cast, for the picture.
    pHistory->ResetFilter();
    pHistory->ShowType()->setCurrentIndex(1);
    pHistory->ItemCheck(kColour)->click();
    pHistory->findChild<QPushButton*>("m_btnQuery")->click();
    EXPECT_GT(pHistory->Model()->rowCount(), 0);
    Save(pHistory, "diagnosis-history-filtered");
    EXPECT_EQ(asked, m_sim.Requests().size()) << "a filter asked the server";

    // A begin after the end is refused with a message; the rows stay.
    auto services = guitest::TestPageServices::Make();
    // The page's messages go to these services, which keep the text. The operator's message can so
    // be compared, and no dialog waits for an answer.
    GXM::AttachPageServices(pHistory, services);
    const int nRows = pHistory->Model()->rowCount();
    // One second is enough for a begin after the end. The texts are set directly, as the edits do
    // not accept typing.
    pHistory->BeginEdit()->setText(text(middle + 1));
    pHistory->EndEdit()->setText(text(middle));
    pHistory->OnBtnSearchClick();
    EXPECT_EQ("The begin time is later than the end time.", services->AskedTexts());
    // The rows still come from the filter used before; a refused search must not show an
    // unfiltered or an empty list.
    EXPECT_EQ(nRows, pHistory->Model()->rowCount());
}

// The bounds are picked on the calendar that a click on their edit opens.
TEST_F(DiagnosisOnThePlatform, AClickOnABoundOpensTheCalendarWhoseOkSetsItAndClearEmptiesIt)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseHistoryInfo* pHistory = m_module->ChannelList()->History();
    m_module->ChannelList()->ShowHistory(1);
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
    QCalendarCtrlEx* pCalendar = pHistory->Calendar();
    // The edits cannot be typed into, so the calendar is the operator's one way to set a bound,
    // and its clear button the way to remove it.
    EXPECT_TRUE(pHistory->BeginEdit()->isReadOnly());
    // The same calendar serves both bounds, so the second round also shows that it writes to the
    // edit that was clicked last and keeps nothing of the first.
    for (QLineEdit* pEdit : {pHistory->BeginEdit(), pHistory->EndEdit()}) {
        SCOPED_TRACE(pEdit->objectName().toStdString());
        QTest::mouseClick(pEdit, Qt::LeftButton);
        ASSERT_TRUE(live_test::WaitFor([&] { return pCalendar->isVisible(); }));
        // An empty bound opens on today.
        int y = 0, m = 0, d = 0;
        pCalendar->Calendar()->GetSelectedDate(&y, &m, &d);
        EXPECT_EQ(QDate::currentDate(), QDate(y, m, d));
        pCalendar->Calendar()->SetDate(2024, 3, 5);
        pCalendar->TimeEdit()->setTime(QTime(7, 8, 9));
        Save(pCalendar, "diagnosis-history-calendar");
        QTest::mouseClick(pCalendar->OkButton(), Qt::LeftButton);
        EXPECT_EQ("2024-03-05 07:08:09", pEdit->text());
        EXPECT_FALSE(pCalendar->isVisible());
        // Opened again, it shows the bound; clear empties it.
        QTest::mouseClick(pEdit, Qt::LeftButton);
        ASSERT_TRUE(live_test::WaitFor([&] { return pCalendar->isVisible(); }));
        // The text in the edit is read back when the calendar opens, otherwise confirming it again
        // would silently change the bound's time.
        EXPECT_EQ(QTime(7, 8, 9), pCalendar->TimeEdit()->time());
        QTest::mouseClick(pCalendar->ClearButton(), Qt::LeftButton);
        EXPECT_TRUE(pEdit->text().isEmpty());
        EXPECT_FALSE(pCalendar->isVisible());
    }
}

TEST_F(DiagnosisOnThePlatform, AVerdictMarksItsRowWithTheItemPicturesAndItsButtonOpensTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QZRTableView* pTable = pList->Table();
    const int row = 8;  // the dome: blurred and cast
    const QModelIndex verdict = pList->Model()->index(row, QDiagnoseChnList::ColVerdict);
    const DIAGNOSEVALUE values = verdict.data(kVerdictRole).value<DIAGNOSEVALUE>();
    // The column keeps two things: the worst state under Qt::UserRole, and all six states under a
    // role of its own, from which the pictures are drawn.
    EXPECT_EQ(WorstDiagnoseState(values), verdict.data(Qt::UserRole).toInt());
    EXPECT_EQ(DiagAbnormal, values.resolution);
    // The row is brought into view first, because the pixels are read from the viewport and a row
    // outside of it has none.
    pTable->scrollTo(verdict);
    QApplication::processEvents();
    const QImage image = pTable->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect cell = pTable->visualRect(verdict);
    for (int item = 0; item < kDiagnoseKindCount; ++item) {
        SCOPED_TRACE(item);
        const QPoint at = cell.topLeft() + QPoint(15 + 50 * item + 8, cell.height() / 2);
        EXPECT_EQ(DiagnoseStateColour(values.At(item)).rgb() & 0xFFFFFF,
                  image.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)) & 0xFFFFFF);
    }
    EXPECT_TRUE(pList->Header()->ShowsPictures(QDiagnoseChnList::ColVerdict));

    // The history button of the row, pressed as an operator does.
    const QRect buttons = pTable->visualRect(pList->Model()->index(row, QDiagnoseChnList::ColButtons));
    // The buttons fill a strip of 62 pixels in the middle of the cell, with their own middles at
    // 8, 31 and 54. In a cell 100 wide the strip starts at 19, so the history button is hit at 27.
    // The live and the playback test use the other two distances.
    const QPoint history = buttons.topLeft() + QPoint((buttons.width() - 62) / 2 + 8, buttons.height() / 2);
    // The click goes to the viewport, as the coordinates are those of the viewport and the table's
    // delegate gets its mouse events from there.
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, history);
    Save(m_module.get(), "diagnosis-channel-list-pictures");
    QDiagnoseHistoryInfo* pHistory = pList->History();
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pHistory->isVisible() && pHistory->Model()->rowCount() > 0; }));
    EXPECT_EQ(pList->Model()->item(row, QDiagnoseChnList::ColChannel)->data(Qt::UserRole).toString(),
              pHistory->CameraId());
}

TEST_F(DiagnosisOnThePlatform, ItemsTheOperatorLeavesOutGoFromTheVerdictsTheirPicturesAndTheFilter)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    const int rows = pList->Model()->rowCount();
    const int dome = 8;  // blurred and cast: abnormal only in resolution and colour cast
    // The states before anything is left out, kept as a value. They are compared with the masked
    // ones now and with the restored ones at the end.
    const DIAGNOSEVALUE held =
        pList->Model()->index(dome, QDiagnoseChnList::ColVerdict).data(kVerdictRole).value<DIAGNOSEVALUE>();
    auto click = [](QCheckBox* pBox) {
        // The click lands near the left edge at half the height, on the box itself, and runs
        // through the real mouse handling of the widget.
        QTest::mouseClick(pBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, pBox->height() / 2));
    };
    // Colour cast (2) and resolution (4) left out.
    click(pList->ItemCheck(2));
    EXPECT_FALSE(pList->CheckAll()->isChecked());
    click(pList->ItemCheck(4));
    pList->OnBtnQueryClick();
    // Leaving out items hides a part of each verdict and drops no channel, as long as the show
    // type is all.
    ASSERT_EQ(rows, pList->Model()->rowCount());
    const QModelIndex verdict = pList->Model()->index(dome, QDiagnoseChnList::ColVerdict);
    const DIAGNOSEVALUE shown = verdict.data(kVerdictRole).value<DIAGNOSEVALUE>();
    // 5 is the value of an item left out. The other four must be as the server sent them.
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        EXPECT_EQ(item == 2 || item == 4 ? 5 : held.At(item), shown.At(item)) << item;
    // Four items shown at 50 pixels each.
    EXPECT_EQ(200, pList->Table()->columnWidth(QDiagnoseChnList::ColVerdict));
    EXPECT_EQ(0, pList->Header()->m_show[2]);
    pList->Table()->scrollTo(verdict);
    // The four items shown, in their colours, once the table has scrolled and drawn.
    const int order[] = {0, 1, 3, 5};
    std::vector<QRgb> expected;
    for (int item : order)
        expected.push_back(DiagnoseStateColour(held.At(item)).rgb() & 0xFFFFFF);
    // Takes a new picture on each call, because the scrolled table may draw a moment later and the
    // wait below has to see the change.
    const auto cellColours = [&] {
        const QImage image = pList->Table()->viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRect cell = pList->Table()->visualRect(verdict);
        std::vector<QRgb> colours;
        for (int k = 0; k < 4; ++k) {
            const QPoint at = cell.topLeft() + QPoint(15 + 50 * k + 8, cell.height() / 2);
            colours.push_back(image.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)) & 0xFFFFFF);
        }
        return colours;
    };
    EXPECT_TRUE(live_test::WaitFor([&] { return cellColours() == expected; },
                                   "the four items' colours in the verdict cell"));
    Save(m_module.get(), "diagnosis-channel-list-four-items");
    // The comparison is repeated place by place, so that a failure names the picture with the
    // wrong colour.
    const std::vector<QRgb> colours = cellColours();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(expected[k], colours[k]) << k;
    // Abnormal only now counts the shown items: the dome is no longer abnormal.
    pList->ShowType()->setCurrentIndex(1);
    pList->OnBtnQueryClick();
    ASSERT_GT(pList->Model()->rowCount(), 0);
    bool domeListed = false;
    // The dome was abnormal in the two items left out and in no other, so it may not be listed,
    // while the check above makes sure that the list as a whole is not empty.
    for (int row = 0; row < pList->Model()->rowCount(); ++row)
        domeListed = domeListed || pList->Model()->item(row, QDiagnoseChnList::ColChannel)->text() == "Dome";
    EXPECT_FALSE(domeListed);

    // "All" brings every item back.
    pList->ShowType()->setCurrentIndex(0);
    // One click on the box for all items, while it is unchecked, checks every item again. The
    // verdicts are then restored from the data still held.
    click(pList->CheckAll());
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        EXPECT_TRUE(pList->ItemCheck(item)->isChecked()) << item;
    pList->OnBtnQueryClick();
    EXPECT_EQ(300, pList->Table()->columnWidth(QDiagnoseChnList::ColVerdict));
    const DIAGNOSEVALUE again =
        pList->Model()->index(dome, QDiagnoseChnList::ColVerdict).data(kVerdictRole).value<DIAGNOSEVALUE>();
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        EXPECT_EQ(held.At(item), again.At(item)) << item;
}

// The tree beside the list: a department clicked lists the verdicts of the
// channels below it only, with the filters set back.
TEST_F(DiagnosisOnThePlatform, ADepartmentClickedInTheTreeListsItsOwnChannels)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QDeviceTreeWndOrg* pTree = pList->Tree();
    // Walks the tree with a stack of its own and returns the item with the identifier, or null.
    // The root can still be missing while the tree is being built, so a null item is skipped,
    // which lets the wait below call this from the start.
    const auto find = [&](const std::string& strId) -> TreeItem* {
        std::vector<TreeItem*> pending{pTree->GetRootItem()};
        while (!pending.empty()) {
            TreeItem* pItem = pending.back();
            pending.pop_back();
            if (!pItem)
                continue;
            if (pItem->GetId() == strId)
                return pItem;
            for (int i = 0; i < pItem->childCount(); ++i)
                pending.push_back(pItem->child(i));
        }
        return nullptr;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return find("001002") != nullptr; }, 60000))
        << "the organisation's departments "
        << (pTree->GetRootItem() ? pTree->GetRootItem()->childCount() : -1);
    // Verdicts are asked for by department: the tree holds no device or channel.
    std::vector<TreeItem*> pending{pTree->GetRootItem()};
    while (!pending.empty()) {
        TreeItem* pItem = pending.back();
        pending.pop_back();
        EXPECT_TRUE(pItem->IsDepartment() || pItem == pTree->GetRootItem()) << pItem->GetId();
        for (int i = 0; i < pItem->childCount(); ++i)
            pending.push_back(pItem->child(i));
    }
    // Filters are set without searching, so that the click on a department has something to set
    // back.
    pList->KeyEdit()->setText(QStringLiteral("Dome"));
    pList->ActionState()->setCurrentIndex(2);
    // An empty list of channels stands for all of them. The department comes before the root,
    // because the list already shows every verdict at the start and a click on the root first
    // would be met before its answer came.
    struct Case {
        const char* code;
        QStringList channels;
    } cases[] = {
        {"001002", {"DEMO-ENC-01$1$0$0", "DEMO-IPC-02$1$0$0", "DEMO-IPC-02$1$0$1", "DEMO-PTZ-01$1$0$0"}},
        {"001", {}},  // the root: every verdict
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int nAll = static_cast<int>(Channels().size());
        const int nRows = c.channels.isEmpty() ? nAll : c.channels.size();
        pTree->OnItemClicked(find(c.code));
        ASSERT_TRUE(live_test::WaitFor([&] { return pList->Model()->rowCount() == nRows; }))
            << pList->Model()->rowCount();
        EXPECT_TRUE(pList->KeyEdit()->text().isEmpty());
        EXPECT_EQ(0, pList->ActionState()->currentIndex());
        if (c.channels.isEmpty())
            continue;
        QStringList shown;
        for (int r = 0; r < pList->Model()->rowCount(); ++r)
            shown << pList->Model()->item(r, QDiagnoseChnList::ColChannel)->data(Qt::UserRole).toString();
        // The server's order is not part of this check. Both lists are in sorted order, so only
        // the set of channels counts.
        shown.sort();
        EXPECT_EQ(c.channels, shown);
        Save(m_module.get(), "diagnosis-department-channels");
    }
}

// The tables show whole rows only, at any size of the module.
TEST_F(DiagnosisOnThePlatform, TheTablesShowWholeRowsAtAnySize)
{
    // The arguments are the room, the height of the header and that of a row; the frame takes 2
    // more. For 300 this is 24 + 2 + 13 × 20 = 286, as a fourteenth row would need 306. For 39 not
    // one row fits, which leaves 26.
    EXPECT_EQ(286, WholeRowsHeight(300, 24, 20));
    EXPECT_EQ(26, WholeRowsHeight(39, 24, 20));
    // Room for whole rows and not for the frame: one row fewer, never taller than the room.
    EXPECT_EQ(306, WholeRowsHeight(325, 24, 20));
    // 24 + 2 + 15 × 20 is exactly 326, so the fifteenth row is kept here and lost with one pixel
    // less.
    EXPECT_EQ(326, WholeRowsHeight(326, 24, 20));
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    m_module->ChannelList()->ShowHistory(1);
    QDiagnoseHistoryInfo* pHistory = m_module->ChannelList()->History();
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
    for (const QSize& size : {QSize(1000, 700), QSize(1100, 777), QSize(1024, 613)}) {
        SCOPED_TRACE(size.height());
        m_module->resize(size);
        // The history is a window of its own and does not follow the module's size, so it gets a
        // different one.
        pHistory->resize(size.width() - 150, size.height() - 150);
        // Each page is brought to the front once, since a page behind the other may not be laid
        // out again until it is shown.
        for (QWidget* pPage : {static_cast<QWidget*>(m_module->ResultStat()),
                               static_cast<QWidget*>(m_module->ChannelList())}) {
            m_module->Tabs()->setCurrentWidget(pPage);
            QApplication::processEvents();
        }
        for (QTableView* pTable : {static_cast<QTableView*>(m_module->ResultStat()->Table()),
                                   static_cast<QTableView*>(m_module->ChannelList()->Table()),
                                   static_cast<QTableView*>(pHistory->Table())}) {
            SCOPED_TRACE(pTable->objectName().toStdString());
            // Rows are 20 pixels high, or what the font needs when that is more.
            const int nRow = pTable->verticalHeader()->defaultSectionSize();
            EXPECT_GE(nRow, 20);
            // What is left after the header and the 2 pixels of the frame must be a multiple of
            // the row's height, and not zero, which would satisfy the rule without showing a row.
            const int nBelow = pTable->height() - pTable->horizontalHeader()->height() - 2;
            EXPECT_EQ(0, nBelow % nRow) << pTable->height();
            EXPECT_GT(nBelow, 0);
        }
    }
}

// Names are looked up once and kept until the organisation changes: a device
// renamed on the platform shows its new name with the next answer.
TEST_F(DiagnosisOnThePlatform, ADeviceRenamedOnThePlatformShowsItsNewNameWithTheNextAnswer)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    const auto devices = [&] {
        QStringList names;
        for (int r = 0; r < pList->Model()->rowCount(); ++r)
            names << pList->Model()->item(r, QDiagnoseChnList::ColDevice)->text();
        return names;
    };
    // The old name has to be listed first, otherwise its absence at the end would show nothing.
    ASSERT_TRUE(devices().contains(QString::fromUtf8(kNvrName)));
    // The module learns of the change through the tree, so the tree must be built before the
    // change is sent.
    ASSERT_TRUE(live_test::WaitFor([&] { return pList->Tree()->GetRootItem() != nullptr; }, 60000));
    ASSERT_GT(m_sim.PushDeviceRenamed("DEMO-NVR-01", "Renamed Recorder"), 0);
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            std::string channel, device;
            // Asks the device information directly until it has the new name. This separates the
            // platform's part from the module's: what comes later depends only on the names the
            // module has kept.
            return m_init->OwnDeviceInfo()->GetChannelAndDeviceName("DEMO-NVR-01$1$0$0", channel, device) ==
                       0 &&
                   device == "Renamed Recorder";
        },
        10000));
    // The module hears of the change through its own tree, later than the organisation
    // has it: the next answer is asked for once the names it kept are forgotten.
    auto* pWrapper = m_module->findChild<QVideoDiagnose*>();
    ASSERT_NE(nullptr, pWrapper);
    // A null result means that no names are held for the channel. Asking for the verdicts before
    // that would fill the new answer with the old name.
    ASSERT_TRUE(live_test::WaitFor([&] { return pWrapper->Names("DEMO-NVR-01$1$0$0") == nullptr; },
                                   "the module to forget the names it kept", 60000));
    GXM::DepInfo root;
    ASSERT_EQ(0, m_init->OwnDeviceInfo()->GetRootDepInfo(root));
    ASSERT_EQ(0, m_module->QueryNode(QByteArray::fromStdString(root.m_strCoding)));
    // Only a new answer brings the new name, so the rows are polled, and the old name may not be
    // left on a row of another channel of the same device.
    ASSERT_TRUE(live_test::WaitFor([&] { return devices().contains("Renamed Recorder"); }))
        << devices().join(", ").toStdString();
    EXPECT_FALSE(devices().contains(QString::fromUtf8(kNvrName)));
}

// The statistics' own tree: departments only; a department clicked counts
// and lists the findings of its devices only, with the filters set back.
TEST_F(DiagnosisOnThePlatform, ADepartmentClickedInTheStatisticsTreeCountsItsOwnReport)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseRetStat* pStat = m_module->ResultStat();
    m_module->Tabs()->setCurrentWidget(pStat);
    // The whole site's report, fetched at the start, is in before a department
    // is clicked: a late answer to it would stand for the department's.
    ASSERT_TRUE(ReportListed(Reports().size())) << pStat->Status()->text().toStdString();
    QDeviceTreeWndOrg* pTree = pStat->Tree();
    // Each page has a tree of its own, so a click in one leaves the results of the other alone.
    ASSERT_NE(pTree, m_module->ChannelList()->Tree());
    bool bDeviceShown = false;
    // Finds an item like the search in the channel list's tree, but goes on to the end of the tree
    // after a hit, since it also notes whether an item is something other than a department. The
    // note is reset on each call and so describes the last walk.
    const auto find = [&](const std::string& strId) -> TreeItem* {
        TreeItem* pFound = nullptr;
        bDeviceShown = false;
        std::vector<TreeItem*> pending{pTree->GetRootItem()};
        while (!pending.empty()) {
            TreeItem* pItem = pending.back();
            pending.pop_back();
            if (!pItem)
                continue;
            bDeviceShown = bDeviceShown || !(pItem->IsDepartment() || pItem == pTree->GetRootItem());
            if (pItem->GetId() == strId)
                pFound = pItem;
            for (int i = 0; i < pItem->childCount(); ++i)
                pending.push_back(pItem->child(i));
        }
        return pFound;
    };
    ASSERT_TRUE(live_test::WaitFor([&] { return find("001002") != nullptr; }, 60000));
    // Holds for the walk that found the department, which covered the tree as it was at that
    // moment.
    EXPECT_FALSE(bDeviceShown) << "the statistics tree shows departments only";
    const std::vector<std::string> report = Reports();
    // The department comes before the root here as well: the chart already shows the counts of the
    // whole report, so the root can be waited for only after something else was shown.
    struct Case {
        const char* code;
        std::vector<std::string> devices;  // empty: every finding
    } cases[] = {{"001002", {"DEMO-ENC-01", "DEMO-IPC-02", "DEMO-PTZ-01"}}, {"001", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QVector<int> counts(kDiagnoseKindCount, 0);
        int nRows = 0;
        for (const std::string& finding : report) {
            const std::vector<std::string> f = Fields(finding);
            // A channel's identifier begins with its device up to the first dollar sign:
            // "DEMO-IPC-02$1$0$1" belongs to "DEMO-IPC-02".
            const std::string device = f[1].substr(0, f[1].find('$'));
            if (!c.devices.empty() &&
                std::find(c.devices.begin(), c.devices.end(), device) == c.devices.end())
                continue;
            ++nRows;
            ++counts[DiagnoseItemOfCode(std::stoi(f[0]))];
        }
        // Keeps the comparison from being met by an empty report.
        ASSERT_GT(nRows, 0);
        pStat->KeyEdit()->setText(QStringLiteral("Dome"));
        pStat->KindBox()->setCurrentIndex(2);
        pTree->OnItemClicked(find(c.code));
        // The counts stand for the arrival of the right report; rows and filters are checked once
        // they match.
        ASSERT_TRUE(live_test::WaitFor([&] { return pStat->Counts() == counts; }))
            << pStat->Model()->rowCount();
        EXPECT_EQ(nRows, pStat->Model()->rowCount());
        EXPECT_TRUE(pStat->KeyEdit()->text().isEmpty());
        EXPECT_EQ(0, pStat->KindBox()->currentIndex());
        // The last count request is the one the click caused, and it must name the department by
        // its code.
        std::string asked;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUGetDiagReportCountRequest::kOperation)
                asked = r.fields.at("orgCode");
        EXPECT_EQ(c.code, asked);
        if (!c.devices.empty())
            Save(m_module.get(), "diagnosis-statistics-department");
    }
    // The connection lost empties the tree and locks the filters; back, they unlock.
    m_module->Disable();
    // Checked straight after the call, so both trees have to be emptied within it and not by a
    // later event.
    EXPECT_EQ(nullptr, pTree->GetRootItem());
    EXPECT_EQ(nullptr, m_module->ChannelList()->Tree()->GetRootItem()) << "the channel list's tree too";
    EXPECT_FALSE(pStat->KeyEdit()->isEnabled());
    m_module->Enable();
    EXPECT_TRUE(pStat->KeyEdit()->isEnabled());
}

// The result box keeps the channels whose shown items were all judged, or
// those with an item the server could not judge; leaving that item out of
// the shown ones makes its channel judged again.
TEST_F(DiagnosisOnThePlatform, TheResultBoxSplitsJudgedFromUnjudgedChannels)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    const int nAll = pList->Model()->rowCount();
    // Counts the rows with at least one item that could not be judged. An item left out has a
    // value of its own and is not counted, so the number depends on what is shown.
    const auto unjudged = [&] {
        int n = 0;
        for (int r = 0; r < pList->Model()->rowCount(); ++r) {
            const DIAGNOSEVALUE v = pList->Model()
                                        ->item(r, QDiagnoseChnList::ColVerdict)
                                        ->data(kVerdictRole)
                                        .value<DIAGNOSEVALUE>();
            bool bFailed = false;
            for (int item = 0; item < kDiagnoseKindCount; ++item)
                bFailed = bFailed || v.At(item) == DiagUnknown;
            n += bFailed;
        }
        return n;
    };
    const int nUnjudged = unjudged();
    ASSERT_EQ(1, nUnjudged) << "the demo's Level 1 camera";
    // State 2 keeps the unjudged channels, 1 the judged ones and 0 all of them. With eleven
    // channels and one unjudged this gives 1, 10 and 11 rows. Without blur, the only item that was
    // not judged, the same camera counts as judged: state 2 keeps nothing and state 1 all eleven.
    struct Case {
        int nState;
        bool bWithBlur;
        int nRows;
        int nUnjudged;
    } cases[] = {
        {2, true, 1, 1}, {1, true, nAll - 1, 0}, {0, true, nAll, 1}, {2, false, 0, 0}, {1, false, nAll, 0},
    };
    const int nBlur = 4;  // resolution, in screen order
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nState << (c.bWithBlur ? " with" : " without") << " blur");
        // The box is clicked only when it differs from what the case wants, as a click turns it
        // over.
        if (pList->ItemCheck(nBlur)->isChecked() != c.bWithBlur)
            pList->ItemCheck(nBlur)->click();
        pList->ActionState()->setCurrentIndex(c.nState);
        pList->OnBtnQueryClick();
        EXPECT_EQ(c.nRows, pList->Model()->rowCount());
        EXPECT_EQ(c.nUnjudged, unjudged());
    }
    pList->ActionState()->setCurrentIndex(2);
    // The last case left blur out, so this click brings it back and the saved picture shows the
    // unjudged channel.
    pList->ItemCheck(nBlur)->click();
    pList->OnBtnQueryClick();
    Save(m_module.get(), "diagnosis-unjudged-channels");
}

// The channel list's live window, its video the colour bars the simulator's media address serves.
class DiagnosisLiveWindow : public DiagnosisOnThePlatform {
protected:
    void SetUp() override
    {
        // The port is known only once the server runs, and the address has to be in place before
        // the client logs in and asks for streams.
        ASSERT_TRUE(m_bars.Start());
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_bars.Port()) + "/live");
        DiagnosisOnThePlatform::SetUp();
        // The stream component needs the entity, which the base class creates, so both follow its
        // SetUp.
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));
    }
    void TearDown() override
    {
        // The window goes before the components it plays through.
        m_module.reset();
        // Both components go before the base class resets the entity they were given.
        m_stream.DetachComponent();
        m_render.UnInit();
        DiagnosisOnThePlatform::TearDown();
    }
    // The row's live button, pressed as an operator does.
    void PressLive(int row)
    {
        QZRTableView* pTable = m_module->ChannelList()->Table();
        const QModelIndex index = m_module->ChannelList()->Model()->index(row, QDiagnoseChnList::ColButtons);
        pTable->scrollTo(index);
        QApplication::processEvents();
        const QRect buttons = pTable->visualRect(index);
        // The live button is the middle one of the three: its centre lies 31 pixels into the strip
        // of 62.
        const QPoint live = buttons.topLeft() + QPoint((buttons.width() - 62) / 2 + 31, buttons.height() / 2);
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, live);
    }

    gui_test::BarsServer m_bars;
    CRealStreamOperation m_stream;
    Render m_render;
};

TEST_F(DiagnosisLiveWindow, ARowsLiveButtonPlaysTheChannelBesideItsVerdicts)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QRealWnd* pLive = pList->LiveWindow();
    EXPECT_FALSE(pLive->isVisible()) << "shown only when asked for";
    EXPECT_TRUE(pLive->isWindow());
    // Without video components the window says so and plays nothing.
    PressLive(8);
    // The window opens all the same and gives its reason, so a click on the button is never left
    // without an effect.
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->isVisible(); }));
    EXPECT_EQ(QRealWnd::tr("Live video is not available"), pLive->VideoMessage());
    pLive->OnBtnClose();

    ASSERT_EQ(0, m_module->SetVideoComponents(&m_stream, &m_render));
    const int row = 8;  // the dome: blurred and cast
    const QString strId =
        pList->Model()->item(row, QDiagnoseChnList::ColChannel)->data(Qt::UserRole).toString();
    const DIAGNOSEVALUE values =
        pList->Model()->item(row, QDiagnoseChnList::ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>();
    PressLive(row);
    // Video() stays null while nothing plays, so it tells apart a window that only shows a message
    // from one with a stream.
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->isVisible() && pLive->Video() != nullptr; }));
    EXPECT_EQ(strId, pLive->ChannelId());
    EXPECT_EQ(QStringList{strId}, pLive->Video()->Channels());
    EXPECT_EQ(pList->Model()->item(row, QDiagnoseChnList::ColChannel)->text(),
              pLive->findChild<QLabel*>("labChnName")->toolTip());
    // A few frames show that pictures really arrive, and not only that the stream was opened. The
    // limit is a minute, as the connection takes part in it.
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->Video()->FrameCount(0) > 5; }, 60000))
        << "the dome plays";
    // Each item's row shows the state of its verdict in the state's colour.
    for (int item = 0; item < kDiagnoseKindCount; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(values.At(item), pLive->ShownState(item));
        EXPECT_TRUE(pLive->Row(item)->isVisible());
        // The middle of the label is read, where the mark of the state is drawn.
        const QImage dot = pLive->StateLabel(item)->grab().toImage();
        EXPECT_EQ(DiagnoseStateColour(values.At(item)).rgb() & 0xFFFFFF,
                  dot.pixel(dot.width() / 2, dot.height() / 2) & 0xFFFFFF);
    }
    Save(pLive, "diagnosis-live-window");
    const QImage shot = pLive->Video()->Cell(0)->grab().toImage();
    EXPECT_TRUE(live_test::ShowsBars(shot)) << "the colour bars fill the cell";

    // A double click puts the video on the whole screen; Escape brings it back beside the verdicts.
    QTest::mouseDClick(pLive->Video()->Cell(0), Qt::LeftButton);
    // The window keeps a state of its own beside that of the video widget, and both have to agree
    // before the video counts as being on the whole screen.
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pLive->IsVideoFullScreen() && pLive->Video()->isFullScreen(); }));
    EXPECT_TRUE(live_test::WaitFor([&] { return pLive->Video()->FrameCount(0) > 10; })) << "it plays on";
    // The shell's multicast setting reaches the live video's grid, by name as the shell calls it.
    EXPECT_EQ(0, m_module->SetVideoOption(true));
    EXPECT_TRUE(pLive->Video()->IsMultiCast());
    // Starts at -1, so that the 0 read below must come from the call. invokeMethod finds the
    // function by its name at run time, and renaming it would break this without an error from the
    // compiler.
    int nSet = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(m_module.get(), "SetMultiCast", Q_RETURN_ARG(int, nSet),
                                          Q_ARG(bool, false)));
    EXPECT_EQ(0, nSet);
    EXPECT_FALSE(pLive->Video()->IsMultiCast());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pLive->Video(), &escape);
    EXPECT_FALSE(pLive->IsVideoFullScreen());
    // The widget was taken out of the window for the whole screen, and has to return to the same
    // parent.
    EXPECT_EQ(pLive->findChild<QWidget*>("m_playWnd"), pLive->Video()->parentWidget());
    // Escape in the video beside the verdicts puts it on the whole screen; the window stays.
    QApplication::sendEvent(pLive->Video()->Cell(0), &escape);
    // The same key works in both directions, depending on where the video is. It must not reach
    // the window as a request to close.
    EXPECT_TRUE(pLive->IsVideoFullScreen());
    EXPECT_TRUE(pLive->isVisible());
    QApplication::sendEvent(pLive->Video(), &escape);
    EXPECT_FALSE(pLive->IsVideoFullScreen());
    QTest::mouseDClick(pLive->Video()->Cell(0), Qt::LeftButton);
    // The video is left on the whole screen on purpose: the loss of the connection below must
    // close it from there too.
    EXPECT_TRUE(pLive->IsVideoFullScreen());

    // The server connection going closes the video with a reason; the close button hides the window.
    m_module->Disable();
    EXPECT_EQ(nullptr, pLive->Video());
    EXPECT_EQ(QRealWnd::tr("The server connection was lost"), pLive->VideoMessage());
    m_module->Enable();

    // An item the operator leaves out has no row in the window.
    pList->ItemCheck(1)->click();
    pList->OnBtnQueryClick();
    // The list is searched again at this point, so the row is looked at only when it exists, and
    // then until its item 1 carries the value of an item left out.
    ASSERT_TRUE(live_test::WaitFor([&] {
        return pList->Model()->rowCount() > row && pList->Model()
                                                           ->item(row, QDiagnoseChnList::ColVerdict)
                                                           ->data(kVerdictRole)
                                                           .value<DIAGNOSEVALUE>()
                                                           .At(1) == 5;
    }));
    // Opened anew, the window takes the verdict as the list now shows it, with the row of the item
    // left out hidden and the others in place.
    PressLive(row);
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->Video() != nullptr; }));
    EXPECT_FALSE(pLive->Row(1)->isVisible());
    EXPECT_TRUE(pLive->Row(0)->isVisible());
    QTest::mouseClick(pLive->findChild<QPushButton*>("m_btnClose"), Qt::LeftButton);
    EXPECT_FALSE(pLive->isVisible());
    // Hiding the window is not enough, as a stream left open would go on receiving pictures.
    EXPECT_EQ(nullptr, pLive->Video());
}

// A live video closed when its device goes off line opens again when it is back.
TEST_F(DiagnosisLiveWindow, TheLiveVideoClosesWhileItsDeviceIsOffLineAndReopensWhenItIsBack)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    ASSERT_EQ(0, m_module->SetVideoComponents(&m_stream, &m_render));
    QRealWnd* pLive = m_module->ChannelList()->LiveWindow();
    // Without a device there is nothing to compare with, and the notice is refused.
    EXPECT_EQ(-1, pLive->OnDevStatusChange(nullptr, 1));
    const int row = 8;  // the dome
    const char kDome[] = "DEMO-PTZ-01";
    PressLive(row);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pLive->Video() && pLive->Video()->FrameCount(0) > 5; }, 60000));
    IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    // Reads the state the device information holds. The notices to the module below are sent by
    // the test itself, and only after this state has changed, so both say the same when the window
    // looks at them.
    const auto stateIs = [&](int nWanted) {
        int nState = 0;
        return pInfo->GetDeviceState(kDome, nState) == 0 && nState == nWanted;
    };
    // Another device's notice, or one of another kind, leaves the video playing.
    EXPECT_EQ(0, m_module->OnStatusChange("DEMO-IPC-01", 1, 2));
    // The kind 0 is not the device's connection and gets -1, even though the device is the one
    // being played.
    EXPECT_EQ(-1, pLive->OnDevStatusChange(kDome, 0));
    EXPECT_NE(nullptr, pLive->Video());

    ASSERT_GT(m_sim.PushDeviceStatus(kDome, 2), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return stateIs(2); }));
    // The simulator's message changes the device information, while this call plays the shell's
    // part and tells the module. State 2 is off line and 1 is back on line.
    EXPECT_EQ(0, m_module->OnStatusChange(kDome, 1, 2));
    EXPECT_EQ(nullptr, pLive->Video());
    EXPECT_EQ(QRealWnd::tr("Device is offline"), pLive->VideoMessage());
    Save(pLive, "diagnosis-live-device-offline");

    ASSERT_GT(m_sim.PushDeviceStatus(kDome, 1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return stateIs(1); }));
    EXPECT_EQ(0, m_module->OnStatusChange(kDome, 1, 1));
    // The window reopens the video during the call, so the pointer is checked without waiting; the
    // frames after it need time.
    ASSERT_NE(nullptr, pLive->Video());
    EXPECT_TRUE(live_test::WaitFor([&] { return pLive->Video()->FrameCount(0) > 5; }, 60000))
        << "it plays again";
    // A change of another kind leaves it playing; the device's removal closes it with the reason.
    EXPECT_EQ(0, m_module->OnDeviceChange(kDome, 0));
    EXPECT_NE(nullptr, pLive->Video());
    // The change 1 is the removal, for which the window closes the video and shows another reason
    // than for a device that is off line.
    EXPECT_EQ(0, m_module->OnDeviceChange(kDome, 1));
    EXPECT_EQ(nullptr, pLive->Video());
    EXPECT_EQ(QRealWnd::tr("Device has been removed"), pLive->VideoMessage());
    // A video the operator closed is not opened by the device's return.
    PressLive(row);
    ASSERT_TRUE(live_test::WaitFor([&] { return pLive->Video() != nullptr; }));
    // A video closed by the operator is no longer waiting for its device. Without this difference
    // a closed window would begin to play by itself.
    pLive->OnBtnClose();
    EXPECT_EQ(0, m_module->OnStatusChange(kDome, 1, 1));
    EXPECT_EQ(nullptr, pLive->Video());
}

// The history's playback window over the simulator's demo recordings, played
// by the record server the recordings' address names.
class DiagnosisPlayback : public DiagnosisOnThePlatform {
protected:
    DiagnosisPlayback() : m_records(0, true) {}
    void SetUp() override
    {
        // The port goes into the address of the recordings. The two names in braces are filled in
        // with the times of the recording asked for, so one address serves every span.
        ASSERT_TRUE(m_records.Start());
        m_sim.SetRecordUrl("rtsp://127.0.0.1:" + std::to_string(m_records.Port()) +
                           "/rec/{begintime}-{endtime}");
        m_sim.SetDemoRecords(true);
        DiagnosisOnThePlatform::SetUp();
        // These components are built on the entity, so they are prepared after the base class has
        // created it and before a module is given them.
        ASSERT_EQ(0, m_oprLog.Init(m_entity.get()));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_playback.Init(m_entity.get(), nullptr, 0));
        ASSERT_EQ(0, m_query.SetWSdkPlayBack(m_entity.get()));
    }
    void TearDown() override
    {
        m_module.reset();
        // A query still under way is cancelled before its component is detached, and the module
        // that waits for its answer has gone already.
        m_query.CanncelQueryRequest();
        m_query.DetachComponent();
        m_playback.DetachComponent();
        m_render.UnInit();
        m_oprLog.DetachComponent();
        DiagnosisOnThePlatform::TearDown();
    }
    // The module with its playback components, and the history of a channel list row.
    QDiagnoseHistoryInfo* OpenHistory(int nRow)
    {
        Open(static_cast<int>(Channels().size()));
        // A function with a result cannot use the fatal assertions, so a failure within Open is
        // looked up here and told by a null pointer, which the callers check.
        if (::testing::Test::HasFatalFailure())
            return nullptr;
        EXPECT_EQ(0, m_module->SetPlaybackComponents(&m_playback, &m_query, &m_render, &m_oprLog));
        QDiagnoseHistoryInfo* pHistory = m_module->ChannelList()->History();
        m_module->ChannelList()->ShowHistory(nRow);
        EXPECT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 0; }));
        return pHistory;
    }
    // The playback button of a verdict's row, pressed as an operator does.
    void PressPlayback(QDiagnoseHistoryInfo* pHistory, int nRow)
    {
        QZRTableView* pTable = pHistory->Table();
        const QModelIndex index = pHistory->Model()->index(nRow, QDiagnoseHistoryInfo::ColOperation);
        pTable->selectRow(nRow);
        pTable->scrollTo(index);
        QApplication::processEvents();
        // The operation cell holds one button, so its centre will do, unlike the channel list's
        // cell with three.
        QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                          pTable->visualRect(index).center());
    }
    // The record queries the platform received, as "source:begin-end".
    std::vector<std::string> Queries()
    {
        std::vector<std::string> seen;
        // Recognises a record query by its four fields and not by its operation, which lets the
        // handler installed further below take part by filling in the same fields.
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.fields.count("cameraid") && r.fields.count("source") && r.fields.count("begintime") &&
                r.fields.count("endtime"))
                seen.push_back(r.fields.at("source") + ":" + r.fields.at("begintime") + "-" +
                               r.fields.at("endtime"));
        return seen;
    }
    // Compares with the number of frames at the time of the call, so it can be used again later to
    // show that playing goes on. It waits for more than five new frames, for a minute at most.
    bool Plays(QPlaybackWnd* pWnd)
    {
        QCellVideoSurface* pSurface = pWnd->Grid()->CellSurface(0);
        const int nBefore = pSurface->FrameCount();
        return live_test::WaitFor([&] { return pSurface->FrameCount() > nBefore + 5; }, 60000);
    }

    gui_test::RecordServer m_records;
    COprLogHandle m_oprLog;
    Render m_render;
    CPlayback m_playback;
    CQueryImp m_query;
};

TEST_F(DiagnosisPlayback, AVerdictsPlaybackButtonPlaysTheRecordingAroundItBesideItsVerdicts)
{
    QDiagnoseHistoryInfo* pHistory = OpenHistory(8);  // the dome: blurred and cast
    ASSERT_NE(nullptr, pHistory);
    QPlaybackWnd* pWnd = pHistory->PlaybackWindow();
    EXPECT_FALSE(pWnd->isVisible());
    // The latest verdict, early in the last recorded hour.
    const int row = pHistory->Model()->rowCount() - 1;
    const uint32_t nTime =
        pHistory->Model()->item(row, QDiagnoseHistoryInfo::ColTime)->data(Qt::UserRole).toUInt();
    const DIAGNOSEVALUE values = pHistory->Model()
                                     ->item(row, QDiagnoseHistoryInfo::ColVerdict)
                                     ->data(kVerdictRole)
                                     .value<DIAGNOSEVALUE>();
    PressPlayback(pHistory, row);
    ASSERT_TRUE(live_test::WaitFor([&] { return pWnd->isVisible(); }));
    EXPECT_EQ(pHistory->CameraId(), pWnd->ChannelId());
    // The span runs from 60 seconds before the verdict to 90 after it, the values used when no
    // settings change them. A verdict at 1000 is played from 940 to 1090.
    EXPECT_EQ(nTime - 60, pWnd->Begin().toTime_t());
    EXPECT_EQ(nTime + 90, pWnd->End().toTime_t());
    const QString strSpan = QNoDstDateTime::fromTime_t(nTime - 60).toString("hh:mm:ss") + "~" +
                            QNoDstDateTime::fromTime_t(nTime + 90).toString("hh:mm:ss");
    EXPECT_EQ(strSpan, pWnd->findChild<QLabel*>("labTimePlay")->text());
    EXPECT_EQ(pHistory->Model()->item(row, 0)->text(), pWnd->findChild<QLabel*>("labTime")->text());
    EXPECT_FALSE(pWnd->findChild<QLabel*>("labChnName")->toolTip().isEmpty());
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        EXPECT_EQ(values.At(item), pWnd->Verdicts()->ShownState(item)) << item;
    ASSERT_TRUE(Plays(pWnd)) << pWnd->CellText(0).toStdString() << "; server saw " << m_records.Log();
    const std::string strAsked = std::to_string(nTime - 60) + "-" + std::to_string(nTime + 90);
    // One query only, to source 3. Since it found the recording, the device is not asked as well.
    EXPECT_EQ(std::vector<std::string>{"3:" + strAsked}, Queries()) << "central storage, which holds it";
    EXPECT_EQ(3, pWnd->Grid()->Record(0)->nRecordSource);
    pWnd->raise();
    Save(pWnd, "diagnosis-playback-window");

    // A double click puts the video on the whole screen, Escape brings it back, and it plays on.
    const QRect home = pWnd->Grid()->geometry();
    // The signal of the grid is sent directly for cell 0; the place within the cell has no part in
    // what follows.
    emit pWnd->Grid()->sgnSWDbClicked(0, 10, 10);
    ASSERT_TRUE(
        live_test::WaitFor([&] { return pWnd->IsVideoFullScreen() && pWnd->Grid()->isFullScreen(); }));
    EXPECT_TRUE(Plays(pWnd));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pWnd->Grid(), &escape);
    EXPECT_FALSE(pWnd->IsVideoFullScreen());
    EXPECT_EQ(pWnd, pWnd->Grid()->parentWidget());
    // The layout puts the grid back into its place with a later event, hence the wait.
    EXPECT_TRUE(live_test::WaitFor([&] { return pWnd->Grid()->geometry() == home; }));
    EXPECT_TRUE(pWnd->isVisible());

    // Stream states of other sessions leave it playing as it was; one without an error clears the cell's
    // title; an error stops it with its reason.
    const int nSession = pWnd->Grid()->Record(0)->nSessionId;
    const auto title = [&] { return pWnd->Grid()->SmartWnd()->GetWndTitle(0); };
    // The answered stream left the title empty: a text in it shows what the states do to it.
    pWnd->Grid()->ShowWndTitle(0, QStringLiteral("waiting"));
    ASSERT_FALSE(title().isEmpty());
    // The three states, in this order: an error of another session changes nothing, a success of
    // the own one clears the title, and an error of the own one stops the playback and shows its
    // text. The last stops it, so it has to come last.
    struct State {
        int nResult;
        int nSession;
        bool bPlays;
        bool bTitleKept;
        QString strText;
    } states[] = {
        {11, nSession + 1, true, true, QString()},
        {0, nSession, true, false, QString()},
        {11, nSession, false, false, QPlaybackCommonCtrl::tr("RTSP connect fails")},
    };
    for (const State& st : states) {
        SCOPED_TRACE(st.nResult);
        const QString strBefore = title();
        pWnd->StreamListener()->OnStreamRunState(st.nResult, 0, st.nSession, 0, pWnd->StreamListener());
        // Lets a state that was passed on through the event queue arrive before the cell is looked
        // at.
        QApplication::processEvents();
        EXPECT_EQ(st.bPlays, pWnd->IsPlaying(0));
        EXPECT_EQ(st.bTitleKept ? strBefore : st.strText, title());
    }

    // Closed, it plays nothing; the next verdict opens it again.
    pWnd->CloseButton()->click();
    // Closing ends the stream as well as hiding the window, and the same window is used again for
    // the next verdict.
    EXPECT_FALSE(pWnd->isVisible());
    EXPECT_FALSE(pWnd->IsPlaying(0));
    PressPlayback(pHistory, row);
    ASSERT_TRUE(live_test::WaitFor([&] { return pWnd->isVisible(); }));
    EXPECT_TRUE(Plays(pWnd)) << pWnd->CellText(0).toStdString();

    // The server connection going stops the playback with a reason.
    m_module->Disable();
    // The window stays as it is and its cell tells the reason, so the operator can see why the
    // picture stopped.
    EXPECT_FALSE(pWnd->IsPlaying(0));
    EXPECT_EQ(QPlaybackWnd::tr("The server connection was lost"), pWnd->CellText(0));
}

// The shell's components and its tree worker in one call: a missing one is
// refused; without the stream the module and its statistics start while the
// channel list, which takes all its components or none, stays as it was;
// both trees are fed by the worker.
TEST_F(DiagnosisPlayback, TheShellsComponentsAndTreeWorkerInitTheModuleInOneCall)
{
    CTreeMsgTransfer worker;
    ASSERT_EQ(0, worker.SetRWSDKEntity(m_entity.get()));
    CRealStreamOperation stream;
    ASSERT_EQ(0, stream.Init(m_entity.get()));
    IDeviceInfoComponent* pInfo = m_init->OwnDeviceInfo();
    // A verdict of a channel the organisation names, as a server answer would bring it.
    LASTCOUNTRES known(1);
    // Used further below to feed the channel list by hand: whether a row appears shows if the list
    // was initialised.
    known[0].strCameraId = QString::fromStdString(Fields(Channels().at(0)).at(0));
    {
        QVideoDiagnoseCtrl refused;
        // First the worker is missing, then the playback component. Both are refused with -1, and
        // the same module may be asked a second time after a refusal.
        EXPECT_EQ(-1, refused.Init(pInfo, m_entity.get(), &m_playback, &m_query, &m_render, &stream,
                                   &m_oprLog, nullptr));
        EXPECT_EQ(-1, refused.Init(pInfo, m_entity.get(), nullptr, &m_query, &m_render, &stream, &m_oprLog,
                                   &worker));
    }
    m_module.reset(new QVideoDiagnoseCtrl);
    ASSERT_EQ(0, m_module->Init(pInfo, m_entity.get(), &m_playback, &m_query, &m_render, &stream, &m_oprLog,
                                &worker));
    ASSERT_TRUE(live_test::Show(*m_module, 1000, 700));
    // The shell's worker had the organisation long before; here it is asked for it now.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, pGeneral);
    // The module itself asks for no organisation here, as the worker feeds its trees. The answer
    // to this request reaches them through the worker, and their first build then asks for the
    // verdicts and the report.
    pGeneral->GetGroup("001", 0, -1);
    ASSERT_TRUE(live_test::WaitFor(
        [&] {
            return m_module->ChannelList()->Model()->rowCount() == static_cast<int>(Channels().size()) &&
                   m_module->ResultStat()->Model()->rowCount() == static_cast<int>(Reports().size());
        },
        10000));
    EXPECT_NE(nullptr, m_module->ResultStat()->Tree()->GetRootItem());
    // The playback components reached the history's playback window.
    QDiagnoseHistoryInfo* pHistory = m_module->ChannelList()->History();
    m_module->ChannelList()->ShowHistory(8);
    // Another source for the same check as in the other playback tests: the components went in
    // through Init and not through SetPlaybackComponents.
    ASSERT_TRUE(live_test::WaitFor([&] { return pHistory->Model()->rowCount() > 1; }));
    // The latest verdict falls in the recorded minutes.
    PressPlayback(pHistory, pHistory->Model()->rowCount() - 1);
    EXPECT_TRUE(Plays(pHistory->PlaybackWindow()));
    m_module->ChannelList()->OnQueryDiagnoseChnDate(known);
    // The answer replaces the list, so a single verdict leaves a single row. This is the
    // counterpart to the module without a stream below, where the same answer leaves none.
    EXPECT_EQ(1, m_module->ChannelList()->Model()->rowCount());
    {
        QVideoDiagnoseCtrl streamless;
        EXPECT_EQ(0, streamless.Init(pInfo, m_entity.get(), &m_playback, &m_query, &m_render, nullptr,
                                     &m_oprLog, &worker));
        streamless.ChannelList()->OnQueryDiagnoseChnDate(known);
        EXPECT_EQ(0, streamless.ChannelList()->Model()->rowCount());
    }
    // The stream and the worker are local to this test, so the module that uses them is destroyed
    // here and not left to TearDown.
    m_module.reset();
    stream.DetachComponent();
    worker.UnInit();
}

TEST_F(DiagnosisPlayback, AChannelRowsPlaybackButtonPlaysTheRecordingAroundItsLatestVerdict)
{
    ASSERT_NO_FATAL_FAILURE(Open(static_cast<int>(Channels().size())));
    ASSERT_EQ(0, m_module->SetPlaybackComponents(&m_playback, &m_query, &m_render, &m_oprLog));
    QDiagnoseChnList* pList = m_module->ChannelList();
    QPlaybackWnd* pWnd = pList->PlaybackWindow();
    const int row = 6;  // the gate: dark and flat
    const uint32_t nTime = pList->Model()->item(row, QDiagnoseChnList::ColTime)->data(Qt::UserRole).toUInt();
    QZRTableView* pTable = pList->Table();
    const QModelIndex index = pList->Model()->index(row, QDiagnoseChnList::ColButtons);
    pTable->selectRow(row);
    pTable->scrollTo(index);
    QApplication::processEvents();
    const QRect buttons = pTable->visualRect(index);
    // The playback button is the last of the three, its centre 54 pixels into the strip.
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier,
                      buttons.topLeft() + QPoint((buttons.width() - 62) / 2 + 54, buttons.height() / 2));
    ASSERT_TRUE(live_test::WaitFor([&] { return pWnd->isVisible(); }));
    EXPECT_EQ(pList->Model()->item(row, QDiagnoseChnList::ColChannel)->data(Qt::UserRole).toString(),
              pWnd->ChannelId());
    // The time of the row's verdict gets the same 60 and 90 seconds around it as a verdict played
    // from the history.
    EXPECT_EQ(nTime - 60, pWnd->Begin().toTime_t());
    EXPECT_EQ(nTime + 90, pWnd->End().toTime_t());
    ASSERT_TRUE(Plays(pWnd)) << pWnd->CellText(0).toStdString();
    EXPECT_NE(pList->History()->PlaybackWindow(), pWnd) << "the list plays in a window of its own";
    Save(pWnd, "diagnosis-channel-playback");
}

TEST_F(DiagnosisPlayback, CentralStorageWithoutRecordsIsFollowedByOneDeviceQueryAndABusyQueryIsSaid)
{
    QDiagnoseHistoryInfo* pHistory = OpenHistory(8);
    ASSERT_NE(nullptr, pHistory);
    QPlaybackWnd* pWnd = pHistory->PlaybackWindow();
    const int row = pHistory->Model()->rowCount() - 1;
    const uint32_t nTime =
        pHistory->Model()->item(row, QDiagnoseHistoryInfo::ColTime)->data(Qt::UserRole).toUInt();
    const std::string strAsked = std::to_string(nTime - 60) + "-" + std::to_string(nTime + 90);

    // Neither storage holds a recording: central first, the device once, and the reason shown.
    m_sim.SetDemoRecords(false);
    pHistory->PlayVerdict(row);
    ASSERT_TRUE(live_test::WaitFor([&] { return pWnd->CellText(0) == QPlaybackCommonCtrl::tr("No Record"); }))
        << pWnd->CellText(0).toStdString();
    // Source 3 is the central storage and 2 the device. Each is asked once for the same span, and
    // the device only after the central storage had nothing.
    EXPECT_EQ((std::vector<std::string>{"3:" + strAsked, "2:" + strAsked}), Queries());
    EXPECT_FALSE(pWnd->IsPlaying(0));
    Save(pWnd, "diagnosis-playback-no-record");

    // Another query of the component still pending: the window says so at once and sends nothing.
    m_sim.SetDemoRecords(true);
    // A query made beside the window, for the same channel but for the hour before the verdict.
    // The component takes one query at a time, so it stays busy until this one is answered.
    QueryRecordParam other;
    other.strChannelId = pHistory->CameraId().toStdString();
    other.nSourceType = 3;
    other.nBegin = nTime - 3600;
    other.nEnd = nTime;
    GXM::QPopupQuerySubscriber elsewhere;
    std::atomic<int> answered{0};
    // The direct connection counts the answer on the thread that brings it, without waiting for
    // this thread's event loop; therefore the counter is atomic.
    QObject::connect(
        &elsewhere, &GXM::QPopupQuerySubscriber::SgnQueryInfoNotify, &elsewhere, [&] { ++answered; },
        Qt::DirectConnection);
    other.pSubscriber = &elsewhere;
    // The platform keeps the other query unanswered until the checks below are done.
    struct Held {
        std::mutex mutex;
        std::condition_variable cond;
        bool bReleased = false;
    };
    // Replaces the simulator's answer to record queries for as long as it lives, and keeps each
    // one waiting until it is destroyed. As an object it also releases them when an assertion
    // leaves the test early, where a waiting handler would otherwise hold up the simulator's end.
    struct Hold {
        platformsim::PlatformSim& sim;
        std::shared_ptr<Held> pHeld = std::make_shared<Held>();
        explicit Hold(platformsim::PlatformSim& s) : sim(s)
        {
            // The handler takes a share of the state by value. It may still be waking up when this
            // object is gone, and the mutex and the condition have to exist until it has returned.
            std::shared_ptr<Held> p = pHeld;
            sim.SetHandler(CFLCUQueryRecordRequest::kOperation,
                           [p](platformsim::Connection&, CFLMessage* request, platformsim::Received& seen) {
                               if (auto* ask = dynamic_cast<CFLCUQueryRecordRequest*>(request)) {
                                   // With this handler in place the fields of the request are
                                   // noted here, which lets Queries() see the held query like the
                                   // others.
                                   seen.fields["cameraid"] = ask->m_szCameraId;
                                   seen.fields["source"] = std::to_string(ask->m_nSource);
                                   seen.fields["begintime"] = std::to_string(ask->m_nBeginTime);
                                   seen.fields["endtime"] = std::to_string(ask->m_nEndTime);
                               }
                               std::unique_lock<std::mutex> lock(p->mutex);
                               // The condition is checked under the lock before and after each
                               // wait, so a release that came first is not missed and a wake-up
                               // without a reason does not count.
                               p->cond.wait(lock, [&] { return p->bReleased; });
                               return CFLMessage::CreateResponseFor(
                                   request, platformsim::PlatformSim::STATUS_BAD_REQUEST, "Bad Request");
                           });
        }
        ~Hold()
        {
            // The handler is taken out before the waiting ones are released, so a query that
            // arrives from now on is answered in the usual way.
            sim.SetHandler(CFLCUQueryRecordRequest::kOperation, nullptr);
            std::lock_guard<std::mutex> lock(pHeld->mutex);
            pHeld->bReleased = true;
            pHeld->cond.notify_all();
        }
    };
    auto pHold = std::make_unique<Hold>(m_sim);
    const size_t nBefore = Queries().size();
    // A result of 0 says that the component has accepted the query, which from here on is the one
    // pending.
    ASSERT_EQ(0, m_query.QueryRecord(&other, 1));
    pHistory->PlayVerdict(row);
    EXPECT_EQ(QPlaybackCommonCtrl::tr("Query busy"), pWnd->CellText(0));
    EXPECT_FALSE(pWnd->IsPlaying(0));

    // The answer of an earlier request, for another span or channel, is not played under this one's names.
    for (const std::string& strChannel :
         {pHistory->CameraId().toStdString(), std::string("DEMO-IPC-01$1$0$0")}) {
        auto pStale = std::make_shared<QueryRecFileSet_t>();
        pStale->nSourceType = 3;
        // Each stale answer differs from the window's request in one thing only. For the same
        // channel it has the other query's span, and for another channel it has the right span, so
        // the window must compare both.
        pStale->nBegin = strChannel == other.strChannelId ? other.nBegin : nTime - 60;
        pStale->nEnd = strChannel == other.strChannelId ? other.nEnd : nTime + 90;
        QueryRecFileChannel entry;
        entry.strChannelId = strChannel;
        entry.nResult = 0;
        // One recording over the whole span and a result of 0: the answer is a good one in itself,
        // and is rejected only because it belongs to another request.
        entry.records.resize(1);
        entry.records[0].nBeginTime = pStale->nBegin;
        entry.records[0].nEndTime = pStale->nEnd;
        pStale->channels.push_back(entry);
        pWnd->OnQueryInfoNotify(pStale);
        EXPECT_FALSE(pWnd->IsPlaying(0)) << strChannel;
        EXPECT_EQ(QPlaybackCommonCtrl::tr("Query busy"), pWnd->CellText(0));
    }
    // Ends the held query with its error answer, which frees the component for what follows.
    pHold.reset();
    // The other query alone went out: the refused window asked nothing.
    EXPECT_TRUE(live_test::WaitFor([&] { return Queries().size() == nBefore + 1; }));

    // A component missing, or a channel unknown to the right check: nothing is asked.
    struct Case {
        const char* pszWhat;
        std::function<int()> play;
    } cases[] = {
        {"no components",
         [&] {
             QPlaybackWnd bare;
             // Without the log component the initialisation gives -1, and a later attempt to play
             // gives the reason in the cell and -1 again.
             EXPECT_EQ(-1, bare.Init(m_init->OwnDeviceInfo(), &m_playback, &m_query, &m_render, nullptr));
             const int n = bare.StartPlayback("DEMO-PTZ-01$1$0$0", QNoDstDateTime::fromTime_t(nTime),
                                              QNoDstDateTime::fromTime_t(nTime + 60), DIAGNOSEVALUE());
             EXPECT_EQ(QPlaybackWnd::tr("Playback is not available"), bare.CellText(0));
             return n;
         }},
        {"unknown channel",
         [&] {
             return pWnd->StartPlayback("DEMO-NONE$1$0$0", QNoDstDateTime::fromTime_t(nTime),
                                        QNoDstDateTime::fromTime_t(nTime + 60), DIAGNOSEVALUE());
         }},
    };
    // The other query has to be finished first. While it is pending the window would report a busy
    // query, and the cases below would not reach their own reasons.
    ASSERT_TRUE(live_test::WaitFor([&] { return answered.load() == 1; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const size_t nAsked = Queries().size();
        EXPECT_EQ(-1, c.play());
        // A query sent through the event queue would go out here, before the number is compared.
        QApplication::processEvents();
        EXPECT_EQ(nAsked, Queries().size());
    }
    EXPECT_EQ(QPlaybackWnd::tr("No right to playback"), pWnd->CellText(0));
}

TEST(DiagnosisPlaybackTexts, EachCodeHasItsReasonAndAnUnknownOneNamesThePlatformError)
{
    struct Case {
        int nCode;
        bool bQuery;
        const char* pszText;
    } cases[] = {
        {-7308, true, "Query busy"},
        {-7303, true, "No Record"},
        {-7001, true, "Query with invalid parameter"},
        {7, false, "No right to playback"},
        {316, false, "SS service unavaliable"},
        {1000527, false, "SS service reconnect"},
    };
    // The two functions have separate tables, one for errors of the record query and one for
    // errors of the playback, and the flag picks the one to ask.
    for (const Case& c : cases)
        EXPECT_EQ(c.pszText, (c.bQuery ? QPlaybackWnd::QueryErrorText(c.nCode)
                                       : QPlaybackWnd::PlaybackErrorText(c.nCode))
                                 .toStdString())
            << c.nCode;
    // Codes without a text of their own get a general beginning followed by the reason. Only the
    // beginning is compared, as the rest depends on the error's description.
    EXPECT_TRUE(QPlaybackWnd::QueryErrorText(-7304).startsWith("Query Error Reason:"));
    EXPECT_TRUE(QPlaybackWnd::PlaybackErrorText(17).startsWith("Playback Error Reason:"));
}

TEST(DiagnosisPlaybackOffsets, TheSettingsSetTheSpanAndAValueOutOfRangeKeepsItsDefault)
{
    // Forward is the time after the verdict and Backward the time before it. Zero and 3600 are
    // both accepted, while -5 and 99999 fall back to 90 and 60, as does a file without the group.
    // Each value is judged by itself against its own default.
    struct Case {
        const char* pszGroup;
        int nForward;
        int nBackward;
    } cases[] = {
        {"[VideoDiagnose]\nForward=30\nBackward=10\n", 30, 10},
        {"[VideoDiagnose]\nForward=0\nBackward=3600\n", 0, 3600},
        {"[VideoDiagnose]\nForward=-5\nBackward=99999\n", 90, 60},
        {"[Other]\nForward=30\n", 90, 60},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszGroup);
        const QString strFile = dir.filePath("Localcfg.ini");
        QFile file(strFile);
        // The same file is written anew for each case, and truncating it keeps a longer text of
        // the case before from showing through.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.pszGroup);
        // Closing writes the buffered text to the disk, which has to happen before the settings
        // are read from it.
        file.close();
        // A new object for each case starts with the defaults, so a value that is refused cannot
        // be taken for one left over from the case before.
        QDiagnoseHistoryInfo history;
        history.LoadOffsets(strFile);
        EXPECT_EQ(c.nForward, history.m_nForward);
        EXPECT_EQ(c.nBackward, history.m_nBackward);
    }
}

}  // namespace
