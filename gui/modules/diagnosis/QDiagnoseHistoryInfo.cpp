/*
 * Shows one channel's verdicts in a dialog with a table tab and a chart tab. SetChnInfo fixes the
 * channel, AskHistory sends the query through the wrapper, and OnGetDiagnoseChnDate fills the
 * table from the answer. An answer marked complete also refreshes the chart's counts, while a
 * filtered copy changes the table and the status text only. The search button gathers the boxes,
 * combos and time bounds into a filter for the wrapper. The camera id ties these steps together,
 * so SetChnInfo has to come before AskHistory, and answers for another id are dropped.
 */
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/CLocalTimeText.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QBarChart.h"
#include "gui/modules/diagnosis/QCalendarCtrlEx.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"

namespace GXM {

namespace {
// Used both to print the table's times and to read the bounds back from the edits, so text put
// into an edit has to follow this format or BoundOf answers -1.
const char kTimeFormat[] = "yyyy-MM-dd HH:mm:ss";
// The item boxes' names, in screen order.
// The item boxes' words, in screen order.
const char* const kCheckTexts[kDiagnoseKindCount] = {
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "hight"),
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "low"),
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "color"),
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "contrast"),
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "resultion"),
    QT_TRANSLATE_NOOP("GXM::QDiagnoseHistoryInfo", "vidoelost")};
// Runs parallel to kCheckTexts: the constructor reads both tables and DiagnoseKindAt with the same
// index, so the three orders have to stay equal.
const char* const kCheckNames[kDiagnoseKindCount] = {"m_checkHight",    "m_checkLow",        "m_checkColor",
                                                     "m_checkContrast", "m_checkResolution", "m_checkLost"};

QLabel* BoldLabel(const QString& strText, const char* pszName, QWidget* pParent)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(QString::fromLatin1(pszName));
    QFont bold = pLabel->font();
    bold.setBold(true);
    pLabel->setFont(bold);
    return pLabel;
}

// Seconds of a bound's text; 0 (no bound) for an empty one, -1 for one that does not read.
int64_t BoundOf(const QLineEdit* pEdit)
{
    // Trimmed first, so a text of blanks alone counts as no bound instead of an unreadable one.
    const QString strText = pEdit->text().trimmed();
    if (strText.isEmpty())
        return 0;
    const QNoDstDateTime t = QNoDstDateTime::fromString(strText, QString::fromLatin1(kTimeFormat));
    return t.isValid() ? static_cast<int64_t>(t.toTime_t()) : -1;
}
}  // namespace

// Builds all widgets, then connects them and resets the filter. The counts start with one zero per
// item, so they can be indexed by kind before an answer has arrived.
QDiagnoseHistoryInfo::QDiagnoseHistoryInfo(QWidget* pParent)
    : QBmpDialog(pParent), m_counts(kDiagnoseKindCount, 0)
{
    // A window of its own over the page; its title row closes it too.
    setWindowFlags(windowFlags() | Qt::Dialog);
    // Set early because the style sheet is loaded with objectName() near the end of the
    // constructor.
    setObjectName(QStringLiteral("QDiagnoseHistoryInfo"));
    setWindowTitle(tr("QDiagnoseHistoryInfo"));
    resize(831, 530);
    setMinimumHeight(500);

    // The channel's names, cut to their labels, whole in their tips.
    auto* pNames = new QHBoxLayout;
    m_pLabChnName = new QLabel(this);
    m_pLabChnName->setObjectName(QStringLiteral("m_labChnName"));
    m_pLabChnName->setFixedWidth(151);
    m_pLabDevName = new QLabel(this);
    m_pLabDevName->setObjectName(QStringLiteral("m_labDevName"));
    m_pLabDevName->setFixedWidth(141);
    // QLabel guesses the format by default, so a channel name that contains markup, such as <b>,
    // would be rendered instead of shown as it is.
    for (QLabel* p : {m_pLabChnName, m_pLabDevName})
        p->setTextFormat(Qt::PlainText);
    pNames->addWidget(BoldLabel(tr("chnname"), "labelChn", this));
    pNames->addWidget(m_pLabChnName);
    pNames->addWidget(BoldLabel(tr("devname"), "labelDev", this));
    pNames->addWidget(m_pLabDevName);
    pNames->addStretch(1);

    // The search area: the bounds are picked on the calendar, not typed.
    m_pEditBegin = new QLineEdit(this);
    m_pEditBegin->setObjectName(QStringLiteral("m_editBegTime"));
    m_pEditEnd = new QLineEdit(this);
    m_pEditEnd->setObjectName(QStringLiteral("m_editEndTime"));
    // A read-only edit refuses typing but still receives the mouse, so eventFilter can open the
    // calendar from a press on it.
    for (QLineEdit* p : {m_pEditBegin, m_pEditEnd}) {
        p->setReadOnly(true);
        p->setMinimumWidth(140);
        p->installEventFilter(this);
    }
    m_pShowType = new QComboBox(this);
    m_pShowType->setObjectName(QStringLiteral("m_comShowType"));
    // The order is part of the filter: OnBtnSearchClick sends the bare index, so 0 means all types
    // and 1 abnormal only.
    m_pShowType->addItem(QObject::tr("alltype"));
    m_pShowType->addItem(QObject::tr("abnormalonly"));
    m_pActionState = new QComboBox(this);
    m_pActionState->setObjectName(QStringLiteral("m_comActStatue"));
    // Sent as a bare index too: 0 for all results, 1 for succeeded, 2 for failed. A new entry
    // placed between these would shift the meaning of those after it.
    m_pActionState->addItem(QObject::tr("allresult"));
    m_pActionState->addItem(QObject::tr("succeed"));
    m_pActionState->addItem(QObject::tr("failed"));
    for (QComboBox* p : {m_pShowType, m_pActionState})
        p->setMinimumWidth(150);
    m_pBtnQuery = new QPushButton(tr("query"), this);
    m_pBtnQuery->setObjectName(QStringLiteral("m_btnQuery"));
    m_pBtnQuery->setFixedSize(70, 24);
    // Two rows, the span above the choices, so the search area fits the dialog's width.
    auto* pSearch = new QGridLayout;
    pSearch->addWidget(BoldLabel(tr("begintime"), "labBeginTime", this), 0, 0);
    pSearch->addWidget(m_pEditBegin, 0, 1);
    pSearch->addWidget(BoldLabel(tr("endtime"), "labEndTime", this), 0, 2);
    pSearch->addWidget(m_pEditEnd, 0, 3);
    auto* pShowRes = new QLabel(tr("showresult"), this);
    pShowRes->setObjectName(QStringLiteral("labShowRes"));
    pSearch->addWidget(pShowRes, 1, 0);
    pSearch->addWidget(m_pShowType, 1, 1);
    auto* pActStatue = new QLabel(tr("actionstatue"), this);
    pActStatue->setObjectName(QStringLiteral("labActStatue"));
    pSearch->addWidget(pActStatue, 1, 2);
    pSearch->addWidget(m_pActionState, 1, 3);
    pSearch->addWidget(m_pBtnQuery, 1, 4);
    // Column 5 holds nothing and takes the spare width, which keeps the fields in columns 0 to 4
    // together on the left.
    pSearch->setColumnStretch(5, 1);

    // The items shown: All, then each item with its colour.
    auto* pShown = new QWidget(this);
    pShown->setObjectName(QStringLiteral("m_widgetShow"));
    pShown->setFixedHeight(40);
    auto* pItems = new QHBoxLayout(pShown);
    pItems->setContentsMargins(0, 0, 0, 0);
    auto* pShow = new QLabel(tr("show"), pShown);
    pShow->setObjectName(QStringLiteral("m_labelAll"));
    pItems->addWidget(pShow);
    m_pCheckAll = new QCheckBox(tr("All"), pShown);
    m_pCheckAll->setObjectName(QStringLiteral("m_checkAll"));
    pItems->addWidget(m_pCheckAll);
    // The colour comes from DiagnoseKindAt, so each box carries the colour its item has in the
    // shared table of kinds.
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        QPixmap swatch(13, 13);
        swatch.fill(DiagnoseKindAt(i).colour);
        m_pItemChecks[i] = new QCheckBox(tr(kCheckTexts[i]), pShown);
        m_pItemChecks[i]->setObjectName(QString::fromLatin1(kCheckNames[i]));
        m_pItemChecks[i]->setIcon(QIcon(swatch));
        pItems->addWidget(m_pItemChecks[i]);
    }
    pItems->addStretch(1);
    // Connected to clicked and not to toggled: OnItemChecked calls setChecked on these same boxes,
    // which emits toggled but never clicked, so the slot does not call itself again.
    for (QCheckBox* pBox : m_pItemChecks)
        connect(pBox, &QCheckBox::clicked, this, [this, pBox] { OnItemChecked(pBox); });
    connect(m_pCheckAll, &QCheckBox::clicked, this, [this] { OnItemChecked(m_pCheckAll); });

    // The three columns follow the Column enum, and rows are appended in that order.
    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    // The verdict column's header holds the item pictures.
    m_pModel->setHorizontalHeaderLabels(
        {QDiagnoseChnList::tr("time"), QString(), QDiagnoseChnList::tr("operation")});
    m_pTable = new QZRTableView(this);
    m_pHeader = new QLableHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    ShapeDiagnoseTable(m_pTable, m_pModel, QStringLiteral("tableView"));
    auto* pDelegate = new QTableViewItem(m_pTable);
    pDelegate->m_nTableType = QTableViewItem::HistoryTable;
    m_pTable->setItemDelegate(pDelegate);
    m_pHeader->AddCheckSection(ColVerdict);
    m_pHeader->SetChecked(ColVerdict, false);
    // Modes and widths of single sections need those sections to exist, so these calls stay after
    // the one that takes the model.
    m_pHeader->setSectionResizeMode(ColTime, QHeaderView::Stretch);
    m_pHeader->setStretchLastSection(false);
    // Each item picture gets 50 pixels, so six items make 300. ApplyShownItems narrows the column
    // when fewer are chosen.
    m_pTable->setColumnWidth(ColVerdict, 50 * kDiagnoseKindCount);
    m_pHeader->setSectionResizeMode(ColOperation, QHeaderView::Fixed);
    m_pTable->setColumnWidth(ColOperation, 100);
    // The signal carries the button as well as the row; only the playback button leads to an
    // action here.
    connect(m_pTable, &QZRTableView::sgnOnMouseClickEvent, this, [this](int nButton, int nRow) {
        if (nButton == QTableViewItem::PlaybackButton)
            PlayVerdict(nRow);
    });
    m_pPlayback = new QPlaybackWnd(this);
    m_pPlayback->setGeometry(200, 100, 450, 380);
    m_pPlayback->hide();

    auto* pListTab = new QWidget(this);
    pListTab->setObjectName(QStringLiteral("tab"));
    auto* pList = new QVBoxLayout(pListTab);
    pList->addLayout(pSearch);
    pList->addWidget(pShown);
    pList->addWidget(NewDiagnoseLegend(pListTab));
    pList->addWidget(m_pTable, 1);
    auto* pChartTab = new QWidget(this);
    pChartTab->setObjectName(QStringLiteral("tab_2"));
    auto* pChartLayout = new QVBoxLayout(pChartTab);
    pChartLayout->addWidget(new QLabel(tr("chnCount"), pChartTab));
    m_pChart = new QBarChart(pChartTab);
    m_pChart->setObjectName(QStringLiteral("m_pChar"));
    m_pChart->setAxisTitle(QwtPlot::yLeft, tr("Abnormal verdicts"));
    pChartLayout->addWidget(m_pChart, 1);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pTabs->addTab(pListTab, tr("Tablist"));
    m_pTabs->addTab(pChartTab, tr("Tabresult"));
    // Placed below the tabs and not inside one, so the status can be read from the list and from
    // the chart.
    m_pStatus = NewStatusLabel(this);

    auto* pTitleRow = new QWidget(this);
    pTitleRow->setObjectName(QStringLiteral("widget_10"));
    pTitleRow->setMaximumHeight(35);
    auto* pTitleLayout = new QHBoxLayout(pTitleRow);
    pTitleLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = BoldLabel(tr("chnHisInfo"), "label_2", pTitleRow);
    pTitleLayout->addWidget(pTitle);
    pTitleLayout->addStretch(1);
    m_pBtnClose = new QPushButton(pTitleRow);
    m_pBtnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pBtnClose->setFixedSize(20, 20);
    m_pBtnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_pBtnClose->setToolTip(tr("Close"));
    pTitleLayout->addWidget(m_pBtnClose);
    connect(m_pBtnClose, &QPushButton::clicked, this, [this] { done(0); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->addWidget(pTitleRow);
    pLayout->addLayout(pNames);
    pLayout->addWidget(m_pTabs, 1);
    pLayout->addWidget(m_pStatus);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &QDiagnoseHistoryInfo::OnBtnSearchClick);

    m_pCalendar = new QCalendarCtrlEx(this);
    // A popup also closes on a click outside it. Neither OK nor Clear is signalled then, and the
    // edit keeps the text it had.
    m_pCalendar->setWindowFlags(Qt::Popup);
    m_pCalendar->hide();
    connect(m_pCalendar, &QCalendarCtrlEx::sgnBtnOkClick, this, &QDiagnoseHistoryInfo::OnCalendarCtrlOk);
    connect(m_pCalendar, &QCalendarCtrlEx::sgnBtnClearClick, this, &QDiagnoseHistoryInfo::OnClearEditTime);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    // Comes last because it touches the boxes, edits, combos, tabs, header, table and status
    // label, all of which have to exist by now.
    ResetFilter();
}

// Chooses the channel for the calls that follow. Given the same id again it keeps the rows and
// counts and only renews the names.
void QDiagnoseHistoryInfo::SetChnInfo(const QString& strChannel, const QString& strDevice,
                                      const QString& strCameraId)
{
    // Another channel's rows must never stand under this one's names.
    if (strCameraId != m_strCameraId) {
        m_pModel->removeRows(0, m_pModel->rowCount());
        m_counts.fill(0);
        // The chart is handed the zeros explicitly, as changing m_counts alone does not reach it.
        m_pChart->SetCounts(m_counts);
    }
    // AskHistory queries with this id and OnGetDiagnoseChnDate compares answers with it, so an
    // answer still under way for the former channel is ignored from here on.
    m_strCameraId = strCameraId;
    m_strChnName = strChannel;
    m_strDevName = strDevice;
    // The labels may hold shortened text, so the full names stay in the members, where PlayVerdict
    // takes them from.
    SetElidedName(m_pLabChnName, strChannel);
    SetElidedName(m_pLabDevName, strDevice);
}

// Returns the inputs to their defaults without running a search. The rows and counts are left
// alone here; SetChnInfo removes them when the channel changes.
void QDiagnoseHistoryInfo::ResetFilter()
{
    // Checking a box from code emits no clicked signal, so OnItemChecked is called by hand to
    // carry the state to the six items and to m_nShownKinds.
    m_pCheckAll->setChecked(true);
    OnItemChecked(m_pCheckAll);
    m_pEditBegin->clear();
    m_pEditEnd->clear();
    m_pShowType->setCurrentIndex(0);
    m_pActionState->setCurrentIndex(0);
    m_pTabs->setCurrentIndex(0);
    // Needs the m_nShownKinds that OnItemChecked has just counted, so it has to follow that call.
    ApplyShownItems();
    m_pStatus->clear();
}

// Returns 0 once the request is accepted and -1 otherwise. The verdicts themselves arrive later
// through OnGetDiagnoseChnDate.
int QDiagnoseHistoryInfo::AskHistory()
{
    // The query spans from second 0 to this moment. The wrapper and the id are tested first, and
    // the short circuit keeps a null wrapper from being called.
    const int64_t nNow = QNoDstDateTime::currentDateTime().toTime_t();
    if (!m_pWrapper || m_strCameraId.isEmpty() ||
        m_pWrapper->QueryChnDiagnoseCount(m_strCameraId.toUtf8(), 0, nNow) != 0) {
        // Said, as an empty history would read as a channel without verdicts.
        m_pStatus->setText(tr("The history cannot be asked for now."));
        return -1;
    }
    // Stays visible until an answer for this channel replaces it with a count or an empty notice.
    m_pStatus->setText(tr("Asking the server..."));
    return 0;
}

// Locks the search controls and the table. The tabs and the close button are not in the list, so
// the dialog can still be read and closed.
void QDiagnoseHistoryInfo::SetControlsEnabled(bool bEnabled)
{
    // An event filter sees a mouse press before the widget's own handling turns it away for being
    // disabled, so this flag is what stops eventFilter from opening the calendar.
    m_bEnabled = bEnabled;
    // An open popup is a window of its own and could otherwise still deliver a time to the locked
    // edits.
    if (!bEnabled)
        m_pCalendar->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{m_pActionState, m_pShowType, m_pEditBegin, m_pEditEnd,
                                                      m_pBtnQuery, m_pCheckAll, m_pTable})
        w->setEnabled(bEnabled);
    for (QCheckBox* pBox : m_pItemChecks)
        pBox->setEnabled(bEnabled);
}

// Drops the borrowed pointers, which this dialog does not delete. Afterwards AskHistory reports
// that it cannot ask, the search does nothing and PlayVerdict treats the device as not known.
void QDiagnoseHistoryInfo::UnInit()
{
    m_pWrapper = nullptr;
    m_pDeviceInfo = nullptr;
    m_pPlayback->UnInit();
}

int QDiagnoseHistoryInfo::InitPlayback(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback,
                                       CQueryImp* pQuery, IRenderComponent* pRender,
                                       IOprLogHandleComponent* pOprLog)
{
    // Kept whatever the playback window's Init returns, because PlayVerdict looks the device up on
    // its own.
    m_pDeviceInfo = pInfo;
    return m_pPlayback->Init(pInfo, pPlayback, pQuery, pRender, pOprLog);
}

// A value out of range is replaced by the default and not cut to the nearest limit: a Forward of
// 3600 is kept, while 3601 or -5 gives 90.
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
    // The model's item() answers null for a row that does not exist, and the lines below use its
    // result unchecked.
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    // The raw seconds and the verdict's values were stored in the items when the row was made, so
    // nothing is parsed back from the displayed text.
    const uint32_t nTime = m_pModel->item(nRow, ColTime)->data(Qt::UserRole).toUInt();
    const DIAGNOSEVALUE values = m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>();
    // A channel whose device is not known shows its texts and plays nothing.
    DeviceInfo device;
    const bool bKnown = m_pDeviceInfo &&
                        m_pDeviceInfo->GetDeviceInfoByChnlId(m_strCameraId.toUtf8().constData(), device) == 0;
    // The seconds before the verdict are passed ahead of the seconds after it. Both are plain
    // ints, so a swap would compile unnoticed. With the defaults that is 60 before and 90 after.
    m_pPlayback->PlayAround(m_strChnName, m_strDevName, m_pModel->item(nRow, ColTime)->text(), nTime,
                            m_nBackward, m_nForward, m_strCameraId, values, bKnown);
}

// Clearing one item while all are checked leaves five shown and unchecks "All"; checking it again
// makes six and checks "All" again. Clicking "All" off clears every item and counts 0. The table
// is not touched until ApplyShownItems runs.
void QDiagnoseHistoryInfo::OnItemChecked(QCheckBox* pClicked)
{
    bool bAll = true;
    int nShown = 0;
    for (QCheckBox* pBox : m_pItemChecks) {
        // Copied to the box before it is read below, so the count already reflects the new state.
        if (pClicked == m_pCheckAll)
            pBox->setChecked(m_pCheckAll->isChecked());
        bAll = bAll && pBox->isChecked();
        nShown += pBox->isChecked();
    }
    m_pCheckAll->setChecked(bAll);
    m_nShownKinds = nShown;
}

// Carries the boxes' state to the header and the verdict column. It relies on m_nShownKinds
// matching the boxes: three chosen items make the column 150 pixels wide.
void QDiagnoseHistoryInfo::ApplyShownItems()
{
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        m_pHeader->m_show[i] = m_pItemChecks[i]->isChecked() ? 1 : 0;
    m_pTable->setColumnWidth(ColVerdict, 50 * m_nShownKinds);
    // m_show is a plain array, so writing it triggers no repaint; without this the header could
    // keep its former pictures.
    m_pHeader->viewport()->update();
}

// Nothing is asked of the server here: the wrapper gets the filter. Boxes clicked since the last
// search or reset take effect in the table now, not at the click.
void QDiagnoseHistoryInfo::OnBtnSearchClick()
{
    if (!m_pWrapper)
        return;
    const int64_t nBegin = BoundOf(m_pEditBegin), nEnd = BoundOf(m_pEditEnd);
    if (nBegin < 0 || nEnd < 0)
        return;  // the edits take their texts from the calendar only
    // Compared only when both bounds are set, since 0 means an open end. Equal bounds pass, and a
    // begin without an end is a valid span.
    if (nBegin != 0 && nEnd != 0 && nBegin > nEnd) {
        PageServicesOf(this).Tell(this, tr("begtime is large than endtime!"));
        return;
    }
    // The box indices follow the screen order of kCheckTexts, so reordering that table means
    // changing these assignments too.
    DIAGNOSEHISFILTER filter;
    filter.highLight = m_pItemChecks[0]->isChecked();
    filter.lowLight = m_pItemChecks[1]->isChecked();
    filter.colourCast = m_pItemChecks[2]->isChecked();
    filter.contrast = m_pItemChecks[3]->isChecked();
    filter.resolution = m_pItemChecks[4]->isChecked();
    filter.videoLost = m_pItemChecks[5]->isChecked();
    filter.showType = m_pShowType->currentIndex();
    filter.actionState = m_pActionState->currentIndex();
    filter.beginTime = nBegin;
    filter.endTime = nEnd;
    m_pWrapper->FilterDiagnoseChnDate(filter);
    ApplyShownItems();
}

// Rebuilds the table from an answer. bComplete is true for the channel's whole history and false
// for a copy narrowed by the filter.
void QDiagnoseHistoryInfo::OnGetDiagnoseChnDate(const QString& strCameraId, const LASTCOUNTRES& history,
                                                bool bComplete)
{
    if (strCameraId != m_strCameraId)
        return;  // the answer of a channel shown before
    m_pModel->removeRows(0, m_pModel->rowCount());
    CLocalTimeText times(QString::fromLatin1(kTimeFormat));
    for (const ChnVerdict& v : history) {
        QList<QStandardItem*> row;
        const uint32_t nTime = static_cast<uint32_t>(v.nDiagTime);
        auto* pTime = new QStandardItem(times.Text(nTime));
        // PlayVerdict reads these seconds back, so the role and the unsigned type have to match
        // there.
        pTime->setData(nTime, Qt::UserRole);
        pTime->setTextAlignment(Qt::AlignCenter);
        // The delegate draws the verdict as the items' state pictures; the words are its tip.
        auto* pVerdict = new QStandardItem;
        // Two roles on one item: the single worst state under UserRole, and all six values under
        // kVerdictRole for PlayVerdict.
        pVerdict->setData(WorstDiagnoseState(v.values), Qt::UserRole);
        pVerdict->setData(QVariant::fromValue(v.values), kVerdictRole);
        pVerdict->setToolTip(DiagnoseVerdictText(v.values));
        // The operation column gets an empty item, so each row has all three cells.
        row << pTime << pVerdict << new QStandardItem;
        m_pModel->appendRow(row);
    }
    if (bComplete) {
        // The chart counts the channel's whole history; a filtered copy leaves it.
        m_counts.fill(0);
        // One verdict can raise several bars: abnormal in items 0 and 5, it adds 1 to each of
        // them. Warnings add nothing, as only DiagAbnormal compares equal.
        for (const ChnVerdict& v : history)
            for (int i = 0; i < kDiagnoseKindCount; ++i)
                m_counts[i] += v.values.At(i) == DiagAbnormal;
        m_pChart->SetCounts(m_counts);
        FitWholeRows(m_pTable);
    }
    // The count tells a whole history from a page of it cut short (the table shows whole rows only).
    m_pStatus->setText(history.isEmpty() ? (bComplete ? tr("This channel has no verdict.")
                                                      : tr("No verdict matches the filter."))
                                         : tr("%1 verdict(s).").arg(history.size()));
}

// Reacts to the two time edits only and hands each event on to the base class, so the edits still
// get their normal handling.
bool QDiagnoseHistoryInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pEdit = qobject_cast<QLineEdit*>(pWatched);
    if (m_bEnabled && pEdit && (pEdit == m_pEditBegin || pEdit == m_pEditEnd)) {
        if (pEvent->type() == QEvent::Enter)
            pEdit->setCursor(Qt::PointingHandCursor);
        else if (pEvent->type() == QEvent::MouseButtonPress)
            OpenCalendar(pEdit);
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

void QDiagnoseHistoryInfo::OpenCalendar(QLineEdit* pEdit)
{
    if (!m_pCalendar)
        return;
    // Remembered because the calendar's signals do not say which edit they are for;
    // OnCalendarCtrlOk and OnClearEditTime choose by it.
    m_nPicked = pEdit == m_pEditBegin ? PickedBegin : PickedEnd;
    const QString strText = pEdit->text().trimmed();
    // The calendar opens just under its edit.
    m_pCalendar->move(pEdit->mapToGlobal(QPoint(10, pEdit->height())));
    m_pCalendar->show();
    m_pCalendar->activateWindow();
    m_pCalendar->setFocus();
    // An edit that already holds a time opens the calendar at that time; an empty or unreadable
    // one opens it at the current time.
    const QNoDstDateTime t = QNoDstDateTime::fromString(strText, QString::fromLatin1(kTimeFormat));
    if (strText.isEmpty() || !t.isValid())
        m_pCalendar->SetCurrentTime();
    else
        m_pCalendar->SetDateTime(t);
}

// Writes the text as it was delivered. BoundOf parses it at the next search, so the calendar has
// to deliver it in kTimeFormat.
void QDiagnoseHistoryInfo::OnCalendarCtrlOk(const QString& strDateTime)
{
    if (!m_pCalendar)
        return;
    if (m_nPicked == PickedBegin)
        m_pEditBegin->setText(strDateTime);
    else if (m_nPicked == PickedEnd)
        m_pEditEnd->setText(strDateTime);
    m_pCalendar->hide();
}

// An emptied edit reads as 0 in BoundOf, which lifts that bound. The list itself changes only with
// the next search.
void QDiagnoseHistoryInfo::OnClearEditTime()
{
    if (!m_pCalendar)
        return;
    if (m_nPicked == PickedBegin)
        m_pEditBegin->clear();
    else if (m_nPicked == PickedEnd)
        m_pEditEnd->clear();
    m_pCalendar->hide();
}

}  // namespace GXM
