// The exports of the people-counting page: the records as a spreadsheet,
// the shown chart as a picture.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStackedWidget>

#include <map>
#include <set>

#include <qwt_plot_renderer.h>
#include <qwt_text.h>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommonCtrl/CExcelExporter.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/Plot.h"
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"

namespace GXM {

namespace {

// Longest text, counted in QString characters, that a title or header cell receives; longer text
// loses its end.
constexpr int kMaxTitleChars = 1023;
const char kTitleCell[] =
    "  <td colspan=%1 class=xl30  style='border-bottom:.5pt solid black;border-top:none;' >\n";

}  // namespace

// Resolves each queried channel to its device and groups by address, so the order in the title
// comes from sorting and not from the order of querying. Both the spreadsheet's title row and the
// picture's heading use this text.
QString QIvsPcStatCtrl::SpreadsheetTitle() const
{
    // Address -> the channel numbers of that device's queried channels, each once: a channel the tree
    // holds twice is one camera, and naming it twice would read as two.
    std::map<std::string, std::set<int>> devices;
    for (const std::string& channelId : m_lstQueriedChnl) {
        DeviceInfo device;
        ChannelInfo channel;
        // A non-zero result from either lookup drops that channel from the title only. With no
        // device info object at all, the title shrinks to the prefix and the time.
        if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlDeviceInfo(channelId, device) != 0 ||
            m_pDeviceInfo->GetChannelBaseInfo(channelId.c_str(), channel) != 0)
            continue;
        // The index counts from 0 and the title from 1: index 0 reads as channel 1.
        devices[device.m_strAddress].insert(channel.m_nChannelIndex + 1);
    }
    QString list;
    for (const auto& device : devices) {
        QStringList numbers;
        for (int n : device.second)
            numbers << QString::number(n);
        // Two devices A and B with channels 1 and 3, and 2, give "IP:A Channel:1,3; IP:B
        // Channel:2" when the label is untranslated.
        const QString entry = QStringLiteral("IP:") + QString::fromStdString(device.first) +
                              QLatin1Char(' ') + tr("Channel:") + numbers.join(QLatin1Char(','));
        list += (list.isEmpty() ? QString() : QStringLiteral("; ")) + entry;
    }
    list = list.left(kMaxTitleChars);
    return tr("IVS-PC-DEVICE") + list +
           QNoDstDateTime::currentDateTime().toString(QStringLiteral("(yyyy-MM-dd-hh-mm-ss)"));
}

// Writes a title row, a header row and then one row per record. The header loop and the record
// loop decide separately which direction columns to leave out, so a change to the columns has to
// be made in both.
void QIvsPcStatCtrl::sltBtnExportExcelClicked()
{
    QIvsPcPerCntTlbviewModel::Records records;
    m_pViewModel->GetAllRecords(records);
    const bool bIn = m_ckboxIn->isChecked();
    const bool bOut = m_ckboxOut->isChecked();
    // With neither direction ticked a row would hold only its number and times, so that case is
    // refused just like an empty result.
    if (records.empty() || (!bIn && !bOut)) {
        emit sgnShowMsgInfo(tr("No data To Export!"));
        return;
    }
    CExcelExporter exporter;
    if (exporter.SaveAs(this) != 0)
        return;
    // Three fixed columns (number, start, end) plus one per ticked direction. Neither ticked has
    // already returned, so anything but both means exactly one: 4. The title cell spans this many
    // columns.
    const int nColumns = bIn && bOut ? 5 : 4;
    exporter.BeginRow(30.0f);
    const QString title = SpreadsheetTitle().left(kMaxTitleChars);
    exporter.WriteCellText(QString::fromLatin1(kTitleCell).arg(nColumns).toLatin1().constData(), title);
    exporter.EndRow();

    exporter.BeginRow(20.0f);
    for (int column = 0; column < m_pViewModel->columnCount(); ++column) {
        // Model columns 3 and 4 are the entered and exited counts. With only "out" ticked the
        // headers are 0, 1, 2 and 4, matching the four cells each record writes below.
        if ((column == 3 && !bIn) || (column == 4 && !bOut))
            continue;
        const QString text = m_pViewModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        exporter.WriteCellXl32(text.left(kMaxTitleChars).toUtf8().toStdString());
    }
    exporter.EndRow();

    // The time format follows the unit held by the model, not the unit button ticked at the moment
    // of export.
    const QString format = QIvsPcPerCntTlbviewModel::TimeFormat(m_pViewModel->GetStatUnit());
    // A zero or negative factor counts as 1, so the counts are then exported without scaling.
    const float factor = m_fCompensate > 0.0f ? m_fCompensate : 1.0f;
    int nRow = 0;
    for (const auto& record : records) {
        exporter.BeginRow(20.0f);
        // Row numbers start at 1 and run on through the whole export.
        exporter.WriteCellXl41(QString::number(++nRow).toStdString());
        // Times are seconds since the epoch, narrowed to unsigned 32 bits, so they must lie
        // between 0 and 4294967295.
        exporter.WriteCellXl41(QNoDstDateTime::fromTime_t(static_cast<uint32_t>(record.nStartTime))
                                   .toString(format)
                                   .toStdString());
        exporter.WriteCellXl41(QNoDstDateTime::fromTime_t(static_cast<uint32_t>(record.nEndTime))
                                   .toString(format)
                                   .toStdString());
        if (bIn)
            exporter.WriteCellXl41(
                std::to_string(QIvsPcPerCntTlbviewModel::Compensated(record.nEnteredSubTotal, factor)));
        if (bOut)
            exporter.WriteCellXl41(
                std::to_string(QIvsPcPerCntTlbviewModel::Compensated(record.nExitedSubtotal, factor)));
        exporter.EndRow();
    }
    exporter.EndTable();
    exporter.Close();
}

// Goes by the page on top of the stack, not by the style buttons. Null means another page, such as
// the detail table, is showing; callers test for it before drawing. The plot stays owned by the
// form.
QwtPlot* QIvsPcStatCtrl::ShownChart() const
{
    if (m_stkWgtChart->currentWidget() == m_pgPolygram)
        return m_pPolygram;
    if (m_stkWgtChart->currentWidget() == m_pgHistogram)
        return m_pHistogram;
    return nullptr;
}

QString QIvsPcStatCtrl::PicturePeriod() const
{
    // A search refused by its checks queried nothing: its times are no period of the chart.
    if (m_lstQueriedChnl.empty())
        return QString();
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    return tr("Period: %1 to %2")
        .arg(QNoDstDateTime::fromTime_t(static_cast<uint32_t>(m_nBeginTime)).toString(format),
             QNoDstDateTime::fromTime_t(static_cast<uint32_t>(m_nEndTime)).toString(format));
}

void QIvsPcStatCtrl::PaintPictureLegend(QPainter& painter, const QRectF& rect)
{
    // The ticked directions only, in the colours the chart draws them.
    const QList<QwtText> titles = m_pHistogram->BarItem()->barTitles();
    struct Entry {
        QColor colour;
        QString name;
    };
    QVector<Entry> entries;
    if (m_ckboxIn->isChecked())
        entries.push_back({BarChart::InColour(), titles.value(0).text()});
    if (m_ckboxOut->isChecked())
        entries.push_back({BarChart::OutColour(), titles.value(1).text()});
    if (entries.isEmpty())
        return;
    // Measured for the device being painted, so the widths fit the picture and not the screen.
    // Swatch, gap and spacing all scale with the font height.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double swatch = metrics.height() * 0.8;
    const double gap = metrics.height() * 0.4;
    const double spacing = metrics.height() * 2;
    double total = 0;
    for (const Entry& entry : entries)
        total += swatch + gap + metrics.horizontalAdvance(entry.name);
    // Spacing goes between entries only. At font height 20, names 50 and 60 wide give 74 + 84 + 40
    // = 198; in a rect 398 wide the legend then starts 100 from the left.
    total += spacing * (entries.size() - 1);
    // A legend wider than the rect starts at its left edge instead of at a negative offset.
    double x = rect.left() + qMax(0.0, (rect.width() - total) / 2);
    for (const Entry& entry : entries) {
        const QRectF box(x, rect.center().y() - swatch / 2, swatch, swatch);
        painter.fillRect(box, entry.colour);
        x += swatch + gap;
        const double width = metrics.horizontalAdvance(entry.name);
        // The extra unit of width keeps rounding from clipping the last letter.
        painter.drawText(QRectF(x, rect.top(), width + 1, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, entry.name);
        x += width + spacing;
    }
}

// Lays out the title and period from the top and the legend from the bottom, then gives the chart
// the height left between them. Without a chart it returns before touching the painter.
bool QIvsPcStatCtrl::PaintChartPicture(QPainter& painter, const QRectF& rect)
{
    QwtPlot* pPlot = ShownChart();
    if (!pPlot)
        return false;
    painter.save();
    painter.fillRect(rect, Qt::white);
    painter.setPen(Qt::black);
    // Taken from the height for all four sides, so the border is equally wide all round.
    const double margin = rect.height() * 0.03;
    const QRectF area = rect.adjusted(margin, margin, -margin, -margin);

    // What the picture shows: the devices and the time of the export, then the
    // searched period and the unit the counts are given in. More than the plot
    // alone: a picture read away from the page has no tree, range or ticked
    // boxes beside it, and its two series would not tell which is which.
    QFont titleFont = font();
    titleFont.setBold(true);
    // Font sizes follow the picture's height: 669 pixels give a 24 pixel title and 17 pixel text.
    // The lower bounds keep tiny pictures at a valid size, since Qt rejects a pixel size of 0.
    titleFont.setPixelSize(qMax(8, qRound(rect.height() * 0.036)));
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont, painter.device());
    const QRectF titleRect(area.left(), area.top(), area.width(), titleMetrics.height());
    painter.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(SpreadsheetTitle(), Qt::ElideRight, area.width()));

    QFont textFont = font();
    textFont.setPixelSize(qMax(6, qRound(rect.height() * 0.026)));
    painter.setFont(textFont);
    const QFontMetricsF textMetrics(textFont, painter.device());
    QStringList lines;
    if (!PicturePeriod().isEmpty())
        lines << PicturePeriod();
    const int nUnit = m_pViewModel->GetStatUnit();
    // The unit buttons' ids are the unit numbers, so the model's unit finds its label; button()
    // returns null for an id the group lacks.
    QAbstractButton* pUnit = m_groupStatUnit->button(nUnit);
    if (pUnit && !m_lstQueriedChnl.empty())
        lines << QCoreApplication::translate("QObject", "People/%1").arg(pUnit->text());
    // This band is reserved even when no line is drawn in it, so the chart keeps its place before
    // the first search.
    const QRectF periodRect(area.left(), titleRect.bottom() + textMetrics.height() * 0.3, area.width(),
                            textMetrics.height());
    painter.drawText(
        periodRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
        textMetrics.elidedText(lines.join(QStringLiteral("    ")), Qt::ElideRight, area.width()));

    const double legendHeight = textMetrics.height() * 1.6;
    const QRectF legendRect(area.left(), area.bottom() - legendHeight, area.width(), legendHeight);
    PaintPictureLegend(painter, legendRect);
    // Restored before the plot is rendered, so the caption's font and pen do not carry over into
    // the chart.
    painter.restore();

    // The gap added to the top is also taken off the height, so the chart ends exactly where the
    // legend begins.
    const QRectF chartRect(area.left(), periodRect.bottom() + textMetrics.height() * 0.6, area.width(),
                           legendRect.top() - periodRect.bottom() - textMetrics.height() * 0.6);
    QwtPlotRenderer renderer;
    renderer.render(pPlot, &painter, chartRect);
    return true;
}

bool QIvsPcStatCtrl::RenderChart(const QString& strPath)
{
    if (!ShownChart() || strPath.isEmpty())
        return false;
    // 300 x 200 mm at 85 dots per inch, white, in the format the name asks for.
    const double dpi = 85;
    // Works out to 1004 x 669 pixels.
    const QSize size = (QSizeF(300, 200) * dpi / 25.4).toSize();
    QImage image(size, QImage::Format_ARGB32);
    // Stored in the image so that it prints at its intended size: 85 / 25.4 * 1000 rounds to 3346
    // dots per metre.
    const int dotsPerMeter = qRound(dpi / 25.4 * 1000.0);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(QColor(Qt::white).rgb());
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        PaintChartPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QString suffix = QFileInfo(strPath).suffix();
    // A name without a suffix is written as JPEG under exactly that name; no extension is
    // appended. A suffix Qt cannot write makes save() return false.
    if (suffix.isEmpty())
        suffix = QStringLiteral("jpg");
    return image.save(strPath, suffix.toLatin1().constData());
}

void QIvsPcStatCtrl::sltBtnExportPicClicked()
{
    const QString caption = QCoreApplication::translate("QObject", "Save File");
    // Hyphens separate the time parts because Windows forbids colons in file names.
    const QString proposed =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
        QStringLiteral("pic.jpg");
    const QString filter = QCoreApplication::translate("QObject", "JPG File (*.jpg)");
    const QString path =
        PageServicesOf(this).ChooseSaveFile(this, caption, FileKind::Picture, proposed, filter);
    if (path.isEmpty())
        return;
    // A picture that was not written is said: nothing else tells the operator the file is missing.
    if (ShownChart() && !RenderChart(path))
        emit sgnShowMsgInfo(tr("The picture could not be saved to %1.").arg(path));
}

}  // namespace GXM
