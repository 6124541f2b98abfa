/*
 * Lists the diagnosis verdicts of the channels under a department chosen in the tree, with filters
 * above the table and windows for a row's history, live picture and playback. A tree click or a
 * tree build asks the wrapper for verdicts; the answer comes in through OnQueryDiagnoseChnDate,
 * which keeps it and has Fill write the rows. Each row carries its channel id, time and verdict as
 * item data, and the Show methods read them back from there. Init must supply the device component
 * and the wrapper first: without them queries do nothing and Fill leaves an empty table.
 */
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/common/QSideSplitter.h"

#include <cstdlib>

#include <QCheckBox>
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
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/diagnosis/DiagnoseKinds.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QDiagnoseRowModel.h"
#include "gui/modules/diagnosis/QDiagnoseTableWidgets.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"

namespace GXM {

// Ranks the states abnormal, offline, warning, unknown, and then everything else, and returns the
// highest found among the items. Offline beside warning gives offline, since 3 beats 2. The search
// starts from DiagNormal and replaces it only on a strictly higher rank, so a value outside the
// four named states is never returned.
int WorstDiagnoseState(const DIAGNOSEVALUE& values)
{
    int worst = DiagNormal;
    auto rank = [](int v) {
        return v == DiagAbnormal ? 4 : v == DiagOffline ? 3 : v == DiagWarning ? 2 : v == DiagUnknown ? 1 : 0;
    };
    for (int i = 0; i < kDiagnoseKindCount; ++i)
        if (rank(values.At(i)) > rank(worst))
            worst = values.At(i);
    return worst;
}

namespace {
// The item boxes' words, in screen order.
const char* const kCheckTexts[kDiagnoseKindCount] = {QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "hight"),
                                                     QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "low"),
                                                     QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "color"),
                                                     QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "contrast"),
                                                     QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "resultion"),
                                                     QT_TRANSLATE_NOOP("GXM::QDiagnoseChnList", "vidoelost")};
// One index runs through these names, kCheckTexts, DiagnoseKindAt, the verdict's At and the filter
// flags in OnBtnQueryClick. Reordering one of them alone would tie a box to another item's colour
// or verdict.
const char* const kCheckNames[kDiagnoseKindCount] = {"m_checkHight",    "m_checkLow",        "m_checkColor",
                                                     "m_checkContrast", "m_checkResolution", "m_checkLost"};
}  // namespace

QDiagnoseChnList::QDiagnoseChnList(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QDiagnoseChnList"));
    setWindowTitle(tr("QDiagnoseChnList"));
    resize(985, 585);
    auto* pItems = new QHBoxLayout;
    auto* pShow = new QLabel(tr("show"), this);
    pShow->setObjectName(QStringLiteral("m_labelAll"));
    pItems->addWidget(pShow);
    m_pCheckAll = new QCheckBox(tr("All"), this);
    m_pCheckAll->setObjectName(QStringLiteral("m_checkAll"));
    pItems->addWidget(m_pCheckAll);
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        QPixmap swatch(13, 13);
        swatch.fill(DiagnoseKindAt(i).colour);
        // The table holds the untranslated words, marked there under this class's context so that
        // tr can find their translations at run time.
        m_pItemChecks[i] = new QCheckBox(tr(kCheckTexts[i]), this);
        m_pItemChecks[i]->setObjectName(QString::fromLatin1(kCheckNames[i]));
        m_pItemChecks[i]->setIcon(QIcon(swatch));
        pItems->addWidget(m_pItemChecks[i]);
    }
    pItems->addStretch(1);
    // The boxes are wired to clicked, not toggled: setChecked does not emit clicked, so
    // OnItemChecked can set boxes without calling itself again.
    for (QCheckBox* pBox : m_pItemChecks)
        connect(pBox, &QCheckBox::clicked, this, [this, pBox] { OnItemChecked(pBox); });
    connect(m_pCheckAll, &QCheckBox::clicked, this, [this] { OnItemChecked(m_pCheckAll); });
    m_pCheckAll->setChecked(true);
    // Setting the box from code runs no click handler, so the call is made by hand to tick the
    // item boxes as well. They must already exist here.
    OnItemChecked(m_pCheckAll);
    auto* pFilters = new QHBoxLayout;
    m_pKeyEdit = new QLineEdit(this);
    m_pKeyEdit->setObjectName(QStringLiteral("m_editKey"));
    m_pKeyEdit->setMaxLength(64);
    m_pKeyEdit->setMaximumWidth(150);
    m_pShowType = new QComboBox(this);
    m_pShowType->setObjectName(QStringLiteral("m_comtype"));
    // The query sends the current index of this box and of the result box, not the item data, and
    // ResetFilter goes back to index 0. The order of the entries is therefore part of the filter's
    // meaning, and the unrestricted choice must stay first.
    m_pShowType->addItem(tr("alltype"), 0);
    m_pShowType->addItem(tr("abnormalonly"), 1);
    m_pActionState = new QComboBox(this);
    m_pActionState->setObjectName(QStringLiteral("m_comStatue"));
    m_pActionState->addItem(tr("allresult"), 0);
    m_pActionState->addItem(tr("succeed"), 1);
    m_pActionState->addItem(tr("failed"), 2);
    m_pActionState->setToolTip(tr("Whether the shown items could be diagnosed"));
    m_pBtnQuery = new QPushButton(tr("query"), this);
    m_pBtnQuery->setObjectName(QStringLiteral("m_btnQuery"));
    m_pBtnQuery->setFixedSize(70, 24);
    auto* pKeyword = new QLabel(tr("keyword"), this);
    pKeyword->setObjectName(QStringLiteral("labeKey"));
    pFilters->addWidget(pKeyword);
    pFilters->addWidget(m_pKeyEdit);
    pFilters->addWidget(new QLabel(tr("showtype"), this));
    pFilters->addWidget(m_pShowType);
    auto* pActionState = new QLabel(tr("actionstatue"), this);
    pActionState->setObjectName(QStringLiteral("label_4"));
    pFilters->addWidget(pActionState);
    pFilters->addWidget(m_pActionState);
    pFilters->addWidget(m_pBtnQuery);
    pFilters->addStretch(1);
    // The row's own buttons are painted in its cell, for the mouse only: this button (and a double
    // click) opens the current row's history from the keyboard too.
    m_pBtnHistory = new QPushButton(tr("History"), this);
    m_pBtnHistory->setObjectName(QStringLiteral("m_btnHistory"));
    pFilters->addWidget(m_pBtnHistory);

    m_pModel = new QDiagnoseRowModel(ColumnCount, this);
    // The verdict column's header holds the item pictures, its name is the tool tip.
    m_pModel->setHorizontalHeaderLabels(
        {tr("chnName"), tr("devName"), tr("time"), QString(), tr("operation")});
    m_pModel->setHeaderData(ColVerdict, Qt::Horizontal, tr("Verdict"), Qt::ToolTipRole);
    m_pTable = new QZRTableView(this);
    m_pHeader = new QLableHeader(Qt::Horizontal, m_pTable);
    m_pTable->setHorizontalHeader(m_pHeader);
    ShapeDiagnoseTable(m_pTable, m_pModel, QStringLiteral("m_tableInfo"));
    auto* pDelegate = new QTableViewItem(m_pTable);
    pDelegate->m_nTableType = QTableViewItem::ChnListTable;
    m_pTable->setItemDelegate(pDelegate);
    m_pHeader->AddCheckSection(ColVerdict);
    m_pHeader->SetChecked(ColVerdict, false);
    m_pTable->setColumnWidth(ColChannel, 110);
    m_pTable->setColumnWidth(ColDevice, 110);
    m_pTable->setColumnWidth(ColTime, 145);
    // 300 is six items at the 50 pixels each that ShowCheckedItems uses, matching the start with
    // every box ticked.
    m_pTable->setColumnWidth(ColVerdict, 300);
    m_pTable->setTextElideMode(Qt::ElideRight);
    m_pStatus = NewStatusLabel(this);

    auto* pTop = new QHBoxLayout(this);
    auto* pLayout = new QVBoxLayout;
    pLayout->addLayout(pItems);
    pLayout->addLayout(pFilters);
    pLayout->addWidget(NewDiagnoseLegend(this));
    pLayout->addWidget(m_pTable, 1);
    pLayout->addWidget(m_pStatus);
    // The organisation whose channels are listed is chosen in the tree on the right, as wide as the
    // operator drags it, its designed width the least: long department names can be read whole.
    m_pTreeWnd = new QDeviceTreeWndOrg(this);
    m_pTreeWnd->setObjectName(QStringLiteral("m_TreeWnd"));
    auto* pListPane = new QWidget(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    // Setting the layout makes the pane the parent of the widgets in it, although they were
    // created with this widget as parent. The splitter then moves them as one side.
    pListPane->setLayout(pLayout);
    pTop->addWidget(MakeSideSplitter(this, pListPane, m_pTreeWnd, Qt::RightEdge, 186), 1);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnItemClicked, this, &QDiagnoseChnList::OnTreeItemClicked);
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnReCreateTree, this, &QDiagnoseChnList::OnReCreateTreeCallback);
    // Names are looked up once and kept until the organisation changes: a refill or a filter of a large
    // site's verdicts reads no organisation, and a change still shows with the next fill.
    connect(m_pTreeWnd, &QDeviceTreeWnd::sgnTreeDataChanged, this, &QDiagnoseChnList::ForgetNames);
    connect(m_pBtnQuery, &QPushButton::clicked, this, &QDiagnoseChnList::OnBtnQueryClick);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    m_pHistory = new QDiagnoseHistoryInfo(this);
    m_pHistory->setGeometry(200, 200, 810, 520);
    m_pRealWnd = new QRealWnd(this);
    m_pRealWnd->setGeometry(200, 200, 450, 380);
    // Qt shows a child together with its parent unless it was hidden explicitly, so the live,
    // playback and history windows are each hidden until a row asks for them.
    m_pRealWnd->hide();
    m_pPlaybackWnd = new QPlaybackWnd(this);
    m_pPlaybackWnd->setGeometry(200, 200, 450, 380);
    m_pPlaybackWnd->hide();
    m_pHistory->hide();
    // The current row survives a loss of focus, so pressing this button still finds it; an invalid
    // index means that no row has been chosen yet.
    connect(m_pBtnHistory, &QPushButton::clicked, this, [this] {
        const QModelIndex current = m_pTable->currentIndex();
        if (current.isValid())
            ShowHistory(current.row());
        else
            m_pStatus->setText(tr("Choose a channel first."));
    });
    connect(m_pTable, &QZRTableView::sgnOnMouseClickEvent, this, [this](int nButton, int nRow) {
        if (nButton == QTableViewItem::HistoryButton)
            ShowHistory(nRow);
        else if (nButton == QTableViewItem::LiveButton)
            ShowLive(nRow);
        else if (nButton == QTableViewItem::PlaybackButton)
            ShowPlayback(nRow);
    });
    connect(m_pTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { ShowHistory(index.row()); });
}

// Passes on the m_pDeviceInfo held at this moment, so Init has to come first; the result is that
// of the live window's own Init.
int QDiagnoseChnList::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pRealWnd->Init(m_pDeviceInfo, pStream, pRender);
}

// Puts the names in the window and shows it before looking for the device, so the operator gets a
// response even when no video can be opened. A row outside the model is ignored, which also guards
// the item pointers used below.
void QDiagnoseChnList::ShowLive(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    const QString strId = m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString();
    const DIAGNOSEVALUE values = m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>();
    m_pRealWnd->SetChnInfo(m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text());
    m_pRealWnd->show();
    m_pRealWnd->raise();
    // Without its device the window shows the names and no video.
    DeviceInfo device;
    if (!FindDevice(strId, device))
        return;
    // The manufacturer is stored as text but passed as a number; atoi turns text that does not
    // start with a number into 0.
    m_pRealWnd->OpenVideo(strId, atoi(device.m_strManufacturer.c_str()), values);
}

// Plays the recording around the row's diagnosis time. The span before and after it comes from the
// history window's offsets, which Init loads from the settings file, so both windows use the same
// ones. An unknown device does not end the call here as it does in ShowLive: the result goes along
// as the last argument.
void QDiagnoseChnList::ShowPlayback(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    const QStandardItem* pTime = m_pModel->item(nRow, ColTime);
    DeviceInfo device;
    const bool bKnown = FindDevice(m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString(), device);
    m_pPlaybackWnd->PlayAround(
        m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text(), pTime->text(),
        pTime->data(Qt::UserRole).toUInt(), m_pHistory->m_nBackward, m_pHistory->m_nForward,
        m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString(),
        m_pModel->item(nRow, ColVerdict)->data(kVerdictRole).value<DIAGNOSEVALUE>(), bKnown);
}

// Goes from channel to device id and from there to the device's data, where 0 means success at
// both steps. A missing component or a failed step gives false, and the contents of device should
// then not be used.
bool QDiagnoseChnList::FindDevice(const QString& strChannelId, DeviceInfo& device) const
{
    std::string strDevice;
    return m_pDeviceInfo && m_pDeviceInfo->GetDevIdByChnlId(strChannelId.toStdString(), strDevice) == 0 &&
           m_pDeviceInfo->GetDeviceInfo(strDevice.c_str(), device) == 0;
}

// The channel is set and the filter reset before AskHistory, so the request is made for the new
// row and not with the choices left from the previous one.
void QDiagnoseChnList::ShowHistory(int nRow)
{
    if (nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    m_pHistory->SetChnInfo(m_pModel->item(nRow, ColChannel)->text(), m_pModel->item(nRow, ColDevice)->text(),
                           m_pModel->item(nRow, ColChannel)->data(Qt::UserRole).toString());
    m_pHistory->ResetFilter();
    m_pHistory->show();
    m_pHistory->raise();
    m_pHistory->AskHistory();
}

// A null argument leaves the earlier pointers and connections as they were.
void QDiagnoseChnList::Init(IDeviceInfoComponent* pDeviceInfo, QVideoDiagnose* pWrapper)
{
    if (!pDeviceInfo || !pWrapper)
        return;
    m_pDeviceInfo = pDeviceInfo;
    m_pWrapper = pWrapper;
    m_pHistory->Init(pWrapper);
    m_pHistory->LoadOffsets(QAppPaths::SettingsFile());
    // Init may run again with the same wrapper; the unique connection keeps each answer from being
    // delivered twice to the history window.
    connect(pWrapper, &QVideoDiagnose::sgnGetDiagnoseChnDate, m_pHistory,
            &QDiagnoseHistoryInfo::OnGetDiagnoseChnDate, Qt::UniqueConnection);
}

// All or nothing: one null argument ends the call before any pointer is stored or any window set
// up. The entity is only checked here, not used.
void QDiagnoseChnList::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                            QVideoDiagnose* pWrapper, IPlaybackComponent* pPlayback, CQueryImp* pQuery,
                            IRenderComponent* pRender, IRealStreamComponent* pStream,
                            IOprLogHandleComponent* pOprLog, CTreeMsgTransfer* pTreeWorker)
{
    if (!pDeviceInfo || !pEntity || !pWrapper || !pPlayback || !pQuery || !pRender || !pStream || !pOprLog ||
        !pTreeWorker)
        return;
    // The wrapper has to be in place before the tree is built, because OnReCreateTreeCallback
    // drops a build that arrives without one and the root's verdicts would not be asked for.
    Init(pDeviceInfo, pWrapper);
    InitTree(pTreeWorker, true);
    // The stream component comes from the entity already: the live window plays through it.
    m_pRealWnd->Init(pDeviceInfo, pStream, pRender);
    m_pPlaybackWnd->Init(pDeviceInfo, pPlayback, pQuery, pRender, pOprLog);
    m_pHistory->InitPlayback(pDeviceInfo, pPlayback, pQuery, pRender, pOprLog);
}

// The child widgets are deleted by the base class after this body, so m_pTreeWnd still exists
// here.
QDiagnoseChnList::~QDiagnoseChnList()
{
    // The tree lets go of the worker before the module's worker goes.
    m_pTreeWnd->UnInitDeviceTreeCtrl();
}

// Returns 0 on success and -1 for a null worker or a tree that fails to initialise. With
// bQueryRoot false, tree builds ask for no verdicts and the list waits for a click.
int QDiagnoseChnList::InitTree(CTreeMsgTransfer* pWorker, bool bQueryRoot)
{
    if (!pWorker)
        return -1;
    // Both flags are set before the tree is initialised, so a build signalled during that call
    // already finds them.
    m_bFirstBuild = true;
    m_bQueryRoot = bQueryRoot;
    m_pTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pTreeWnd->SetFilterMode(1);
    // Verdicts are asked for by department: the tree shows departments only.
    if (m_pTreeWnd->InitDeviceTreeCtrl(TREE_TYPE_DEPARTMENT, false, false, 1, 0, false, "", 0x7fff) != 0)
        return -1;
    // Departments without devices stay, whatever the worker's setting: the tree asks for itself.
    m_pTreeWnd->ShowEmptyDepartment(true);
    return 0;
}

// Asks for the clicked department's verdicts and puts the filter back to its widest, so that the
// controls match the unfiltered answer. ResetFilter sends no query itself. An item without an id
// changes neither the list nor the filter.
void QDiagnoseChnList::OnTreeItemClicked(TreeItem* pItem, QWidget*)
{
    const std::string strId = pItem ? pItem->GetId() : std::string();
    if (strId.empty())
        return;
    if (m_pWrapper)
        m_pWrapper->QueryDiagnoseDateByChn(QByteArray::fromStdString(strId));
    ResetFilter();
}

void QDiagnoseChnList::OnReCreateTreeCallback(bool bFull, QWidget*)
{
    // Every build from the organisation's data asks for the root again; a re-creation only before the first.
    if (!m_pWrapper || !m_bQueryRoot || (bFull && !m_bFirstBuild))
        return;
    m_bFirstBuild = false;
    TreeItem* pRoot = m_pTreeWnd->GetRootItem();
    if (pRoot && !pRoot->GetId().empty())
        m_pWrapper->QueryDiagnoseDateByChn(QByteArray::fromStdString(pRoot->GetId()));
}

// Resets the controls and the verdict column, but leaves the rows as they are and asks for
// nothing. OnItemChecked is called by hand because setChecked does not run the click handler.
void QDiagnoseChnList::ResetFilter()
{
    m_pCheckAll->setChecked(true);
    OnItemChecked(m_pCheckAll);
    m_pKeyEdit->clear();
    m_pShowType->setCurrentIndex(0);
    m_pActionState->setCurrentIndex(0);
    ShowCheckedItems();
}

// Copies the ticks to the header's m_show flags and gives the verdict column 50 pixels for each
// shown item: two ticks make it 100 wide, six make it 300. It runs on a query or a reset, not at
// each tick, so the column keeps matching the filter last applied.
void QDiagnoseChnList::ShowCheckedItems()
{
    int nShown = 0;
    for (int i = 0; i < kDiagnoseKindCount; ++i) {
        m_pHeader->m_show[i] = m_pItemChecks[i]->isChecked() ? 1 : 0;
        nShown += m_pHeader->m_show[i];
    }
    m_pTable->setColumnWidth(ColVerdict, 50 * nShown);
    m_pHeader->viewport()->update();
}

// Clearing the two pointers is what stops later work: tree clicks, the query button and
// ForgetNames then do nothing, and a late answer makes Fill empty the table. The windows are
// released first.
void QDiagnoseChnList::UnInit()
{
    m_pTreeWnd->UnInitDeviceTreeCtrl();
    m_pHistory->UnInit();
    m_pRealWnd->UnInit();
    m_pPlaybackWnd->UnInit();
    m_pDeviceInfo = nullptr;
    m_pWrapper = nullptr;
}

// Stops both playback windows and the live one, empties the tree and greys the controls. The rows
// already listed stay in the table.
void QDiagnoseChnList::Disable()
{
    m_pPlaybackWnd->Disable();
    m_pRealWnd->Disable();
    m_pHistory->PlaybackWindow()->Disable();
    m_pHistory->SetControlsEnabled(false);
    m_pTreeWnd->ClearTree();
    SetControlsEnabled(false);
}

// Gives back the controls only: the tree that Disable emptied is not rebuilt here, and no window
// resumes its video.
void QDiagnoseChnList::Enable()
{
    m_pHistory->SetControlsEnabled(true);
    SetControlsEnabled(true);
}

void QDiagnoseChnList::SetControlsEnabled(bool bEnabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pKeyEdit, m_pShowType, m_pActionState, m_pBtnQuery,
                                                      m_pBtnHistory, m_pTable, m_pCheckAll})
        w->setEnabled(bEnabled);
    for (QCheckBox* pBox : m_pItemChecks)
        pBox->setEnabled(bEnabled);
}

// Keeps the All box and the item boxes in step in both directions. A click on All copies its state
// to each item; a click on an item leaves the others alone. All is then ticked exactly when every
// item is, so unticking one of six clears it and ticking the sixth sets it.
void QDiagnoseChnList::OnItemChecked(QCheckBox* pClicked)
{
    bool bAll = true;
    for (QCheckBox* pBox : m_pItemChecks) {
        if (pClicked == m_pCheckAll)
            pBox->setChecked(m_pCheckAll->isChecked());
        bAll = bAll && pBox->isChecked();
    }
    m_pCheckAll->setChecked(bAll);
}

void QDiagnoseChnList::OnQueryDiagnoseChnDate(const LASTCOUNTRES& result)
{
    // The list keeps its own copy, because Fill holds pointers into it while writing the rows.
    m_result = result;
    Fill();
}

void QDiagnoseChnList::ForgetNames()
{
    if (m_pWrapper)
        m_pWrapper->ForgetNames();
}

void QDiagnoseChnList::OnBtnQueryClick()
{
    if (!m_pWrapper)
        return;
    DIAGNOSEFILTER filter;
    filter.keyword = m_pKeyEdit->text().toStdString();
    // The addresses stand in the order of the item boxes, so that the loop can pair box and flag
    // by index.
    int* const flags[] = {&filter.highLight, &filter.lowLight,   &filter.colourCast,
                          &filter.contrast,  &filter.resolution, &filter.videoLost};
    for (int item = 0; item < kDiagnoseKindCount; ++item)
        *flags[item] = m_pItemChecks[item]->isChecked() ? 1 : 0;
    filter.showType = m_pShowType->currentIndex();
    filter.actionState = m_pActionState->currentIndex();
    // The filtered copy comes back as the list's next result.
    m_bFilteredAnswer = true;
    m_pWrapper->FilterQueryDiagnoseChnDate(filter);
    m_bFilteredAnswer = false;
    ShowCheckedItems();
}

// A line edit leaves Return unaccepted, so the key climbs from the keyword field to this widget
// and starts the query as the button does.
void QDiagnoseChnList::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnBtnQueryClick();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

// Works in two passes: the first pairs each verdict with its names and finds where the list has to
// stop, the second writes the rows. The row count is thus known before the model is touched.
void QDiagnoseChnList::Fill()
{
    m_pStatus->clear();
    if (!m_pDeviceInfo || !m_pWrapper) {
        m_pModel->RefillRows(0, ColumnCount, [](int, QStandardItem* const*) {});
        return;
    }
    const bool bFiltered = m_bFilteredAnswer;
    // The names of a result's channels, with their verdicts in the result's order.
    struct Shown {
        const ChnVerdict* pVerdict;
        const DiagnoseNames* pNames;
    };
    // These entries point into m_result and into the wrapper's names, so neither may change before
    // RefillRows has returned.
    QVector<Shown> shownRows;
    shownRows.reserve(m_result.size());
    // The names of the whole result are looked up in one call, before the loop takes pointers to
    // them.
    m_pWrapper->LookUpNames(m_result);
    int nUnknown = 0;
    for (int i = 0; i < m_result.size(); ++i) {
        const DiagnoseNames* pNames = m_pWrapper->Names(m_result.at(i).strCameraId);
        // A channel this client does not know ends the list, as the rows after it cannot be trusted.
        if (!pNames || !pNames->bKnown) {
            // Counts the unknown channel and everything after it: with 10 verdicts and the first
            // unknown at index 7, seven rows are shown and 3 are reported missing.
            nUnknown = m_result.size() - i;
            break;
        }
        shownRows.push_back({&m_result.at(i), pNames});
    }
    CVerdictTimeText times;
    // Verdicts repeat: each one's words are made once per fill.
    QHash<int, QString> verdictTexts;
    // Rows of the last fill are written over: a new answer mostly repeats the old one.
    m_pModel->RefillRows(shownRows.size(), ColButtons, [&](int nRow, QStandardItem* const* items) {
        const Shown& r = shownRows.at(nRow);
        const ChnVerdict& v = *r.pVerdict;
        QStandardItem* pChannel = items[ColChannel];
        pChannel->setText(r.pNames->strChannel);
        // ShowLive, ShowPlayback and ShowHistory take the channel id from this role; the visible
        // text is only the name.
        pChannel->setData(v.strCameraId, Qt::UserRole);
        pChannel->setToolTip(r.pNames->strChannel);
        items[ColDevice]->setText(r.pNames->strDevice);
        const uint32_t nTime = static_cast<uint32_t>(v.nDiagTime);
        QStandardItem* pTime = items[ColTime];
        pTime->setText(times.Text(nTime));
        // Kept beside the formatted text as a number, which ShowPlayback reads back with toUInt.
        pTime->setData(nTime, Qt::UserRole);
        // Packs the six states into one number, three bits each, the first item highest: states 0,
        // 0, 0, 0, 1, 2 give 1 * 8 + 2 = 10. Six states need 18 bits and fit an int. The key tells
        // states apart only from 0 to 7; a larger one would share the text of its low three bits.
        int nKey = 0;
        for (int item = 0; item < kDiagnoseKindCount; ++item)
            nKey = nKey * 8 + (v.values.At(item) & 7);
        auto text = verdictTexts.constFind(nKey);
        if (text == verdictTexts.constEnd())
            text = verdictTexts.insert(nKey, DiagnoseVerdictText(v.values));
        const int nWorst = WorstDiagnoseState(v.values);
        QStandardItem* pVerdict = items[ColVerdict];
        pVerdict->setText(*text);
        // The plain user role holds the worst state alone, while kVerdictRole holds the full set
        // of values for the live and playback windows.
        pVerdict->setData(nWorst, Qt::UserRole);
        pVerdict->setData(QVariant::fromValue(v.values), kVerdictRole);
        pVerdict->setToolTip(*text);
        pVerdict->setForeground(DiagnoseStateColour(nWorst));
        for (QStandardItem* p : {pChannel, items[ColDevice], pTime})
            p->setTextAlignment(Qt::AlignCenter);
    });
    // A list cut short says so: the operator would take the rows shown for all the node's channels.
    if (nUnknown > 0)
        m_pStatus->setText(
            tr("The list stops at a channel this client does not know: %1 verdict(s) not shown.")
                .arg(nUnknown));
    else if (m_pModel->rowCount() == 0)
        m_pStatus->setText(bFiltered ? tr("No channel matches the filter.")
                                     : tr("No channel of this node has a verdict."));
}

}  // namespace GXM
