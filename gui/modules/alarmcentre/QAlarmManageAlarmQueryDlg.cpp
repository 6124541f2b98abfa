/*
 * Shows the alarm history as a table beside a query panel and lets the operator handle the found
 * alarms. The panel runs the search; OnQueryStarted empties the page, OnQueryResult adds each
 * batch of records, and OnPageAnswered decides whether the next page is fetched at once or waits
 * for a scroll to the end. m_records, m_shownIds and the model describe the same rows and must be
 * changed together. Handling goes out through sgnDealWith, and the table changes only when
 * UpdateDealWithState brings the confirmation back.
 */
#include "gui/modules/alarmcentre/QAlarmManageAlarmQueryDlg.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/AlarmOutputs.h"
#include "gui/common/AlarmStateTexts.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmManageAlarmDelegate.h"
#include "gui/common/QAlarmManageAlarmOutListDlg.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QSideSplitter.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/query/QQueryAlarmCtrl.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

namespace {
// A history holds every page the operator asked for; the table still has a bound.
constexpr int kHistoryRows = 100000;
}  // namespace

QAlarmManageAlarmQueryDlg::QAlarmManageAlarmQueryDlg(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageAlarmQueryDlg"));
    setWindowTitle(tr("QAlarmManageAlarmQueryDlg"));
    auto* pRow = new QHBoxLayout(this);
    // Has to exist before SetPeriod is called further down, as that only forwards to the panel.
    m_pPanel = new QQueryAlarmCtrl(this);
    auto* pListPane = new QWidget(this);
    auto* pLayout = new QVBoxLayout(pListPane);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The query panel and its tree as wide as the operator drags them; wider than the 190 asked for at
    // least, as its period's captions and date fields need the room.
    pRow->addWidget(MakeSideSplitter(this, pListPane, m_pPanel, Qt::LeftEdge, 260), 1);
    // The page's period from before the panel: the last day and the next hour.
    SetPeriod(QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addSecs(3600));
    // Takes the same limit that OnQueryResult enforces on m_records, so the list and the table
    // fill up together.
    m_pModel = new QAlarmTableModel(kHistoryRows, this);
    m_pModel->SetNumberByLevel(false);
    // Pages follow one another down the table, numbered as they came.
    m_pModel->SetAppendAtEnd(true);
    m_pView = new QAlarmManageTableView(this);
    auto* pDelegate = new QAlarmManageAlarmDelegate(m_pView);
    // Ties the process icon to the operation column; clicks on it come back through
    // sgnProcessClicked below.
    pDelegate->SetProcessColumn(QAlarmTableModel::ColOperation);
    m_pView->SetAlarmDelegate(pDelegate);
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_pView);
    m_pHeader->setDefaultAlignment(Qt::AlignCenter);
    m_pView->setHorizontalHeader(m_pHeader);
    m_pHeader->SetSectionChecked(QAlarmTableModel::ColCheck, false);
    // The header stores widths and hidden flags and has no sections until a model is set. Both the
    // new header and the model must therefore be in place before hideColumn and setColumnWidth, or
    // those calls are lost.
    m_pView->setModel(m_pModel);
    connect(m_pView, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (AlarmInfoPtr a = index.isValid() ? m_pModel->At(index.row()) : nullptr)
            emit sgnDbClickedAlarmInfo(a);
    });
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, [this](int, bool bCheck) {
        m_pModel->CheckAll(bCheck);
        UpdateSelection();
    });
    // Follows single ticks. Qt lets an empty role list mean that everything changed, but such a
    // notice does not pass this test, so a change of ticks has to name CheckStateRole.
    connect(m_pModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                if (roles.contains(Qt::CheckStateRole))
                    UpdateSelection();
            });
    connect(m_pView, &QAlarmManageTableView::sgnProcessClicked, this, [this](int nRow) {
        if (AlarmInfoPtr a = m_pModel->At(nRow))
            ShowDealWithDlg(Alarm_DealWith_Sender_QueryOne, a);
    });
    // History records carry no level; the id only finds a row.
    m_pView->hideColumn(QAlarmTableModel::ColLevel);
    m_pView->hideColumn(QAlarmTableModel::ColAlarmId);
    static const int kWidths[] = {60, 75, 75, 130, 60, 60, 60};
    // The header's own hint is the lower bound, so captions are not cut: a wanted 60 with a
    // caption needing 72 gives 72.
    for (int c = 0; c < 7; ++c)
        m_pView->setColumnWidth(c, qMax<int>(kWidths[c], m_pView->horizontalHeader()->sectionSizeHint(c)));
    m_pView->verticalHeader()->hide();
    m_pView->verticalHeader()->setMinimumSectionSize(20);
    m_pView->verticalHeader()->setDefaultSectionSize(20);
    m_pView->horizontalHeader()->setStretchLastSection(true);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* pTop = new QHBoxLayout;
    auto* pBatch = new QPushButton(QObject::tr("Batch Process"), this);
    pBatch->setObjectName(QStringLiteral("m_pBtnBatchDealWith"));
    pTop->addWidget(pBatch);
    pTop->addStretch(1);
    pLayout->addLayout(pTop);
    connect(pBatch, &QPushButton::clicked, this, &QAlarmManageAlarmQueryDlg::OnBatchDealWith);
    pLayout->addWidget(m_pView, 1);
    auto* pFoot = new QHBoxLayout;
    auto* pSelect = new QLabel(tr("Has Selected:"), this);
    pSelect->setObjectName(QStringLiteral("m_labelSelect"));
    m_pSelectNum = new QLabel(QStringLiteral("0"), this);
    m_pSelectNum->setObjectName(QStringLiteral("m_labelSelectNum"));
    auto* pHint = new QLabel(tr("*Dbclick to show detail info"), this);
    pHint->setObjectName(QStringLiteral("m_labelDbclickInfo"));
    for (QLabel* pLabel : {pSelect, m_pSelectNum, pHint})
        pLabel->setProperty("secondary", true);
    pFoot->addWidget(pSelect);
    pFoot->addWidget(m_pSelectNum);
    pFoot->addStretch(1);
    pFoot->addWidget(pHint);
    pLayout->addLayout(pFoot);
    m_pStatus = new QLabel(tr("No records in this period"), this);
    m_pStatus->setObjectName(QStringLiteral("QueryStatus"));
    m_pStatus->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pStatus);
    connect(m_pPanel, &QQueryAlarmCtrl::sgnSearchStarted, this, &QAlarmManageAlarmQueryDlg::OnQueryStarted);
    // A failure is passed on with no records, which changes only the status line; rows from
    // earlier pages stay. On success the plain count replaces the text that asks for scrolling.
    connect(m_pPanel, &QQueryAlarmCtrl::sgnSearchFinished, this, [this](int nResult, int) {
        if (nResult != 0)
            OnQueryResult(nResult, {});
        else
            ShowCount();
    });
    // The page decides when the next page is asked for.
    m_pPanel->SetAutoPaging(false);
    connect(m_pPanel, &QQueryAlarmCtrl::sgnPageAnswered, this, &QAlarmManageAlarmQueryDlg::OnPageAnswered);
    // Fires only when the value changes, so a table too short to scroll would never ask for more.
    // OnPageAnswered covers short tables by going on by itself.
    connect(m_pView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &QAlarmManageAlarmQueryDlg::OnScrollBarValueChanged);
    SpreadTicksOverSelection(m_pView, m_pModel);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QAlarmManageAlarmQueryDlg::~QAlarmManageAlarmQueryDlg() = default;

// Widths are set afresh on each resize, so a column the operator has dragged goes back to its
// share.
void QAlarmManageAlarmQueryDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    FitColumns();
}

void QAlarmManageAlarmQueryDlg::FitColumns()
{
    // Splits the width past 600 into eight equal shares and gives the remainder to the operation
    // column. A view of 1005 has 405 extra, so p is 50 and r is 5: the time column gets 170 and
    // the operation column 115. At 600 or less both are 0 and the base widths stand.
    const int nExtra = m_pView->width() - 600;
    const int p = nExtra > 0 ? nExtra / 8 : 0;
    const int r = nExtra > 0 ? nExtra % 8 : 0;
    const struct {
        int column;
        int width;
    } widths[] = {{QAlarmTableModel::ColSN, 60},     {QAlarmTableModel::ColState, 80},
                  {QAlarmTableModel::ColType, 80},   {QAlarmTableModel::ColTime, 120},
                  {QAlarmTableModel::ColStatus, 60}, {QAlarmTableModel::ColDevice, 60},
                  {QAlarmTableModel::ColChannel, 60}};
    for (const auto& w : widths)
        m_pView->setColumnWidth(
            w.column, qMax<int>(w.width + p, m_pView->horizontalHeader()->sectionSizeHint(w.column)));
    m_pView->setColumnWidth(
        QAlarmTableModel::ColOperation,
        qMax<int>(60 + p + r, m_pView->horizontalHeader()->sectionSizeHint(QAlarmTableModel::ColOperation)));
}

void QAlarmManageAlarmQueryDlg::SetOutputContext(RWSdk::IRWSDKEntity* pEntity,
                                                 IDeviceInfoComponent* pDeviceInfo)
{
    // The panel's own tree menu switches the outputs.
    m_pEntity = pEntity;
    // Neither pointer is owned or deleted here, so both objects must outlive their use by the
    // page. The device component also supplies the channel name in OnPageAnswered.
    m_pDeviceInfo = pDeviceInfo;
    m_pPanel->SetEntity(pEntity);
    m_pPanel->SetDeviceInfo(pDeviceInfo);
}

void QAlarmManageAlarmQueryDlg::OnAlarmLinkActionMore(const QString& strDeviceId)
{
    if (strDeviceId.isEmpty())
        return;
    QAlarmManageAlarmOutListDlg dlg(this);
    // The list is filled before the dialog is shown, and a result of 0 or less means it never
    // opens. exec() then blocks here until it is closed.
    if (dlg.ShowAlarmOutList(m_pEntity, m_pDeviceInfo, strDeviceId) > 0)
        dlg.exec();
}

void QAlarmManageAlarmQueryDlg::OnBatchDealWith()
{
    std::vector<AlarmInfoPtr> ticked = m_pModel->Checked();
    // This check also protects the min_element below, whose result could not be dereferenced for
    // an empty list.
    if (ticked.empty()) {
        PageServicesOf(this).Tell(this, PleaseSelectOneAlarm());
        return;
    }
    // The dialog opens on the ticked alarm whose id comes first.
    ShowDealWithDlg(
        Alarm_DealWith_Sender_QueryBatch,
        *std::min_element(ticked.begin(), ticked.end(), [](const AlarmInfoPtr& a, const AlarmInfoPtr& b) {
            // Ids are compared as text, so "10" comes before "9".
            return a->m_strAlarmId < b->m_strAlarmId;
        }));
}

// One dialog serves both single and batch handling. It is not modal, so a second request while it
// is open replaces the sender, alarm and text on show, and ticks can change before OK is pressed.
void QAlarmManageAlarmQueryDlg::ShowDealWithDlg(int nSender, const AlarmInfoPtr& alarm)
{
    // Created on first use and owned by the page as its parent; until then the pointer is null,
    // which other methods must allow for.
    if (!m_pDealWithDlg) {
        m_pDealWithDlg = new QAlarmManageAlarmDealWithDlgEx(this);
        connect(m_pDealWithDlg, &QAlarmManageAlarmDealWithDlgEx::sgnBtnOkClicked, this,
                &QAlarmManageAlarmQueryDlg::OnDealWithChosen);
        // Off line it opens greyed like the page.
        m_pDealWithDlg->SetCtrlEnabled(m_pView->isEnabled());
    }
    m_pDealWithDlg->SetSender(nSender);
    m_pDealWithDlg->SetAlarmInfo(alarm);
    m_pDealWithDlg->show();
    m_pDealWithDlg->raise();
}

// Only the dialog's signal leads here, so m_pDealWithDlg is set. The rows are not touched yet:
// they keep their old state until UpdateDealWithState is called.
void QAlarmManageAlarmQueryDlg::OnDealWithChosen(int nSender, int nState, const QString& strText)
{
    // A batch takes the rows ticked when OK is pressed; a single one the alarm the dialog shows.
    std::vector<AlarmInfoPtr> alarms;
    if (nSender == Alarm_DealWith_Sender_QueryBatch)
        alarms = m_pModel->Checked();
    else if (m_pDealWithDlg->HeldAlarm())
        alarms.push_back(m_pDealWithDlg->HeldAlarm());
    // With none left ticked the centre asks the operator to tick one.
    emit sgnDealWith(nSender, nState, alarms, strText);
}

// Finds the row by id and stops at the first match, which is enough because OnQueryResult admits
// an id once per search. Returns false when the alarm is not among the results, for example after
// a new search has begun.
bool QAlarmManageAlarmQueryDlg::UpdateDealWithState(const std::string& strAlarmId, int nState,
                                                    const QString& strText)
{
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        AlarmInfoPtr a = m_pModel->At(nRow);
        if (a->m_strAlarmId != strAlarmId)
            continue;
        a->m_nDealState = nState;
        // The remark is the confirmed one, an empty one too.
        a->m_strDealText = strText.toStdString();
        // The fields were written straight through the pointer, which the model cannot notice, so
        // it has to be told.
        m_pModel->AlarmChanged(a.get());
        // Unticked through the model and not behind its back, so that the views and the selection
        // count can follow.
        m_pModel->setData(m_pModel->index(nRow, QAlarmTableModel::ColCheck), Qt::Unchecked,
                          Qt::CheckStateRole);
        return true;
    }
    return false;
}

void QAlarmManageAlarmQueryDlg::UpdateSelection()
{
    // An empty table never shows the header box as ticked, whatever AllChecked() says of no rows.
    m_pHeader->SetSectionChecked(QAlarmTableModel::ColCheck,
                                 m_pModel->rowCount() > 0 && m_pModel->AllChecked());
    m_pSelectNum->setText(QString::number(m_pModel->CheckedCount()));
}

bool QAlarmManageAlarmQueryDlg::SetChannel(const QString& strChannelId)
{
    return m_pPanel->TickOnly(strChannelId);
}

void QAlarmManageAlarmQueryDlg::SetPeriod(const QDateTime& begin, const QDateTime& end)
{
    m_pPanel->SetPeriod(begin, end);
}

void QAlarmManageAlarmQueryDlg::SetAlarmType(int nAlarmType)
{
    m_pPanel->SetAlarmType(nAlarmType);
}

QPushButton* QAlarmManageAlarmQueryDlg::QueryButton() const
{
    return m_pPanel->SearchButton();
}

// A page shorter than kPageSize ends its channel, and a full one may have a successor. With a page
// size of 50, for instance, nFirst 100 and nCount 50 put the next start at 150, while nCount 20
// sets it to 0 for the next channel.
void QAlarmManageAlarmQueryDlg::OnPageAnswered(const QString& strChannelId, int nFirst, int nCount)
{
    if (nCount <= 0) {
        std::string strName;
        ChannelInfo channel;
        // The name stays empty when there is no device component or the lookup fails; the notice
        // is shown all the same.
        if (m_pDeviceInfo &&
            m_pDeviceInfo->GetChannelBaseInfo(strChannelId.toUtf8().constData(), channel) == 0)
            strName = channel.m_strName;
        ShowNotifyDlg(tr("channel") + QString::fromStdString(strName) + tr("don't have any alarm info!"));
    }
    if (nCount < QQueryAlarmCtrl::kPageSize) {
        // The channel is done: the next one at once while the table is short or
        // this channel had nothing, else when the operator scrolls to the end.
        m_nNextStart = 0;
        // With exactly 500 rows the search still goes on, with 501 it waits. The count covers what
        // OnQueryResult has accepted so far, so this page's records have to arrive there first to
        // be included.
        if (m_records.size() <= size_t(kAutoRows) || nCount <= 0)
            m_pPanel->QueryNextPage(0);
    } else {
        m_nNextStart = nFirst + nCount;
    }
    // Asked after the call above, since that may have set a new page pending or ended the search.
    // The hint appears only when the search is open and it is the operator's turn.
    if (m_pPanel->IsSearching() && !m_pPanel->IsPagePending())
        m_pStatus->setText(tr("%1 records; scroll to the end of the table for more").arg(m_records.size()));
}

// Looks at the position and not at the gesture, so wheel, keys, dragging and scrolling from code
// all count once the end is reached.
void QAlarmManageAlarmQueryDlg::OnScrollBarValueChanged(int nValue)
{
    // Refused while a page is awaited or once the search is over.
    if (nValue == m_pView->verticalScrollBar()->maximum())
        m_pPanel->QueryNextPage(m_nNextStart);
}

void QAlarmManageAlarmQueryDlg::ShowNotifyDlg(const QString& strText)
{
    if (strText.isEmpty())
        return;
    PageServicesOf(this).Notify(strText);
}

// Counts the rows kept, so repeated alarms that a later page brought are not included.
void QAlarmManageAlarmQueryDlg::ShowCount()
{
    m_pStatus->setText(m_records.empty() ? tr("No records in this period")
                                         : tr("%1 records").arg(m_records.size()));
}

void QAlarmManageAlarmQueryDlg::OnQueryStarted()
{
    m_nNextStart = 0;
    m_records.clear();
    // Without this, an alarm found by the previous search would be taken for a repeat and left out
    // of the new one.
    m_shownIds.clear();
    // Must follow the clear() above, as it hands the now empty list to the model.
    m_pModel->Reset(m_records);
    m_pStatus->setText(tr("Querying..."));
}

// Can be called many times in one search, each call adding to the rows already there. A failure
// leaves them in place and changes only the status text.
void QAlarmManageAlarmQueryDlg::OnQueryResult(int nResult, const std::vector<AlarmInfoPtr>& records)
{
    if (nResult != 0) {
        m_pStatus->setText(
            tr("The query failed (error %1). Check the alarm server and try again.").arg(nResult));
        return;
    }
    // An alarm is shown once per search, whichever page brings it again.
    std::vector<AlarmInfoPtr> fresh;
    fresh.reserve(records.size());
    for (const AlarmInfoPtr& a : records) {
        // Tested before the id is recorded, so m_shownIds never holds an id without a row. Records
        // past the limit are dropped.
        if (m_records.size() >= static_cast<size_t>(kHistoryRows))
            break;
        // Null is tested first because the insert reads the alarm. The insert's second is false
        // when the id was there already, so one step both checks and remembers it.
        if (!a || !m_shownIds.insert(a->m_strAlarmId).second)
            continue;
        // Taken before the push, so the first row gets 1, and with 40 rows present the next gets
        // 41. Skipped repeats leave no gap in the numbers.
        a->m_nSN = static_cast<int64_t>(m_records.size()) + 1;
        m_records.push_back(a);
        fresh.push_back(a);
    }
    // Only the newly accepted alarms are passed, as the model already holds those of earlier
    // pages.
    m_pModel->AddAlarms(fresh);
    ShowCount();
}

void QAlarmManageAlarmQueryDlg::SetQueryEnabled(bool bEnable)
{
    // The view's enabled state doubles as the page's memory: ShowDealWithDlg reads it when it
    // creates the dialog later.
    m_pView->setEnabled(bEnable);
    m_pPanel->SetCtrlEnabled(bEnable);
    if (m_pDealWithDlg)
        m_pDealWithDlg->SetCtrlEnabled(bEnable);
}

}  // namespace GXM
