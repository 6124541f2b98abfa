#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"

#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/common/CLocalTimeText.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QDiagnoseBarChart.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"

namespace GXM {

namespace {
const char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
}

QDiagnoseHistoryInfo::QDiagnoseHistoryInfo(QWidget* pParent)
    : QDialog(pParent), m_counts(kDiagnoseKindCount, 0)
{
    setObjectName(QStringLiteral("QDiagnoseHistoryInfo"));
    setWindowTitle(tr("Diagnosis history"));
    resize(810, 520);
    m_pTitle = new QLabel(this);
    m_pTitle->setTextFormat(Qt::PlainText);
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    m_pBegin = new QDateTimeEdit(this);
    m_pEnd = new QDateTimeEdit(this);
    for (QDateTimeEdit* p : {m_pBegin, m_pEnd}) {
        p->setCalendarPopup(true);
        p->setDisplayFormat(QString::fromLatin1(kTimeFormat));
    }
    m_pBegin->setObjectName(QStringLiteral("m_dateTimeBegin"));
    m_pEnd->setObjectName(QStringLiteral("m_dateTimeEnd"));
    m_pBtnQuery = new QPushButton(tr("Query"), this);
    m_pBtnQuery->setObjectName(QStringLiteral("m_btnQuery"));
    auto* pSpan = new QHBoxLayout;
    pSpan->addWidget(m_pTitle, 1);
    pSpan->addWidget(new QLabel(tr("From"), this));
    pSpan->addWidget(m_pBegin);
    pSpan->addWidget(new QLabel(tr("To"), this));
    pSpan->addWidget(m_pEnd);
    pSpan->addWidget(m_pBtnQuery);

    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    // The verdict column's header holds the item pictures.
    m_pModel->setHorizontalHeaderLabels({tr("Time"), QString(), tr("Operation")});
    m_pTable = new QZRTableView(this);
    m_pHeader = new QLableHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    ShapeDiagnoseTable(m_pTable, m_pModel, QStringLiteral("tableView"));
    auto* pDelegate = new QTableViewItem(m_pTable);
    pDelegate->m_nTableType = QTableViewItem::HistoryTable;
    m_pTable->setItemDelegate(pDelegate);
    m_pHeader->AddCheckSection(ColVerdict);
    m_pHeader->SetChecked(ColVerdict, false);
    m_pHeader->setSectionResizeMode(ColTime, QHeaderView::Stretch);
    m_pHeader->setStretchLastSection(false);
    m_pTable->setColumnWidth(ColVerdict, 50 * kDiagnoseKindCount);
    m_pHeader->setSectionResizeMode(ColOperation, QHeaderView::Fixed);
    m_pTable->setColumnWidth(ColOperation, 100);
    connect(m_pTable, &QZRTableView::sgnOnMouseClickEvent, this, [this](int nButton, int nRow) {
        if (nButton == QTableViewItem::PlaybackButton)
            PlayVerdict(nRow);
    });
    m_pPlayback = new QPlaybackWnd(this);
    m_pPlayback->hide();
    m_pChart = new QDiagnoseBarChart(this);
    m_pChart->setAxisTitle(QwtPlot::yLeft, tr("Abnormal verdicts"));
    m_pTabs = new QTabWidget(this);
    m_pTabs->addTab(m_pTable, tr("Verdicts"));
    m_pTabs->addTab(m_pChart, tr("Abnormal count"));
    m_pStatus = NewStatusLabel(this);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pSpan);
    pLayout->addWidget(m_pTabs, 1);
    pLayout->addWidget(m_pStatus);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &QDiagnoseHistoryInfo::OnBtnQueryClick);
    ResetFilter();
}

void QDiagnoseHistoryInfo::SetChnInfo(const QString& strChannel, const QString& strDevice,
                                      const QString& strCameraId)
{
    m_strCameraId = strCameraId;
    m_strChnName = strChannel;
    m_strDevName = strDevice;
    m_pTitle->setText(strDevice.isEmpty() ? strChannel
                                          : QStringLiteral("%1 - %2").arg(strChannel, strDevice));
    m_pTitle->setToolTip(m_pTitle->text());
}

void QDiagnoseHistoryInfo::ResetFilter()
{
    const QDateTime now = QNoDstDateTime::currentDateTime().toQDateTime();
    m_pEnd->setDateTime(now);
    m_pBegin->setDateTime(now.addDays(-7));
    // Another channel's rows must never stand under this one's name.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_counts.fill(0);
    m_pChart->SetCounts(m_counts);
    m_pStatus->clear();
}

void QDiagnoseHistoryInfo::UnInit()
{
    m_pWrapper = nullptr;
    m_pPlayback->UnInit();
}

int QDiagnoseHistoryInfo::InitPlayback(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback,
                                       CQueryImp* pQuery, IRenderComponent* pRender,
                                       IOprLogHandleComponent* pOprLog)
{
    return m_pPlayback->Init(pInfo, pPlayback, pQuery, pRender, pOprLog);
}

void QDiagnoseHistoryInfo::LoadOffsets(const QString& strSettingsFile)
{
    QIniSettings settings(strSettingsFile);
    const auto read = [&settings](const char* pszKey, int nDefault) {
        const int n = settings.ReadInt(QStringLiteral("VideoDiagnose"), QLatin1String(pszKey), nDefault);
        return n >= 0 && n <= 3600 ? n : nDefault;
    };
    m_nForward = read("Forward", 90);
    m_nBackward = read("Backward", 60);
}

void QDiagnoseHistoryInfo::PlayVerdict(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    const uint32_t nTime = m_pModel->item(nRow, ColTime)->data(Qt::UserRole).toUInt();
    const DIAGNOSEVALUE values = m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>();
    m_pPlayback->PlayAround(m_strChnName, m_strDevName, m_pModel->item(nRow, ColTime)->text(), nTime,
                            m_nBackward, m_nForward, m_strCameraId, values);
}

void QDiagnoseHistoryInfo::OnBtnQueryClick()
{
    const QDateTime begin = m_pBegin->dateTime(), end = m_pEnd->dateTime();
    if (end < begin) {
        m_pStatus->setText(tr("The span ends before it starts: choose an end after %1.")
                               .arg(begin.toString(QString::fromLatin1(kTimeFormat))));
        return;
    }
    if (end == begin) {
        m_pStatus->setText(tr("The span is empty: choose an end after its start."));
        return;
    }
    if (!m_pWrapper || m_strCameraId.isEmpty() ||
        m_pWrapper->QueryChnDiagnoseCount(m_strCameraId.toUtf8(), QNoDstDateTime(begin).toTime_t(),
                                          QNoDstDateTime(end).toTime_t()) != 0) {
        m_pStatus->setText(tr("The history cannot be asked for now."));
        return;
    }
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pStatus->setText(tr("Asking the server..."));
}

void QDiagnoseHistoryInfo::OnGetDiagnoseChnDate(const QString& strCameraId, const LASTCOUNTRES& history)
{
    if (strCameraId != m_strCameraId)
        return;  // the answer of a channel shown before
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_counts.fill(0);
    CLocalTimeText times(QString::fromLatin1(kTimeFormat));
    for (const ChnVerdict& v : history) {
        QList<QStandardItem*> row;
        const uint32_t nTime = static_cast<uint32_t>(v.nDiagTime);
        auto* pTime = new QStandardItem(times.Text(nTime));
        pTime->setData(nTime, Qt::UserRole);
        pTime->setTextAlignment(Qt::AlignCenter);
        // The delegate draws the verdict as the items' state pictures; the words are its tip.
        auto* pVerdict = new QStandardItem;
        pVerdict->setData(WorstDiagnoseState(v.values), Qt::UserRole);
        pVerdict->setData(QVariant::fromValue(v.values), kVerdictRole);
        pVerdict->setToolTip(DiagnoseVerdictText(v.values));
        row << pTime << pVerdict << new QStandardItem;
        for (int i = 0; i < kDiagnoseKindCount; ++i)
            m_counts[i] += v.values.At(i) == DiagAbnormal;
        m_pModel->appendRow(row);
    }
    m_pChart->SetCounts(m_counts);
    m_pStatus->setText(history.isEmpty() ? tr("No verdict in this span.")
                                         : tr("%1 verdict(s).").arg(history.size()));
}

}  // namespace GXM
