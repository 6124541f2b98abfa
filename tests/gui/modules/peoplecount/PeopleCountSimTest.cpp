// The people-counting page logged in to the simulator, whose device server
// holds the demo counters' statistics: searches go out channel after channel
// through the SDK, and the charts, the table and the exports show the counts
// the server holds.
#include <gtest/gtest.h>

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>

#include "cfl/client/CFLCUQueryPersonCount.h"
#include "cfl/client/CFLCUStartQueryPersonCount.h"
#include "cfl/client/CFLCUStopQueryPersonCount.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QCalendarTimeRange.h"
#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/Plot.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"
#include "gui/modules/peoplecount/ZRQwtPlotCanvas.h"
#include "gui/support/DmsLoginTest.h"
#include "gui/support/LiveTestSupport.h"
#include "gui/support/TestPageServices.h"
#include "platformsim/SimPeopleCount.h"
#include "support/KvaTestPaths.h"

using namespace GXM;

namespace {

// The two ids differ only in their last number, 0 and 1. These are the channel numbers that Held()
// takes, so {0} there means the door and {1} the shop.
const char kDoor[] = "DEMO-PC-01$1$0$0";
const char kShop[] = "DEMO-PC-01$1$0$1";

std::string ReadAll(const std::string& path)
{
    // Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an
    // empty string and no error, so a caller for whom that matters checks the result.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Held() fills this from the simulator's data and Shown() from the page's model, so a test can
// compare the two field by field. The number of periods is kept beside the sums because a split or
// lost row can leave the sums looking right.
struct Totals {
    uint64_t in = 0;
    uint64_t out = 0;
    size_t periods = 0;
};

// Logs in to the simulator and opens a page for every test. A test runs Search() and then compares
// Shown() with Held(), or looks at what the server received through Bodies() and m_dms. Nothing
// carries over between tests, since the page and its services are made anew each time.
class PeopleCountOnThePlatform : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        QAppPaths::SetProgramDir(QString(KVA_SOURCE_DIR) + "/gui/common/data");
        // An ASSERT inside a helper only leaves that helper. The wrapper makes SetUp() stop as
        // well, so no page is built on a simulator or login that failed.
        ASSERT_NO_FATAL_FAILURE(StartSims(
            ReadAll(std::string(KVA_SOURCE_DIR) + "/platformsim/demo/org.xml").c_str(), {"DEMO-PC-01"}));
        platformsim::InstallPeopleCounting(m_dms);
        ASSERT_NO_FATAL_FAILURE(LogIn(kDoor));
        m_page.reset(new QIvsPcStatCtrl);
        // The services go in before Init(), so questions, notices and file dialogs are recorded by
        // the test object from the start and no real dialog holds up the run.
        AttachPageServices(m_page.get(), m_services);
        ASSERT_EQ(0, m_page->Init(m_pDevice, m_entity.get(), nullptr));
        ASSERT_EQ(0, m_page->InitDeviceTree());
        ASSERT_TRUE(live_test::Show(*m_page, 1100, 720));
        // The tree fills while events are processed, after InitDeviceTree() has returned. Search()
        // ticks channels by id and fails on an id that is not there yet, so set-up waits for the
        // second channel to appear.
        ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Tree()->FindItemById(kShop) != nullptr; }));
    }
    void TearDown() override
    {
        // The page was given raw pointers to the device and entity in Init(), so it has to be gone
        // before the base class tears the login down.
        m_page.reset();
        DmsLoginTest::TearDown();
    }
    template <class T>
    T* Child(const char* pszName)
    {
        // EXPECT is used because the function returns a value, and the fatal ASSERT macros compile
        // only in functions returning void.
        T* pChild = m_page->findChild<T*>(pszName);
        EXPECT_NE(nullptr, pChild) << pszName;
        return pChild;
    }
    // Ticks the channels, sets the unit and range and searches until the controls come back.
    void Search(std::initializer_list<const char*> channels, const char* pszUnit, const QDateTime& begin,
                const QDateTime& end)
    {
        Child<QRadioButton>(pszUnit)->click();
        m_page->Range()->SetBeginTime(QNoDstDateTime(begin));
        m_page->Range()->SetEndTime(QNoDstDateTime(end));
        // Ticks are only added here. A channel ticked before this call is not unticked by it, so a
        // test that searches twice has to keep that in mind.
        for (const char* pszChannel : channels)
            ASSERT_TRUE(m_page->Tree()->SetItemCheckById(pszChannel, true)) << pszChannel;
        // The count is taken before the click, so that the stops of an earlier search in the same
        // test do not satisfy the wait below.
        const int stops = m_dms.CountOf(CFLCUStopQueryPersonCountRequest::kOperation);
        QPushButton* pSearch = Child<QPushButton>("btnSearch");
        pSearch->click();
        // The button must be disabled as soon as click() returns. A search refused for its input
        // leaves it enabled and fails here, so tests of refused input click the button themselves
        // instead of calling Search().
        ASSERT_FALSE(pSearch->isEnabled()) << "the controls wait for the search";
        // All three conditions are needed. The page can be ready again before the server has
        // recorded the last stop request, and the tests count requests right afterwards. One stop
        // per channel is expected.
        ASSERT_TRUE(live_test::WaitFor([&] {
            return pSearch->isEnabled() && !m_page->IsSearching() &&
                   m_dms.CountOf(CFLCUStopQueryPersonCountRequest::kOperation) >=
                       stops + static_cast<int>(channels.size());
        }));
    }
    // What the device server holds for these channels: each channel's number is its place on the device.
    static Totals Held(std::initializer_list<int> channels, const QDateTime& begin, const QDateTime& end,
                       uint32_t granularity, std::set<uint32_t>* pPeriods = nullptr)
    {
        // Periods are collected in a set by start time, so an hour counted by both channels is one
        // period, just as the model makes one row of it. The sums still take in both channels.
        Totals totals;
        std::set<uint32_t> periods;
        for (int channel : channels)
            for (const platformsim::PeopleCountRow& row : platformsim::DemoPeopleCounts(
                     "DEMO-PC-01", static_cast<uint32_t>(channel), QNoDstDateTime(begin).toTime_t(),
                     QNoDstDateTime(end).toTime_t(), granularity)) {
                // The cast fixes how a count is widened to 64 bits: as an unsigned 32 bit number.
                // Shown() does the same, so both sides treat a count above 2147483647 alike.
                totals.in += static_cast<uint32_t>(row.in);
                totals.out += static_cast<uint32_t>(row.out);
                periods.insert(row.start);
            }
        totals.periods = periods.size();
        if (pPeriods)
            *pPeriods = periods;
        return totals;
    }
    Totals Shown()
    {
        // GetAllRecords() returns the rows of all pages, so the totals do not depend on the page
        // on show.
        QIvsPcPerCntTlbviewModel::Records records;
        m_page->Model()->GetAllRecords(records);
        Totals totals;
        for (const auto& r : records) {
            totals.in += static_cast<uint32_t>(r.nEnteredSubTotal);
            totals.out += static_cast<uint32_t>(r.nExitedSubtotal);
        }
        totals.periods = records.size();
        return totals;
    }
    void Save(QWidget* pWidget, const char* pszName)
    {
        QDir().mkpath(KVA_ARTEFACT_DIR);
        EXPECT_TRUE(pWidget->grab().save(QString(KVA_ARTEFACT_DIR) + "/" + pszName + ".png"));
    }
    std::vector<std::string> Bodies(uint32_t operation)
    {
        // Bodies come back in the order the requests were recorded, which lets a test take the
        // first and second page of a query by index.
        std::vector<std::string> bodies;
        for (const auto& seen : m_dms.Requests())
            if (seen.operation == operation)
                bodies.push_back(seen.body);
        return bodies;
    }

    // The questions asked since the last ClearMessages().
    QStringList Messages() const
    {
        // The services keep every question, so m_nSeen marks where the new ones begin.
        // ClearMessages() moves that mark to the end and deletes nothing.
        QStringList texts;
        for (int n = m_nSeen; n < m_services->Questions().size(); ++n)
            texts << m_services->Questions()[n].strText;
        return texts;
    }
    void ClearMessages() { m_nSeen = m_services->Questions().size(); }

    // Declared before m_page, so by the reverse order of destruction the services outlive the page
    // that uses them, even when TearDown() has not reset it.
    std::shared_ptr<guitest::TestPageServices> m_services = guitest::TestPageServices::Make();
    int m_nSeen = 0;
    std::unique_ptr<QIvsPcStatCtrl> m_page;
};

// Counting colours as the charts draw them, give or take the antialiasing and JPEG's rounding.
int PixelsNear(const QImage& image, const QColor& colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The addition binds tighter than the comparison, so the summed channel differences
            // are held against the tolerance and the result adds 0 or 1. With a tolerance of 30, a
            // pixel off by 10 in each channel counts, while one off by 11 in each adds up to 33
            // and does not.
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                     std::abs(c.blue() - colour.blue()) <=
                 tolerance;
        }
    return n;
}

// A paint device that keeps the texts painted on it, to read what a picture says.
class TextRecorder : public QPaintDevice {
public:
    // The engine gets a pointer to a recorder that is still being built, and m_texts is
    // constructed after it. That works because the engine's constructor only stores the pointer
    // and first uses it when text is drawn.
    explicit TextRecorder(const QSize& size) : m_size(size), m_engine(this) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QString All() const { return m_texts.join(QLatin1Char('|')); }
    // Matches one complete painted text. To look for a part of a text, search in All(), which
    // joins the pieces with a bar.
    bool Has(const QString& text) const { return m_texts.contains(text); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        // Sizes in millimetres are worked out at 85 dots per inch, and the default branch answers
        // the resolution queries with the same 85. Fonts sized in points are then laid out as on a
        // picture of that resolution. The two must stay in step: a width of 1004 pixels gives 300
        // mm.
        switch (metric) {
            case PdmWidth:
                return m_size.width();
            case PdmHeight:
                return m_size.height();
            case PdmWidthMM:
                return qRound(m_size.width() * 25.4 / 85);
            case PdmHeightMM:
                return qRound(m_size.height() * 25.4 / 85);
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 85;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming all features tells QPainter that nothing needs emulating, so text reaches
        // drawTextItem() as text and not as shapes, which this engine drops.
        explicit Engine(TextRecorder* pOwner) : QPaintEngine(QPaintEngine::AllFeatures), m_pOwner(pOwner) {}
        // Returning false would leave the painter inactive, and no text would ever arrive.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override
        {
            // Each text item becomes its own entry, in the order of painting. The other drawing
            // calls are empty because only the words matter.
            m_pOwner->m_texts << item.text();
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        TextRecorder* m_pOwner;
    };
    QSize m_size;
    // paintEngine() is const but has to hand out a non-const pointer, hence mutable.
    mutable Engine m_engine;
    QStringList m_texts;
};

// Pixels darker than the grid and the charts' colours: text.
int DarkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be below 70. The in colour passes for red but not for green
            // and blue, so the coloured bars and lines do not count as text.
            n += c.red() < 70 && c.green() < 70 && c.blue() < 70;
        }
    return n;
}

}  // namespace

TEST_F(PeopleCountOnThePlatform, AWeekByDayDrawsTheTotalsTheServerHoldsAndExportsThem)
{
    // 14 December 2026 is a Monday. Six days later at 23:59:59 closes the Sunday, which gives
    // exactly seven whole days.
    const QDate monday(2026, 12, 14);
    const QDateTime begin(monday, QTime(0, 0, 0));
    const QDateTime end(monday.addDays(6), QTime(23, 59, 59));
    ASSERT_NO_FATAL_FAILURE(Search({kDoor}, "rdioDay", begin, end));
    // Channel 0 is the door. The last argument is the granularity of a day, the same 2 that the
    // request must carry below.
    const Totals held = Held({0}, begin, end, 2);
    const Totals shown = Shown();
    EXPECT_EQ(7u, held.periods);
    EXPECT_EQ(held.periods, shown.periods);
    EXPECT_EQ(held.in, shown.in);
    EXPECT_EQ(held.out, shown.out);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();
    // The request went out for the week, by day, to the counter's first channel.
    const std::vector<std::string> starts = Bodies(CFLCUStartQueryPersonCountRequest::kOperation);
    ASSERT_EQ(1u, starts.size());
    EXPECT_NE(std::string::npos, starts[0].find("granularity=2")) << starts[0];
    EXPECT_NE(std::string::npos,
              starts[0].find("startTime=" + std::to_string(QNoDstDateTime(begin).toTime_t())));
    EXPECT_EQ(QString("Front Door 正门"), m_page->findChild<QLabel*>("lbPerSonNumberStat")->text());

    // The curve view: both colours drawn over the week's seven rows.
    Plot* pCurves = m_page->Curves();
    EXPECT_EQ(7u, pCurves->InCurve()->dataSize());
    EXPECT_EQ(7.0, pCurves->axisScaleDiv(QwtPlot::xBottom).upperBound());
    Save(m_page.get(), "peoplecount-curves");
    const QImage curves = pCurves->canvas()->grab().toImage();
    // The limit of 50 pixels only shows that a curve of this colour was drawn. Its shape is not
    // checked here, while the bars are measured one by one further down.
    EXPECT_GT(PixelsNear(curves, BarChart::InColour(), 30), 50);
    EXPECT_GT(PixelsNear(curves, BarChart::OutColour(), 30), 50);

    // The bar view: a bar of each colour per day, as high as the count on the chart's scale.
    Child<QRadioButton>("rdioHistogram")->click();
    BarChart* pBars = m_page->Bars();
    ASSERT_TRUE(live_test::WaitFor([&] { return pBars->isVisible(); }));
    // Draws the chart at once, so that the picture grabbed below and the canvas maps belong to the
    // same state.
    pBars->replot();
    Save(m_page.get(), "peoplecount-bars");
    const QImage bars = pBars->canvas()->grab().toImage();
    const QwtScaleMap xMap = pBars->canvasMap(QwtPlot::xBottom);
    const QwtScaleMap yMap = pBars->canvasMap(QwtPlot::yLeft);
    // The grabbed image is in device pixels, whereas the canvas maps give logical ones. The ratio
    // is 1 on an ordinary screen and 2 on one with doubled pixels, and positions and heights have
    // to be multiplied by it.
    const double ratio = bars.height() / static_cast<double>(pBars->canvas()->height());
    QIvsPcPerCntTlbviewModel* pModel = m_page->Model();
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        const double count = pModel->data(pModel->index(row, 3)).toDouble();
        // Chart rows count from 1 and model rows from 0, hence row + 1. Six pixels left of the
        // row's centre is inside the in bar.
        const int x = qRound((xMap.transform(row + 1) - 6) * ratio);
        int painted = 0;
        // Walks down a single pixel column and counts the pixels in the bar's colour, which gives
        // the painted height of the bar.
        for (int y = 0; y < bars.height(); ++y)
            painted += PixelsNear(bars.copy(x, y, 1, 1), BarChart::InColour(), 40);
        // Screen y grows downwards, so the zero line has the larger coordinate and the difference
        // is the height the bar should have. Four pixels are allowed for its edges and for
        // rounding.
        EXPECT_NEAR((yMap.transform(0) - yMap.transform(count)) * ratio, painted, 4.0);
    }
    // Hovering the first bar names its row, direction and count.
    int sample = 0;
    qint64 value = 0;
    QString name;
    auto* pCanvas = static_cast<ZRQwtPlotCanvas4Bar*>(pBars->canvas());
    ASSERT_TRUE(
        pCanvas->findBarAt(qRound(xMap.transform(1) - 6), qRound(yMap.transform(1)), sample, value, name));
    EXPECT_EQ(1, sample);
    EXPECT_EQ(pModel->data(pModel->index(0, 3)).toLongLong(), value);
    EXPECT_EQ(QString("Person In"), name);
    // The sample axes of both views read the days, Monday to Sunday, not row numbers.
    for (QwtPlot* pChart : {static_cast<QwtPlot*>(pBars), static_cast<QwtPlot*>(m_page->Curves())}) {
        // Labels are asked for by row number, starting at 1, and have to give the date of that
        // row. Seven short labels fit side by side, so they are not rotated.
        const QwtScaleDraw* pDays = pChart->axisScaleDraw(QwtPlot::xBottom);
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(monday.addDays(row).toString("MM-dd"), pDays->label(row + 1).text()) << row;
        EXPECT_EQ(0.0, pDays->labelRotation());
    }

    // The table: seven rows, the days without their time.
    Child<QRadioButton>("rdioDetail")->click();
    // The two export buttons take turns: the table offers the spreadsheet and the charts offer the
    // picture.
    EXPECT_TRUE(Child<QPushButton>("btnExportExcel")->isVisible());
    EXPECT_FALSE(Child<QPushButton>("btnExportPic")->isVisible());
    EXPECT_EQ(7, pModel->rowCount());
    EXPECT_EQ(monday.toString("yyyy-MM-dd"), pModel->data(pModel->index(0, 1)).toString());
    Save(m_page.get(), "peoplecount-table");

    // The spreadsheet holds a row per day whose counts add up to the server's.
    QTemporaryDir dir;
    const QString xls = dir.filePath("week.xls");
    // The path answers one file dialog and is then used up. The end of this test relies on that:
    // an export with no path chosen counts as a cancelled dialog.
    m_services->ChoosePath(xls);
    Child<QPushButton>("btnExportExcel")->click();
    ASSERT_EQ(1, m_services->FileRequests().size());
    EXPECT_EQ(FileKind::Document, m_services->FileRequests()[0].kind)
        << "the spreadsheet goes to the documents";
    EXPECT_TRUE(m_services->FileRequests()[0].strSuggested.endsWith("excel.xls"));
    // The export is an HTML table under an .xls name, so it can be read as text and taken apart
    // with regular expressions.
    const std::string text = ReadAll(xls.toStdString());
    ASSERT_FALSE(text.empty());
    EXPECT_NE(std::string::npos, text.find("colspan=5")) << "both counts";
    EXPECT_NE(std::string::npos, text.find("IVS-PC-DEVICEIP:127.0.0.2 Channel:1(")) << text.substr(0, 2000);
    const std::regex row("<tr[^>]*>\\s*(?:<td[^>]*>\\s*([^<]*)</td>\\s*){5}</tr>");
    // A repeated group in a regular expression keeps only its last match, so the row pattern can
    // find a row of five cells but not give their contents. This second pattern collects them one
    // at a time.
    const std::regex cell("<td[^>]*>\\s*([^<]*)</td>");
    uint64_t in = 0;
    uint64_t out = 0;
    int rows = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), row), stop; it != stop; ++it) {
        std::vector<std::string> cells;
        // The iterator over the cells points into this string, so the string needs a name and must
        // live as long as the loop. A temporary from it->str() would be gone after the first step.
        const std::string whole = it->str();
        for (std::sregex_iterator c(whole.begin(), whole.end(), cell), e; c != e; ++c)
            cells.push_back((*c)[1].str());
        // The heading row also has five cells and is known by its first one. It has to be skipped,
        // since std::stoull would throw on its words.
        if (cells.size() != 5 || cells[0] == "Sequence")
            continue;
        ++rows;
        in += std::stoull(cells[3]);
        out += std::stoull(cells[4]);
    }
    EXPECT_EQ(7, rows);
    EXPECT_EQ(held.in, in);
    EXPECT_EQ(held.out, out);

    // The picture of the bar chart holds its blue bars.
    Child<QRadioButton>("rdioHistogram")->click();
    const QString jpg = dir.filePath("week.jpg");
    m_services->ChoosePath(jpg);
    Child<QPushButton>("btnExportPic")->click();
    ASSERT_EQ(2, m_services->FileRequests().size());
    EXPECT_EQ(FileKind::Picture, m_services->FileRequests()[1].kind) << "the chart goes to the pictures";
    EXPECT_EQ(QString("JPG File (*.jpg)"), m_services->FileRequests()[1].strFilter);
    QImage picture(jpg);
    ASSERT_FALSE(picture.isNull());
    // The picture is 300 by 200 mm at 85 dots per inch: 300 / 25.4 * 85 rounds to 1004 pixels and
    // 200 / 25.4 * 85 to 669.
    EXPECT_EQ(QSize(qRound(300 / 25.4 * 85), qRound(200 / 25.4 * 85)), picture.size());
    EXPECT_GT(PixelsNear(picture, BarChart::InColour(), 40), 200);
    // A cancelled dialog writes nothing.
    QFile::remove(jpg);
    // No path was chosen for this dialog and the earlier picture was removed first, so a file
    // found now could only have been written by this export.
    Child<QPushButton>("btnExportPic")->click();
    EXPECT_FALSE(QFile::exists(jpg));
}

TEST_F(PeopleCountOnThePlatform, TheChartPictureNamesItsDevicesPeriodUnitAndDirections)
{
    const QDate monday(2026, 12, 14);
    const QDateTime begin(monday, QTime(0, 0, 0));
    const QDateTime end(monday.addDays(6), QTime(23, 59, 59));
    EXPECT_TRUE(m_page->PicturePeriod().isEmpty()) << "nothing searched, no period";
    ASSERT_NO_FATAL_FAILURE(Search({kDoor}, "rdioDay", begin, end));
    // The same size as the exported file, so the texts are laid out on the recorder as they are in
    // the picture.
    const QSize size(qRound(300 / 25.4 * 85), qRound(200 / 25.4 * 85));

    // What the picture of the curves says: devices, period, unit, both directions, the days.
    {
        TextRecorder texts(size);
        // The painter is declared after the recorder and so is destroyed before it, as a painter
        // must not outlive its device.
        QPainter painter(&texts);
        ASSERT_TRUE(m_page->PaintChartPicture(painter, QRectF(QPointF(0, 0), QSizeF(size))));
        painter.end();
        const std::string all = texts.All().toStdString();
        EXPECT_NE(std::string::npos, all.find("IVS-PC-DEVICEIP:127.0.0.2 Channel:1(")) << all;
        EXPECT_TRUE(texts.Has("Period: 2026-12-14 00:00:00 to 2026-12-20 23:59:59    People/Day")) << all;
        EXPECT_TRUE(texts.Has("Person In")) << all;
        EXPECT_TRUE(texts.Has("Person Out")) << all;
        for (int day = 0; day < 7; ++day)
            EXPECT_TRUE(texts.Has(monday.addDays(day).toString("MM-dd"))) << day << " " << all;
    }
    // The file: the title band above the chart holds text, the legend band below it both colours.
    QTemporaryDir dir;
    const QString jpg = dir.filePath("curves.jpg");
    m_services->ChoosePath(jpg);
    Child<QPushButton>("btnExportPic")->click();
    QImage picture(jpg);
    // The bands below are cut out by percentage of this size, so a picture of another size would
    // make those checks meaningless. That is why this one is fatal.
    ASSERT_EQ(size, picture.size());
    QDir().mkpath(KVA_ARTEFACT_DIR);
    picture.save(QString(KVA_ARTEFACT_DIR) + "/peoplecount-picture.png");
    // Only the x position and width of this rectangle are used. They select the middle half of the
    // picture, and each band sets its own height: the top 46 rows for the title and 66 rows from
    // row 602 on for the legend.
    const QRect middle(size.width() / 4, 0, size.width() / 2, 0);
    const QImage title = picture.copy(middle.x(), 0, middle.width(), size.height() * 7 / 100);
    const QImage legend =
        picture.copy(middle.x(), size.height() * 90 / 100, middle.width(), size.height() * 10 / 100);
    EXPECT_GT(DarkPixels(title), 100);
    EXPECT_GT(PixelsNear(legend, BarChart::InColour(), 40), 40);
    EXPECT_GT(PixelsNear(legend, BarChart::OutColour(), 40), 40);

    // Only the ticked direction is in the legend of the bars.
    Child<QCheckBox>("ckboxOut")->setChecked(false);
    // Switching to the bars after unticking shows that the legend follows the check boxes in this
    // view too.
    Child<QRadioButton>("rdioHistogram")->click();
    TextRecorder texts(size);
    QPainter painter(&texts);
    ASSERT_TRUE(m_page->PaintChartPicture(painter, QRectF(QPointF(0, 0), QSizeF(size))));
    painter.end();
    EXPECT_TRUE(texts.Has("Person In")) << texts.All().toStdString();
    EXPECT_FALSE(texts.Has("Person Out")) << texts.All().toStdString();
    // The table has no picture.
    Child<QRadioButton>("rdioDetail")->click();
    TextRecorder none(size);
    QPainter nonePainter(&none);
    EXPECT_FALSE(m_page->PaintChartPicture(nonePainter, QRectF(QPointF(0, 0), QSizeF(size))));
}

TEST_F(PeopleCountOnThePlatform, HoursOfTwoChannelsArePagedAndSummedWithMissingHoursLeftOut)
{
    // Six whole days by the hour make 6 * 24 = 144 periods. That is more than one query page of
    // 100, and the last table page is not full.
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 6), QTime(23, 59, 59));
    ASSERT_NO_FATAL_FAILURE(Search({kDoor, kShop}, "rdioHour", begin, end));
    std::set<uint32_t> shopHours;
    const Totals shop = Held({1}, begin, end, 1, &shopHours);
    // This guards the test data. If the shop had a count for every hour, the test would pass
    // without ever meeting a missing one.
    ASSERT_LT(shop.periods, 144u) << "the shop's counter misses some hours";
    const Totals held = Held({0, 1}, begin, end, 1);
    const Totals shown = Shown();
    // The door alone supplies all 144 hours, so the hours the shop lacks still have a row, holding
    // just the door's counts.
    EXPECT_EQ(144u, shown.periods);
    EXPECT_EQ(held.in, shown.in);
    EXPECT_EQ(held.out, shown.out);
    // Each channel in pages of 100: 0 and 100 asked, the short second page ends it.
    const std::vector<std::string> pages = Bodies(CFLCUQueryPersonCountRequest::kOperation);
    // Two channels with two pages each. The door's 144 rows come as 100 and 44, and since 44 is
    // less than a full page, no third page is asked for.
    ASSERT_EQ(4u, pages.size());
    EXPECT_NE(std::string::npos, pages[0].find("beginNum=0"));
    EXPECT_NE(std::string::npos, pages[1].find("beginNum=100"));
    EXPECT_EQ(2u, Bodies(CFLCUStartQueryPersonCountRequest::kOperation).size());
    // 144 rows in pages of 20.
    QIvsPcPerCntTlbviewModel* pModel = m_page->Model();
    // 144 / 20 is 7.2, so there are 8 pages. Seven full ones hold 140 rows, which leaves 4 on the
    // last, numbered from 141.
    EXPECT_EQ(8, pModel->PageCount());
    EXPECT_EQ(QString("8"), m_page->findChild<QLabel*>("lbTotalPage")->text());
    Child<QRadioButton>("rdioDetail")->click();
    Child<QPushButton>("btnLastPage")->click();
    EXPECT_EQ(4, pModel->rowCount());
    EXPECT_EQ(141, pModel->data(pModel->index(0, 0)).toInt());
    EXPECT_EQ(19, pModel->data(pModel->index(0, 1)).toString().size()) << "hours show their time";
    // The go-to box: a number goes there, anything else is refused with a message.
    QLineEdit* pGo = Child<QLineEdit>("editCurPage");
    // The leading 3 must not be taken as a page number. The model stays on page 8, and the box
    // goes back to showing the page that is really on display.
    pGo->setText("3a");
    Child<QPushButton>("btnGoPage")->click();
    EXPECT_EQ(8, pModel->CurrentPage());
    EXPECT_EQ(QString("8"), pGo->text());
    ASSERT_EQ(1, Messages().size());
    pGo->setText("2");
    Child<QPushButton>("btnGoPage")->click();
    EXPECT_EQ(2, pModel->CurrentPage());
    Save(m_page.get(), "peoplecount-hours-page2");
    // The bar chart of page 2 pads 20 empty samples before rows 21 to 40.
    EXPECT_EQ(41u, m_page->Bars()->BarItem()->dataSize());
    // Hours of several days carry their day above the hour.
    const QDateTime first =
        QDateTime::fromString(pModel->data(pModel->index(0, 1)).toString(), "yyyy-MM-dd hh:mm:ss");
    // The label is asked for by its overall row number, 21, while the model's row index starts
    // again at 0 on each page. Both mean the first row of page 2.
    EXPECT_EQ(first.toString("MM-dd\nhh:mm"),
              m_page->Bars()->axisScaleDraw(QwtPlot::xBottom)->label(21).text());
    // Twenty of them lean so as not to run into each other; a week's seven days stand upright.
    EXPECT_NE(0.0, m_page->Bars()->axisScaleDraw(QwtPlot::xBottom)->labelRotation());
    Child<QRadioButton>("rdioHistogram")->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return m_page->Bars()->isVisible(); }));
    Save(m_page.get(), "peoplecount-hours-bars");
    // The axis starts at the page's first row, so the padding samples below it take up no room in
    // the picture.
    EXPECT_EQ(21.0, m_page->Bars()->axisScaleDiv(QwtPlot::xBottom).lowerBound());
}

TEST_F(PeopleCountOnThePlatform, BadInputIsRefusedBeforeAnythingIsSent)
{
    const QDateTime day(QDate(2026, 12, 1), QTime(0, 0, 0));
    // The cases run one after another on the same page, so ticks and ranges stay for the next one.
    // The case without a channel has to come first, and the last one relies on the door ticked
    // before it. set() prepares the page, and the loop then clicks the search button.
    struct Case {
        const char* what;
        std::function<void()> set;
        const char* message;
    };
    const Case cases[] = {
        {"no channel", [] {}, "Please select one channel at least!"},
        {"minutes over midnight",
         [&] {
             Child<QRadioButton>("rdioMinute")->click();
             m_page->Range()->SetBeginTime(QNoDstDateTime(day));
             // The end is the last second of a minute, so the range fits the unit, and the length
             // of more than a day is the only thing wrong with it.
             m_page->Range()->SetEndTime(QNoDstDateTime(day.addDays(1).addSecs(59)));
             m_page->Tree()->SetItemCheckById(kDoor, true);
         },
         "Please make sure your search time between 1 days!"},
        {"begin after end",
         [&] {
             Child<QRadioButton>("rdioDay")->click();
             // Begin and end are both at midnight and the unit is a day, so the order of the two
             // is what gets refused.
             m_page->Range()->SetBeginTime(QNoDstDateTime(day.addDays(2)));
             m_page->Range()->SetEndTime(QNoDstDateTime(day));
             m_page->Tree()->SetItemCheckById(kDoor, true);
         },
         "Begin time must less than end time!"},
        {"year 2038",
         [&] {
             Child<QRadioButton>("rdioDay")->click();
             m_page->Range()->SetBeginTime(QNoDstDateTime(day));
             // 2 January 2038 still fits a signed 32 bit time, which runs out on the 19th of that
             // month. The refusal therefore goes by the year.
             m_page->Range()->SetEndTime(QNoDstDateTime(QDateTime(QDate(2038, 1, 2), QTime(0, 0, 0))));
             m_page->Tree()->SetItemCheckById(kDoor, true);
         },
         "Year should be between 1970 and 2037!"},
        {"hour not whole",
         [&] {
             Child<QRadioButton>("rdioHour")->click();
             // The range runs from 00:01:30 to 00:59:59. Only the begin is off the hour, so
             // alignment must move it to 00:00:00 and leave the end as it is.
             m_page->Range()->SetBeginTime(QNoDstDateTime(day.addSecs(90)));
             m_page->Range()->SetEndTime(QNoDstDateTime(day.addSecs(3599)));
         },
         "Entered time can't catch with time unit!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMessages();
        c.set();
        Child<QPushButton>("btnSearch")->click();
        // The message is waited for, so it may also be raised after click() has returned.
        ASSERT_TRUE(live_test::WaitFor([&] { return !Messages().isEmpty(); }, 60000));
        EXPECT_EQ(QString(c.message), Messages().first());
        EXPECT_TRUE(Child<QPushButton>("btnSearch")->isEnabled());
    }
    EXPECT_EQ(0, m_dms.CountOf(CFLCUStartQueryPersonCountRequest::kOperation));
    // The range that did not fit the hours was aligned to them.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Only minutes and seconds are checked, as they are what aligning to an hour changes. The
    // begin must read 0 and 0, the end 59 and 59.
    m_page->Range()->GetBeginTime(&y, &mo, &d, &h, &mi, &s);
    EXPECT_EQ(0, mi);
    EXPECT_EQ(0, s);
    m_page->Range()->GetEndTime(&y, &mo, &d, &h, &mi, &s);
    EXPECT_EQ(59, mi);
    EXPECT_EQ(59, s);
}

TEST_F(PeopleCountOnThePlatform, APageNeverAnsweredEndsItsChannelAndTheNextOneFollows)
{
    // Only the page query goes unanswered. Starting and stopping still work, so the page has to
    // give up on the query by itself and then close it.
    m_dms.SetNoAnswer(CFLCUQueryPersonCountRequest::kOperation, true);
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 2), QTime(23, 59, 59));
    // Search() waits for one stop per channel, so it returns only after both unanswered queries
    // have been given up. If the first channel blocked the second, the wait would fail here.
    ASSERT_NO_FATAL_FAILURE(Search({kDoor, kShop}, "rdioDay", begin, end));
    // Both channels were started and stopped, none was skipped.
    EXPECT_EQ(2, m_dms.CountOf(CFLCUStartQueryPersonCountRequest::kOperation));
    EXPECT_EQ(2, m_dms.CountOf(CFLCUStopQueryPersonCountRequest::kOperation));
    EXPECT_TRUE(m_page->Model()->IsEmpty());
}

TEST_F(PeopleCountOnThePlatform, AFailedPageNamesItsChannelInTheNotice)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QString(kva_test_paths::TranslationsDir()) + "/peoplecount_en.qm"));
    QCoreApplication::installTranslator(&english);
    // The start request still succeeds, so the failure comes from reading a page of results and
    // not from opening the query.
    m_dms.SetStatus(CFLCUQueryPersonCountRequest::kOperation, 500);
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 1), QTime(23, 59, 59));
    // Search() is deliberately not wrapped in ASSERT_NO_FATAL_FAILURE, which would leave the test
    // with the translator still installed. The translator is removed first and HasFatalFailure()
    // is asked afterwards.
    Search({kDoor}, "rdioDay", begin, end);
    QCoreApplication::removeTranslator(&english);
    ASSERT_FALSE(HasFatalFailure());
    ChannelInfo channel;
    // The name is read from the device and not written out here, so the expected notice follows
    // the demo data.
    ASSERT_EQ(0, m_pDevice->GetChannelBaseInfo(kDoor, channel));
    const QString expected =
        QString("The query of channel [%1] failed.").arg(QString::fromStdString(channel.m_strName));
    EXPECT_TRUE(m_services->Notices().contains(expected)) << m_services->Notices().join("|").toStdString();
    EXPECT_TRUE(m_page->Model()->IsEmpty());
}

TEST_F(PeopleCountOnThePlatform, OfflineCountersAndAZeroFactorAreToldAndNotQueried)
{
    // With no notices yet the index is -1, and value() then returns an empty string where
    // operator[] would be out of range.
    const auto lastNotice = [&] { return m_services->Notices().value(m_services->Notices().size() - 1); };
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 1), QTime(23, 59, 59));
    // Unit, range and tick are set by hand here because Search() expects the button to be disabled
    // after the click, and a refused search leaves it enabled.
    Child<QRadioButton>("rdioDay")->click();
    m_page->Range()->SetBeginTime(QNoDstDateTime(begin));
    m_page->Range()->SetEndTime(QNoDstDateTime(end));

    // A factor of 0 is refused with a notice.
    Child<QCheckBox>("chkboxDataCompensate")->setChecked(true);
    EXPECT_TRUE(Child<QLineEdit>("lnEdCompensat")->isEnabled());
    Child<QLineEdit>("lnEdCompensat")->setText("0");
    ASSERT_TRUE(m_page->Tree()->SetItemCheckById(kDoor, true));
    Child<QPushButton>("btnSearch")->click();
    EXPECT_EQ(QString("Data compensate should be larger than 0!"), lastNotice());
    EXPECT_EQ(0, m_dms.CountOf(CFLCUStartQueryPersonCountRequest::kOperation));

    // 0.5 doubles the counts the server holds.
    Child<QLineEdit>("lnEdCompensat")->setText("0.5");
    ASSERT_NO_FATAL_FAILURE(Search({kDoor}, "rdioDay", begin, end));
    const Totals held = Held({0}, begin, end, 2);
    QIvsPcPerCntTlbviewModel* pModel = m_page->Model();
    ASSERT_EQ(1, pModel->rowCount());
    // Counts are divided by the factor, so 0.5 doubles them. The range is a single day, which is
    // why one row holds the whole total.
    EXPECT_EQ(held.in * 2, pModel->data(pModel->index(0, 3)).toULongLong());

    // The counter goes off line: its channel is named and not asked for.
    m_sim.PushDeviceStatus("DEMO-PC-01", 2);
    // The status travels from the simulator to the client, so the test waits until the device no
    // longer reports state 1. Searching earlier could still find the counter on line.
    ASSERT_TRUE(live_test::WaitFor([&] {
        int state = 0;
        return m_pDevice->GetDeviceState("DEMO-PC-01", state) == 0 && state != 1;
    }));
    // The search with factor 0.5 has already sent a start request, so the count is compared with
    // its value now and not with 0.
    const int starts = m_dms.CountOf(CFLCUStartQueryPersonCountRequest::kOperation);
    ASSERT_TRUE(m_page->Tree()->SetItemCheckById(kShop, true));
    Child<QPushButton>("btnSearch")->click();
    ASSERT_TRUE(live_test::WaitFor([&] { return lastNotice().contains("offline"); }, 60000))
        << m_services->Notices().join("|").toStdString();
    EXPECT_EQ(QString("Channel [Shop Entrance] offline!"), lastNotice());
    EXPECT_EQ(starts, m_dms.CountOf(CFLCUStartQueryPersonCountRequest::kOperation));
    EXPECT_TRUE(Child<QPushButton>("btnSearch")->isEnabled());
    // Check state 0 is unticked. The tick was set just before the click, so the page itself must
    // have taken it away.
    EXPECT_EQ(0, m_page->Tree()->FindItemById(kShop)->GetCheckState()) << "its tick was cleared";
}

TEST_F(PeopleCountOnThePlatform, ReturnInThePageBoxGoesThereAndNowhereElse)
{
    const QDateTime begin(QDate(2026, 12, 1), QTime(0, 0, 0));
    const QDateTime end(QDate(2026, 12, 2), QTime(23, 59, 59));
    ASSERT_NO_FATAL_FAILURE(Search({kDoor}, "rdioHour", begin, end));
    QIvsPcPerCntTlbviewModel* pModel = m_page->Model();
    // Two days by the hour are 48 rows, which makes pages of 20, 20 and 8. The test needs a page 3
    // to move to and come back from.
    ASSERT_EQ(3, pModel->PageCount());
    QLineEdit* pGo = Child<QLineEdit>("editCurPage");
    m_page->activateWindow();
    // A widget has the keyboard focus only while its window is the active one, so the window is
    // activated before setFocus() and the result is waited for.
    QApplication::setActiveWindow(m_page.get());
    pGo->setFocus();
    ASSERT_TRUE(live_test::WaitFor([&] { return pGo->hasFocus(); }, 60000));
    pGo->setText("3");
    QTest::keyClick(pGo, Qt::Key_Return);
    EXPECT_EQ(3, pModel->CurrentPage());
    // Return elsewhere does nothing; an empty box goes to page 1.
    pGo->setText("");
    QLineEdit* pFactor = Child<QLineEdit>("lnEdCompensat");
    // This box is disabled until its check box is ticked, and a disabled widget cannot take the
    // focus, so the test enables it directly.
    pFactor->setEnabled(true);
    pFactor->setFocus();
    // The page box is empty at this moment. If Return were handled for the whole page, the empty
    // box would send the model to page 1, so staying on page 3 shows that only the focused page
    // box reacts.
    QTest::keyClick(pFactor, Qt::Key_Return);
    EXPECT_EQ(3, pModel->CurrentPage());
    pGo->setFocus();
    // Key_Enter is the key on the number pad and Key_Return the main one. Both have to work in the
    // page box.
    QTest::keyClick(pGo, Qt::Key_Enter);
    EXPECT_EQ(1, pModel->CurrentPage());
}
