// The exports of the people-counting page: the records as a spreadsheet,
// the shown chart as a picture.
#include <QCheckBox>
#include <QCoreApplication>
#include <QStackedWidget>

#include <map>
#include <set>

#include <qwt_plot_renderer.h>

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

constexpr int kMaxTitleChars = 1023;
const char kTitleCell[] =
    "  <td colspan=%1 class=xl30  style='border-bottom:.5pt solid black;border-top:none;' >\n";

}  // namespace

QString QIvsPcStatCtrl::SpreadsheetTitle() const
{
    // Address -> the channel numbers of that device's queried channels.
    std::map<std::string, std::set<int>> devices;
    for (const std::string& channelId : m_lstQueriedChnl) {
        DeviceInfo device;
        ChannelInfo channel;
        if (!m_pDeviceInfo || m_pDeviceInfo->GetChnlDeviceInfo(channelId, device) != 0 ||
            m_pDeviceInfo->GetChannelBaseInfo(channelId.c_str(), channel) != 0)
            continue;
        devices[device.m_strAddress].insert(channel.m_nChannelIndex + 1);
    }
    QString list;
    for (const auto& device : devices) {
        QStringList numbers;
        for (int n : device.second)
            numbers << QString::number(n);
        const QString entry = QStringLiteral("IP:") + QString::fromStdString(device.first) +
                              QLatin1Char(' ') + tr("Channel:") + numbers.join(QLatin1Char(','));
        list += (list.isEmpty() ? QString() : QStringLiteral("; ")) + entry;
    }
    list = list.left(kMaxTitleChars);
    return tr("IVS-PC-DEVICE") + list +
           QNoDstDateTime::currentDateTime().toString(QStringLiteral("(yyyy-MM-dd-hh-mm-ss)"));
}

void QIvsPcStatCtrl::sltBtnExportExcelClicked()
{
    QIvsPcPerCntTlbviewModel::Records records;
    m_pViewModel->GetAllRecords(records);
    const bool bIn = m_ckboxIn->isChecked();
    const bool bOut = m_ckboxOut->isChecked();
    if (records.empty() || (!bIn && !bOut)) {
        emit sgnShowMsgInfo(tr("No data To Export!"));
        return;
    }
    CExcelExporter exporter;
    if (exporter.SaveAs(this) != 0)
        return;
    const int nColumns = bIn && bOut ? 5 : 4;
    exporter.BeginRow(30.0f);
    const QString title = SpreadsheetTitle().left(kMaxTitleChars);
    exporter.WriteCellText(QString::fromLatin1(kTitleCell).arg(nColumns).toLatin1().constData(), title);
    exporter.EndRow();

    exporter.BeginRow(20.0f);
    for (int column = 0; column < m_pViewModel->columnCount(); ++column) {
        if ((column == 3 && !bIn) || (column == 4 && !bOut))
            continue;
        const QString text = m_pViewModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        exporter.WriteCellXl32(text.left(kMaxTitleChars).toUtf8().toStdString());
    }
    exporter.EndRow();

    const QString format = QIvsPcPerCntTlbviewModel::TimeFormat(m_pViewModel->GetStatUnit());
    const float factor = m_fCompensate > 0.0f ? m_fCompensate : 1.0f;
    int nRow = 0;
    for (const auto& record : records) {
        exporter.BeginRow(20.0f);
        exporter.WriteCellXl41(QString::number(++nRow).toStdString());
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

bool QIvsPcStatCtrl::RenderChart(const QString& strPath)
{
    QwtPlot* pPlot = nullptr;
    if (m_stkWgtChart->currentWidget() == m_pgPolygram)
        pPlot = m_pPolygram;
    else if (m_stkWgtChart->currentWidget() == m_pgHistogram)
        pPlot = m_pHistogram;
    if (!pPlot || strPath.isEmpty())
        return false;
    QwtPlotRenderer renderer;
    renderer.renderDocument(pPlot, strPath, QSizeF(300, 200), 85);
    return true;
}

void QIvsPcStatCtrl::sltBtnExportPicClicked()
{
    const QString caption = QCoreApplication::translate("QObject", "Save File");
    const QString proposed =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) +
        QStringLiteral("pic.jpg");
    const QString filter = QCoreApplication::translate("QObject", "JPG File (*.jpg)");
    const QString path =
        PageServicesOf(this).ChooseSaveFile(this, caption, FileKind::Picture, proposed, filter);
    if (path.isEmpty())
        return;
    RenderChart(path);
}

}  // namespace GXM
