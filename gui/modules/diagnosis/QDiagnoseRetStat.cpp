/*
 * Shows the abnormal findings of one organisation node as a bar chart above a table. A click in
 * the tree, or the tree being built, sends the node's id to the wrapper, and the report comes back
 * through OnGetDiagnoseDate. A complete report is kept in m_report, listed by FillTable and then
 * counted into the chart from the table's rows. The search hands a filter to the wrapper, and a
 * filtered copy changes only the list and its status text. Init has to supply the wrapper and the
 * device lookup before anything can be asked or listed.
 */
#include "gui/modules/diagnosis/QDiagnoseRetStat.h"
#include "gui/common/QSideSplitter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QBarChart.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"

namespace GXM {

// Builds the report pane and the tree beside it, connects them and then draws the empty state. The
// counts hold one zero per item from the start.
QDiagnoseRetStat::QDiagnoseRetStat(QWidget* pParent) : QWidget(pParent), m_counts(kDiagnoseKindCount, 0)
{
    setObjectName(QStringLiteral("QDiagnoseRetStat"));
    setWindowTitle(tr("QDiagnoseRetStat"));
    resize(984, 682);
    m_pChart = new QBarChart(this);
    m_pChart->setObjectName(QStringLiteral("m_pChart"));

    m_pKeyEdit = new QLineEdit(this);
    m_pKeyEdit->setObjectName(QStringLiteral("keyEdit"));
    m_pKeyEdit->setMaxLength(64);
    m_pKeyEdit->setFixedWidth(120);
    m_pKindBox = new QComboBox(this);
    m_pKindBox->setObjectName(QStringLiteral("m_comboType"));
    m_pKindBox->setMinimumWidth(120);
    // Data 0 stands for all items: OnBtnSearchClick counts on DiagnoseItemOfCode giving a negative
    // index for it.
    m_pKindBox->addItem(QObject::tr("all"), 0);
    // The entries carry the kind's code and not its position, so the search translates a choice
    // the same way as the code of a finding.
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        m_pKindBox->addItem(DiagnoseKindName(i), DiagnoseKindAt(i).nCode);
    m_pBtnQuery = new QPushButton(tr("query"), this);
    m_pBtnQuery->setObjectName(QStringLiteral("m_btnQuery"));
    m_pBtnQuery->setFixedSize(70, 24);
    auto* pFilters = new QHBoxLayout;
    auto* pListCaption = new QLabel(tr("labnote"), this);
    pListCaption->setObjectName(QStringLiteral("m_labNote"));
    QFont listFont = pListCaption->font();
    listFont.setPointSize(10);
    listFont.setBold(true);
    pListCaption->setFont(listFont);
    pFilters->addWidget(pListCaption);
    pFilters->addStretch(1);
    auto* pKeyLabel = new QLabel(tr("keyword"), this);
    pKeyLabel->setObjectName(QStringLiteral("m_labelKey"));
    pKeyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pFilters->addWidget(pKeyLabel);
    pFilters->addWidget(m_pKeyEdit);
    auto* pTypeLabel = new QLabel(tr("type"), this);
    pTypeLabel->setObjectName(QStringLiteral("m_labelType"));
    pTypeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pFilters->addWidget(pTypeLabel);
    pFilters->addWidget(m_pKindBox);
    pFilters->addWidget(m_pBtnQuery);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("item"), tr("chnName"), tr("devName")});
    m_pTable = new QTableView(this);
    // The custom header is put in place before the calls below set the widths and the resize mode,
    // which would otherwise go to the header it replaces.
    m_pTable->setHorizontalHeader(new QLableHeader(Qt::Horizontal, m_pTable));
    ShapeDiagnoseTable(m_pTable, m_pModel, QStringLiteral("tableView"));
    auto* pDelegate = new QTableViewItem(m_pTable);
    pDelegate->m_nTableType = QTableViewItem::ResultStatTable;
    m_pTable->setItemDelegate(pDelegate);
    m_pTable->setColumnWidth(0, 120);
    m_pTable->setColumnWidth(1, 320);
    m_pTable->setColumnWidth(2, 320);
    m_pTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_pStatus = NewStatusLabel(this);

    auto* pCaption = new QLabel(tr("cartogram"), this);
    pCaption->setObjectName(QStringLiteral("m_label"));
    QFont bold = pCaption->font();
    bold.setPointSize(12);
    bold.setBold(true);
    pCaption->setFont(bold);
    auto* pNote = new QLabel(tr("note"), this);
    pNote->setObjectName(QStringLiteral("label"));
    auto* pCaptions = new QHBoxLayout;
    for (QLabel* p : {pCaption, pNote}) {
        p->setMinimumHeight(40);
        p->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        pCaptions->addWidget(p);
    }
    pCaptions->addStretch(1);
    auto* pTop = new QHBoxLayout(this);
    auto* pLayout = new QVBoxLayout;
    pLayout->addLayout(pCaptions);
    auto* pChartCaption = new QLabel(tr("chnCount"), this);
    pChartCaption->setObjectName(QStringLiteral("m_labeCharBarl"));
    pChartCaption->setMaximumHeight(30);
    pLayout->addWidget(pChartCaption);
    pLayout->addWidget(m_pChart, 1);
    pLayout->addLayout(pFilters);
    pLayout->addWidget(m_pTable, 1);
    pLayout->addWidget(m_pStatus);
    // The organisation whose report is counted is chosen in the tree on the right, as wide as the
    // operator drags it, its designed width the least.
    auto* pTreePanel = new QWidget(this);
    pTreePanel->setObjectName(QStringLiteral("wgtTreeTop"));
    auto* pTreeLayout = new QVBoxLayout(pTreePanel);
    pTreeLayout->setContentsMargins(2, 0, 2, 0);
    m_pTreeWnd = new QDeviceTreeWndOrg(pTreePanel);
    m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    pTreeLayout->addWidget(m_pTreeWnd);
    auto* pReportPane = new QWidget(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // The widgets were created as children of the page; setting the layout here moves them under
    // the pane, so the splitter can size them as one.
    pReportPane->setLayout(pLayout);
    pTop->addWidget(MakeSideSplitter(this, pReportPane, pTreePanel, Qt::RightEdge, 190), 1);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemClicked, this, &QDiagnoseRetStat::OnTreeItemClicked);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnReCreateTree, this, &QDiagnoseRetStat::OnReCreateTreeCallback);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &QDiagnoseRetStat::OnBtnSearchClick);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    // Sends an empty report down the normal path to draw the empty table and chart. With no rows
    // the device lookup, still null at this point, is not needed.
    OnGetDiagnoseDate(ABNORMALREPORT());
    // Nothing was asked yet: the page claims no empty result (it may never be able to ask).
    m_pStatus->clear();
}

// Takes both pointers or neither: with one missing, the former state stays as it was. The page
// borrows them and does not delete them.
void QDiagnoseRetStat::Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper)
{
    if (!pDeviceInfo || !pWrapper)
        return;
    m_pDeviceInfo = pDeviceInfo;
    m_pWrapper = pWrapper;
}

// Returns 0 when the tree is set up, and -1 without a worker or when the tree control refuses.
int QDiagnoseRetStat::InitTree(CTreeMsgTransfer* pWorker)
{
    if (!pWorker)
        return -1;
    // Set again on each call, so the next build of the tree asks for the root's report even if an
    // earlier tree had already done so.
    m_bFirstBuild = true;
    // The worker and the filter mode are given to the tree before it is initialised below.
    m_pTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pTreeWnd->SetFilterMode(1);
    // Reports are asked for by department: the tree shows departments only,
    // those without devices too (the worker keeps them).
    if (m_pTreeWnd->InitDeviceTreeCtrl(TREE_TYPE_DEPARTMENT, false, false, 1, 0, false, "", 0x7fff) != 0)
        return -1;
    // Departments without devices stay, whatever the worker's setting: the tree asks for itself.
    m_pTreeWnd->ShowEmptyDepartment(true);
    return 0;
}

// The tree is taken down while the pointers are still set. Once they are null, clicks, rebuilds
// and searches send nothing.
void QDiagnoseRetStat::UnInit()
{
    m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_pDeviceInfo = nullptr;
    m_pWrapper = nullptr;
}

// Empties the tree and locks the filters and the table. The rows and bars already shown remain
// readable.
void QDiagnoseRetStat::Disable()
{
    m_pTreeWnd->ClearTree();
    SetControlsEnabled(false);
}

// Only unlocks the controls. It neither refills the tree nor asks for a report.
void QDiagnoseRetStat::Enable()
{
    SetControlsEnabled(true);
}

// Asks for the report of the clicked node. A null item or one without an id is ignored, and the
// filters then keep their state.
void QDiagnoseRetStat::OnTreeItemClicked(TreeItem* pItem, QWidget*)
{
    if (!pItem || pItem->GetId().empty())
        return;
    if (m_pWrapper)
        m_pWrapper->QueryDiagnoseCount(QByteArray::fromStdString(pItem->GetId()));
    // The new node's report arrives unfiltered, so the filters go back to neutral to match it.
    // Changing them from code does not start a search.
    m_pKeyEdit->clear();
    m_pKindBox->setCurrentIndex(0);
}

// The first build asks for the root's report; later calls ask only when bFull is false. A call
// without a wrapper returns before the flag is cleared, so it does not use up the first build.
void QDiagnoseRetStat::OnReCreateTreeCallback(bool bFull, QWidget*)
{
    if (!m_pWrapper || (bFull && !m_bFirstBuild))
        return;
    m_bFirstBuild = false;
    TreeItem* pRoot = m_pTreeWnd->GetRootItem();
    if (pRoot && !pRoot->GetId().empty())
        m_pWrapper->QueryDiagnoseCount(QByteArray::fromStdString(pRoot->GetId()));
}

// The tree is not in this list; Disable empties it instead of greying it out.
void QDiagnoseRetStat::SetControlsEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeyEdit, m_pKindBox, m_pBtnQuery, m_pTable})
        w->setEnabled(bEnabled);
}

void QDiagnoseRetStat::OnGetDiagnoseDate(const ABNORMALREPORT& report, bool bComplete)
{
    // Stored before FillTable runs, because that method's status text compares the rows shown with
    // the size of m_report. A filtered copy must not replace it, or the total would shrink with
    // the filter.
    if (bComplete)
        m_report = report;
    // A channel the organisation does not know ends the list: the chart and the
    // table's height stay as they were.
    if (!FillTable(report) || !bComplete)
        return;
    // A filtered copy changes the list only: the chart counts the whole report's rows.
    m_counts.fill(0);
    // Counts by the code kept in each row's first cell. Two rows of item 1 and one of item 5 give
    // 0, 2, 0, 0, 0, 1. A code that belongs to no item is listed but adds to no bar.
    for (int nRow = 0; nRow < m_pModel->rowCount(); ++nRow) {
        const int nItem = DiagnoseItemOfCode(m_pModel->item(nRow, 0)->data(Qt::UserRole).toInt());
        if (nItem >= 0)
            ++m_counts[nItem];
    }
    m_pChart->SetCounts(m_counts);
    FitWholeRows(m_pTable);
}

// Narrows the report through the wrapper by keyword and kind. An empty keyword is passed on as it
// is.
void QDiagnoseRetStat::OnBtnSearchClick()
{
    if (!m_pWrapper)
        return;
    DIAGNOSEFILTER filter;
    filter.keyword = m_pKeyEdit->text().toStdString();
    // One item chosen, or all six.
    const int nItem = DiagnoseItemOfCode(m_pKindBox->currentData().toInt());
    // The pointers stand in the order of the item indices, so position i here has to be the flag
    // of DiagnoseKindAt(i).
    int* const flags[] = {&filter.highLight, &filter.lowLight,   &filter.colourCast,
                          &filter.contrast,  &filter.resolution, &filter.videoLost};
    // With item 2 chosen only colourCast becomes 1 and the other five 0; with a negative index all
    // six become 1.
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        *flags[i] = nItem < 0 || nItem == i;
    m_pWrapper->FilterDiagnoseDate(filter);
}

// QLineEdit lets Return travel on to its parent, so pressing it in the keyword field searches.
// Both the main key and the keypad's Enter count, and the event still goes to the base class.
void QDiagnoseRetStat::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)
        OnBtnSearchClick();
    QWidget::keyPressEvent(pEvent);
}

// Replaces the table's rows and returns false at the first channel without a name, leaving the
// rows added before it in place. On success the text measures against the whole report: a filter
// that leaves none of 20 findings reads 0 of 20, not that there is no finding.
bool QDiagnoseRetStat::FillTable(const ABNORMALREPORT& rows)
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const ReportFinding& f : rows) {
        const int nItem = DiagnoseItemOfCode(f.nCode);
        std::string channel, device;
        const QByteArray id = f.strCameraId.toUtf8();
        // A missing device lookup counts as an unknown channel. The channel being looked up is
        // among those not shown: with 10 findings and 4 rows already added, the text says 6.
        if (!m_pDeviceInfo || m_pDeviceInfo->GetChannelAndDeviceName(id.constData(), channel, device) != 0) {
            // A list cut short says so: the operator would take the rows shown for the whole report.
            m_pStatus->setText(
                tr("The list stops at a channel this client does not know: %1 finding(s) not shown.")
                    .arg(rows.size() - m_pModel->rowCount()));
            return false;
        }
        const QString strChannel = QString::fromStdString(channel);
        auto* pKind = new QStandardItem(DiagnoseKindName(nItem));
        // The code is kept beside the translated name, since OnGetDiagnoseDate counts by code and
        // not by text.
        pKind->setData(f.nCode, Qt::UserRole);
        // A code outside the known items has no entry to take a colour from, so its text keeps the
        // default one.
        if (nItem >= 0)
            pKind->setForeground(DiagnoseKindAt(nItem).colour);
        auto* pChannel = new QStandardItem(strChannel);
        // The full name goes into the tip as well, for when the column is too narrow to show it.
        pChannel->setToolTip(strChannel);
        auto* pDevice = new QStandardItem(QString::fromStdString(device));
        for (QStandardItem* p : {pKind, pChannel, pDevice})
            p->setTextAlignment(Qt::AlignCenter);
        m_pModel->appendRow({pKind, pChannel, pDevice});
    }
    // A filter that narrows the list says how much of the report it shows, so the operator does not
    // take the rows left for the whole report.
    m_pStatus->setText(m_report.isEmpty()
                           ? tr("No abnormal finding for this node.")
                           : tr("%1 of %2 finding(s) shown.").arg(m_pModel->rowCount()).arg(m_report.size()));
    // Tells OnGetDiagnoseDate that every row was listed, so the chart may be counted from the
    // table.
    return true;
}

}  // namespace GXM
