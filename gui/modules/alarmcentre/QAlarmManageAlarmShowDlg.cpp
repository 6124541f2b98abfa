#include "gui/modules/alarmcentre/QAlarmManageAlarmShowDlg.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "gui/common/IPageServices.h"
#include "gui/common/QAlarmManageAlarmDelegate.h"
#include "gui/common/QAlarmManageTableView.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QCheckBoxHeader.h"
#include "gui/common/QTextRoom.h"
#include "gui/modules/alarmcentre/QAlarmManageAlarmDealWithDlgEx.h"
#include "gui/modules/alarmcentre/QAlarmTableModel.h"

namespace GXM {

namespace {
void SetBold(QWidget* pWidget, bool bBold)
{
    QFont font = pWidget->font();
    font.setWeight(bBold ? QFont::Bold : QFont::Normal);
    pWidget->setFont(font);
}
}  // namespace

QAlarmManageAlarmShowDlg::QAlarmManageAlarmShowDlg(QWidget* pParent) : QWidget(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageAlarmShowDlg"));
    setWindowTitle(tr("QAlarmManageAlarmShowDlg"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pBar = new QHBoxLayout;
    // Beside the strip: the alarms a flood made the intake drop, shown only once there are any,
    // so the operator knows the table does not hold every alarm that came.
    m_pCounts = new QLabel(this);
    m_pCounts->setObjectName(QStringLiteral("AlarmCounts"));
    m_pCounts->setTextFormat(Qt::PlainText);
    m_pCounts->hide();
    auto* pHandleCaption = new QLabel(tr("Unhandle/Handle"), this);
    m_pUnhandleNum = new QLabel(QStringLiteral("0"), this);
    m_pUnhandleNum->setObjectName(QStringLiteral("m_labelUnhandleNum"));
    m_pUnhandleNum->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pHandleNum = new QLabel(QStringLiteral("0"), this);
    m_pHandleNum->setObjectName(QStringLiteral("m_labelHandleNum"));
    m_pHandleNum->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pDeal = new QPushButton(QObject::tr("Batch Process"), this);
    m_pDeal->setObjectName(QStringLiteral("m_pBtnBatchDealWith"));
    pBar->addWidget(m_pDeal);
    pBar->addWidget(pHandleCaption);
    pBar->addWidget(m_pUnhandleNum);
    pBar->addWidget(m_pHandleNum);
    pBar->addWidget(m_pCounts, 1);
    // One button per tab, its badge the tab's unprocessed alarms.
    for (int n = 0; n < 6; ++n) {
        m_pLevelBtns[n] =
            new QRadioButton(n == 0 ? tr("All") : QStringLiteral("%1%2").arg(tr("Level")).arg(n), this);
        m_pLevelBtns[n]->setObjectName(QStringLiteral("m_btnAlarmLevel%1").arg(n));
        m_pLevelNums[n] = new QLabel(QStringLiteral("0"), this);
        m_pLevelNums[n]->setObjectName(QStringLiteral("m_labelLevelNum%1").arg(n));
        m_pLevelNums[n]->setProperty("badge", true);
        pBar->addWidget(m_pLevelBtns[n]);
        pBar->addWidget(m_pLevelNums[n]);
        connect(m_pLevelBtns[n], &QRadioButton::clicked, this, [this, n] { m_pTabs->setCurrentIndex(n); });
    }
    m_pLevelBtns[0]->setChecked(true);
    pLayout->addLayout(pBar);
    m_pTabs = new QTabWidget(this);
    // The level buttons above switch the tabs.
    m_pTabs->tabBar()->hide();
    for (int n = 0; n < 6; ++n) {
        m_models[n] = new QAlarmTableModel(n == 0 ? kAllLimit : kLevelLimit, this);
        auto* pView = new QAlarmManageTableView(m_pTabs);
        auto* pDelegate = new QAlarmManageAlarmDelegate(pView);
        pDelegate->SetProcessColumn(QAlarmTableModel::ColOperation);
        pView->SetAlarmDelegate(pDelegate);
        // The views outlive their models' swaps, so the header stays with the view.
        m_headers[n] = new QCheckBoxHeader(Qt::Horizontal, pView);
        m_headers[n]->setDefaultAlignment(Qt::AlignCenter);
        pView->setHorizontalHeader(m_headers[n]);
        m_headers[n]->SetSectionChecked(QAlarmTableModel::ColCheck, false);
        connect(m_headers[n], &QCheckBoxHeader::checkAllRows, this, [this, n](int, bool bCheck) {
            m_models[n]->CheckAll(bCheck);
            UpdateSelection();
        });
        connect(pView, &QAlarmManageTableView::sgnProcessClicked, this,
                [this, n](int nRow) { OnProcessClicked(n, nRow); });
        connect(m_models[n], &QAbstractItemModel::dataChanged, this,
                [this, n](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                    if (n == m_pTabs->currentIndex() && roles.contains(Qt::CheckStateRole))
                        UpdateSelection();
                });
        pView->setSelectionBehavior(QAbstractItemView::SelectRows);
        pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        pView->verticalHeader()->hide();
        pView->verticalHeader()->setMinimumSectionSize(20);
        pView->verticalHeader()->setDefaultSectionSize(20);
        pView->horizontalHeader()->setStretchLastSection(true);
        m_views[n] = pView;
        pView->installEventFilter(this);
        m_pTabs->addTab(pView, n == 0 ? tr("All") : tr("Level %1").arg(n));
        connect(pView, &QTableView::doubleClicked, this, [this, n](const QModelIndex& index) {
            if (AlarmInfoPtr a = m_models[n]->At(index.row()))
                emit sgnDbClickedAlarmInfo(a);
        });
        SpreadTicksOverSelection(pView, m_models[n]);
    }
    ShowTab(0);
    pLayout->addWidget(m_pTabs, 1);
    auto* pFoot = new QHBoxLayout;
    auto* pSelect = new QLabel(tr("Has Selected:"), this);
    m_pSelectNum = new QLabel(QStringLiteral("0"), this);
    m_pSelectNum->setObjectName(QStringLiteral("SelectNum"));
    auto* pHint = new QLabel(tr("* Dbclick to show detail info"), this);
    for (QLabel* pLabel : {pSelect, m_pSelectNum, pHint})
        pLabel->setProperty("secondary", true);
    pFoot->addWidget(pSelect);
    pFoot->addWidget(m_pSelectNum);
    pFoot->addStretch(1);
    pFoot->addWidget(pHint);
    pLayout->addLayout(pFoot);
    connect(m_pDeal, &QPushButton::clicked, this, &QAlarmManageAlarmShowDlg::OnDealClicked);
    m_pDealWithDlg = new QAlarmManageAlarmDealWithDlgEx(this);
    connect(m_pDealWithDlg, &QAlarmManageAlarmDealWithDlgEx::sgnBtnOkClicked, this,
            &QAlarmManageAlarmShowDlg::OnDealWithChosen);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int nTab) {
        ShowTab(nTab);
        UpdateCounts();
        UpdateSelection();
    });
    UpdateCounts();
    UpdateSelection();
    // Read under the page's own name, before the centre renames it.
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

void QAlarmManageAlarmShowDlg::SetColumnWidths(QTableView* pView)
{
    // The width beyond the columns' own is shared among the first nine; the last takes the rest.
    static const int kWidths[] = {60, 75, 75, 120, 70, 70, 70, 70, 70};
    const int nExtra = std::max(0, pView->width() - 680);
    for (int c = 0; c < 9; ++c)
        pView->setColumnWidth(c, kWidths[c] + nExtra / 9 + (c == 8 ? nExtra % 9 : 0));
    pView->hideColumn(QAlarmTableModel::ColAlarmId);
    // A name longer than its share widens its column: the table scrolls to it.
    FitColumnsToTheirTexts(pView);
}

bool QAlarmManageAlarmShowDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::Resize)
        for (QAlarmManageTableView* pView : m_views)
            if (pObject == pView && pView->model())
                SetColumnWidths(pView);
    return QWidget::eventFilter(pObject, pEvent);
}

void QAlarmManageAlarmShowDlg::ShowTab(int nTab)
{
    for (int n = 0; n < 6; ++n) {
        SetBold(m_pLevelBtns[n], n == nTab);
        SetBold(m_pLevelNums[n], n == nTab);
    }
    m_pLevelBtns[nTab]->setChecked(true);
    // Only the shown tab's view follows its model: the others would pay for
    // every insert at the top with nobody looking. A tab is laid out anew when shown.
    for (int n = 0; n < 6; ++n) {
        const bool bShown = n == nTab;
        if ((m_views[n]->model() == m_models[n]) == bShown)
            continue;
        m_views[n]->setModel(bShown ? m_models[n] : nullptr);
        if (bShown)
            SetColumnWidths(m_views[n]);
    }
}

int QAlarmManageAlarmShowDlg::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    if (!pDeviceInfo)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    return 0;
}

void QAlarmManageAlarmShowDlg::AddAlarms(const std::vector<AlarmInfoPtr>& alarms)
{
    // Before the log-in handed the device information, and after the release, no alarm is taken.
    if (!m_pDeviceInfo)
        return;
    std::vector<AlarmInfoPtr> accepted;
    accepted.reserve(alarms.size());
    for (const AlarmInfoPtr& a : alarms) {
        // A level the table has no tab for is not taken, nor counted.
        if (!a || a->m_nAlarmLevel < 1 || a->m_nAlarmLevel > 5)
            continue;
        ++m_nSerial;
        if (a->m_strAlarmId.empty())
            a->m_strAlarmId = std::to_string(m_nSerial);
        accepted.push_back(a);
    }
    TakeAlarms(accepted);
}

void QAlarmManageAlarmShowDlg::TakeAlarms(const std::vector<AlarmInfoPtr>& alarms)
{
    if (alarms.empty())
        return;
    if (m_bPause) {
        // Each held alarm is told: the counter bar and the tab's pause count follow one by one.
        for (const AlarmInfoPtr& a : alarms) {
            m_paused.push_back(a);
            if (m_paused.size() > static_cast<size_t>(kPausedLimit))
                m_paused.pop_front();
            emit sgnUpdatePauseCount(static_cast<int>(m_paused.size()));
            SendCount();
        }
        return;
    }
    m_nAdded += static_cast<qint64>(alarms.size());
    std::vector<AlarmInfoPtr> byLevel[6];
    for (const AlarmInfoPtr& a : alarms) {
        const int nLevel = a->m_nAlarmLevel;
        a->m_nSN = ++m_nSN[nLevel];
        byLevel[nLevel].push_back(a);
    }
    // The All tab holds what the level tabs hold: an alarm a level lets go
    // leaves it too, and one a level never took does not reach it.
    std::vector<AlarmInfoPtr> evicted;
    for (int n = 1; n < 6; ++n) {
        std::vector<AlarmInfoPtr> gone = m_models[n]->AddAlarms(byLevel[n]);
        evicted.insert(evicted.end(), gone.begin(), gone.end());
    }
    m_models[0]->RemoveAlarms(evicted);
    std::vector<AlarmInfoPtr> kept;
    if (evicted.empty()) {
        kept = alarms;
    } else {
        QSet<const Alarm_Info*> gone;
        for (const AlarmInfoPtr& a : evicted)
            gone.insert(a.get());
        for (const AlarmInfoPtr& a : alarms)
            if (!gone.contains(a.get()))
                kept.push_back(a);
    }
    m_models[0]->AddAlarms(kept);
    UpdateCounts();
    SendCount();
    // Evicted rows take their ticks with them.
    UpdateSelection();
}

void QAlarmManageAlarmShowDlg::SetPauseRefresh(bool bPause)
{
    m_bPause = bPause;
    if (bPause)
        return;
    std::vector<AlarmInfoPtr> waiting(m_paused.begin(), m_paused.end());
    m_paused.clear();
    TakeAlarms(waiting);
}

int QAlarmManageAlarmShowDlg::SetMaxCount(int nCount)
{
    // A level keeps at least its newest alarm: with none kept, taking one could never make room.
    m_nMaxCount = std::max(1, nCount);
    for (int n = 1; n < 6; ++n)
        m_models[n]->SetLimit(m_nMaxCount);
    // Rows leave All only with their level's: it never lets one go by itself.
    m_models[0]->SetLimit(std::max(5 * m_nMaxCount, m_models[0]->rowCount()));
    return 0;
}

bool QAlarmManageAlarmShowDlg::SetAlarmState(const std::string& strAlarmId, int nState,
                                             const QString& strText)
{
    bool bFound = false;
    QAlarmTableModel* pAll = m_models[0];
    for (int nRow = 0; nRow < pAll->rowCount(); ++nRow) {
        AlarmInfoPtr a = pAll->At(nRow);
        if (a->m_strAlarmId != strAlarmId)
            continue;
        bFound = true;
        a->m_nDealState = nState;
        // The remark is the confirmed one, an empty one too.
        a->m_strDealText = strText.toStdString();
        pAll->AlarmChanged(a.get());
        if (a->m_nAlarmLevel >= 1 && a->m_nAlarmLevel <= 5)
            m_models[a->m_nAlarmLevel]->AlarmChanged(a.get());
        // The handled alarm leaves the selection; the other ticked rows stay ticked.
        for (QAlarmTableModel* pModel : m_models)
            pModel->Uncheck(a.get());
    }
    if (!bFound)
        return false;
    UpdateCounts();
    SendCount();
    UpdateSelection();
    return true;
}

void QAlarmManageAlarmShowDlg::EnableOperate(bool bEnable)
{
    // Alarms and counts go on meanwhile; only what the operator acts on is held.
    for (int n = 0; n < 6; ++n) {
        m_pLevelBtns[n]->setEnabled(bEnable);
        m_views[n]->setEnabled(bEnable);
    }
    m_pDealWithDlg->SetCtrlEnabled(bEnable);
}

void QAlarmManageAlarmShowDlg::SetDroppedCount(qint64 nDropped)
{
    if (nDropped == m_nDropped)
        return;
    m_nDropped = nDropped;
    UpdateCounts();
}

int QAlarmManageAlarmShowDlg::UnprocessedCount() const
{
    return m_models[0]->UnprocessedCount();
}

int QAlarmManageAlarmShowDlg::TotalCount() const
{
    return m_models[0]->rowCount();
}

void QAlarmManageAlarmShowDlg::OnDealClicked()
{
    std::vector<AlarmInfoPtr> ticked = m_models[m_pTabs->currentIndex()]->Checked();
    if (ticked.empty()) {
        PageServicesOf(this).Tell(this, PleaseSelectOneAlarm());
        return;
    }
    // The dialog opens on the ticked alarm whose id comes first.
    AlarmInfoPtr first = *std::min_element(
        ticked.begin(), ticked.end(),
        [](const AlarmInfoPtr& a, const AlarmInfoPtr& b) { return a->m_strAlarmId < b->m_strAlarmId; });
    ShowDealWithDlg(Alarm_DealWith_Sender_RealTimeBatch, first);
}

void QAlarmManageAlarmShowDlg::OnProcessClicked(int nTab, int nRow)
{
    if (AlarmInfoPtr a = m_models[nTab]->At(nRow))
        ShowDealWithDlg(Alarm_DealWith_Sender_RealTimeOne, a);
}

void QAlarmManageAlarmShowDlg::ShowDealWithDlg(int nSender, const AlarmInfoPtr& alarm)
{
    m_pDealWithDlg->SetSender(nSender);
    m_pDealWithDlg->SetAlarmInfo(alarm);
    if (m_pDealWithDlg->isHidden())
        m_pDealWithDlg->show();
    m_pDealWithDlg->raise();
}

void QAlarmManageAlarmShowDlg::OnDealWithChosen(int nSender, int nState, const QString& strText)
{
    // A batch takes the rows ticked when OK is pressed; a single one the alarm the dialog shows.
    std::vector<AlarmInfoPtr> alarms;
    if (nSender == Alarm_DealWith_Sender_RealTimeBatch)
        alarms = m_models[m_pTabs->currentIndex()]->Checked();
    else if (m_pDealWithDlg->HeldAlarm())
        alarms.push_back(m_pDealWithDlg->HeldAlarm());
    // With none left ticked the centre asks the operator to tick one.
    emit sgnDealWith(nSender, nState, alarms, strText);
}

void QAlarmManageAlarmShowDlg::UpdateSelection()
{
    QAlarmTableModel* pModel = m_models[m_pTabs->currentIndex()];
    m_headers[m_pTabs->currentIndex()]->SetSectionChecked(QAlarmTableModel::ColCheck,
                                                          pModel->rowCount() > 0 && pModel->AllChecked());
    m_pSelectNum->setText(QString::number(pModel->CheckedCount()));
}

void QAlarmManageAlarmShowDlg::UpdateCounts()
{
    QAlarmTableModel* pShown = m_models[m_pTabs->currentIndex()];
    const int nShownUnprocessed = pShown->UnprocessedCount();
    m_pUnhandleNum->setText(QString::number(nShownUnprocessed));
    m_pHandleNum->setText(QString::number(pShown->rowCount() - nShownUnprocessed));
    m_pCounts->setText(tr("Dropped %1").arg(m_nDropped));
    m_pCounts->setVisible(m_nDropped > 0);
    for (int n = 0; n < 6; ++n)
        m_pLevelNums[n]->setText(QString::number(m_models[n]->UnprocessedCount()));
}

void QAlarmManageAlarmShowDlg::SendCount()
{
    // Held alarms are not handled yet either: the count goes on while the table stands still.
    emit sgnAlarmCountChanged(UnprocessedCount() + static_cast<int>(m_paused.size()));
}

}  // namespace GXM
