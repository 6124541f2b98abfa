/*
 * Builds and runs the number plate page: a grid of bay windows, a device tree to choose bays from,
 * and a list of the latest vehicles. Init hands the components to the grid first and then sets up
 * the tree; either overload must have succeeded before bays can open. Tree clicks, drags and menu
 * commands are turned into lists of bay ids, which OpenAllBays spreads over the windows. Vehicles
 * come the other way: the grid reports a pool index, and the page fetches the car and adds it to
 * the list, from where a double click shows it large. Release takes things down in the reverse
 * order of use, and the destructor calls it too.
 */
#include "gui/modules/anpr/QANPRMonitorCtrl.h"
#include "gui/common/QSideSplitter.h"

#include <QComboBox>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/components/CANPRMonitor.h"
#include "client/components/TaskWndScheme.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/QPicPlayWnd.h"
#include "gui/modules/anpr/QPicViewWnd.h"
#include "wbl/log/DPrintLog.h"

// Resources of a static library are registered outside any namespace.
static void InitAnprResources()
{
    // Without this call the linker may leave the static library's resource data out, and the
    // ":/anpr/" icons would not be found.
    Q_INIT_RESOURCE(anpr);
}

namespace GXM {

namespace {

// How far CollectBays goes below its starting item, which counts as depth 0: a node at depth 32 is
// still looked at, its children are not.
const int kMaxDepth = 32;
// The rule settings tool takes these device types as its own codes 2 and 4.
const int kIvsDeviceType = 505, kIvsDeviceType2 = 506;
// The tree's module filter and kinds for bays.
const int kAnprTreeFilter = 16;
const int kTreeSecondOption = 32767;

// Makes a cell that can be selected but not edited. The table owns the item once it is set, and
// deletes it when another takes its cell.
QTableWidgetItem* TextItem(const QString& strText)
{
    auto* pItem = new QTableWidgetItem(strText);
    pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return pItem;
}

}  // namespace

// All rows are made and numbered at once, and m_cars starts with a null pointer for each, so a row
// can be asked for before any car has filled it.
QAnprCarList::QAnprCarList(QWidget* pParent)
    : QWidget(pParent),
      m_cars(kRows),
      m_dictionary(QAppPaths::ProgramFile(QStringLiteral("AscriptionOfCar.ini")))
{
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTable = new QTableWidget(kRows, kColumns, this);
    m_pTable->setObjectName(QStringLiteral("picInfoTable"));
    m_pTable->horizontalHeader()->setObjectName(QStringLiteral("picInfoTableHeader"));
    m_pTable->setHorizontalHeaderLabels({tr("   SN"), tr("SnapTime"), tr("SnapAddress"), tr("CarNumber"),
                                         tr("CarPlateColor"), tr("Car Color"), tr("CarSpeed(Km/h)"),
                                         tr("PeccancyType"), tr("AscriptionOfCar"), tr("CarBrand"),
                                         tr("LimitSpeed")});
    // Comes after the header labels, because their texts are part of what is measured.
    FitColumns();
    // The offence and the speed limit are kept but not shown.
    m_pTable->setColumnHidden(ColOffence, true);
    m_pTable->setColumnHidden(ColSpeedLimit, true);
    m_pTable->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pTable->horizontalHeader()->setMinimumSectionSize(50);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->setAlternatingRowColors(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < kRows; ++r)
        m_pTable->setItem(r, ColNumber, TextItem(QString::number(r + 1)));
    pLayout->addWidget(m_pTable);
}

void QAnprCarList::FitColumns()
{
    // Measured with the font and the padding the style sheets give: a header or
    // a snap time is never cut.
    m_pTable->ensurePolished();
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    pHeader->ensurePolished();
    static const int kWidths[kColumns] = {40, 130, 170, 92, 80, 80, 100, 183, 165, 80, 80};
    const int nPadding =
        2 * m_pTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTable) + 12;
    const int nTime =
        m_pTable->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + nPadding;
    for (int c = 0; c < kColumns; ++c) {
        // The designed width is a minimum. If a header needs 95 pixels where 80 are designed, the
        // column gets 95.
        int nWidth = qMax(kWidths[c], pHeader->sectionSizeHint(c));
        // The time column must also hold a full time stamp. With a text of 120 pixels and a
        // padding of 16 it needs 136, which wins over the designed 130.
        if (c == ColTime)
            nWidth = qMax(nWidth, nTime);
        m_pTable->setColumnWidth(c, nWidth);
    }
}

// The columns are fitted again each time the list is shown, so widths dragged by the operator do
// not outlast hiding the page.
bool QAnprCarList::event(QEvent* pEvent)
{
    // A new style sheet or language changes what the texts need.
    if (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::StyleChange ||
        pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::FontChange)
        FitColumns();
    return QWidget::event(pEvent);
}

// Gives the text of the columns that depend on the car alone. The row number and the bay fall to
// the default and come back empty: AddCar writes those two itself, as the number belongs to the
// row and the bay's name may come from the grid.
QString QAnprCarList::CellText(int nColumn, const QImageNotify& car) const
{
    switch (nColumn) {
        case ColTime:
            return QNoDstDateTime::fromTime_t(uint32_t(car.nCaptureTime))
                .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        case ColPlate:
            return car.strPlate.isEmpty() ? tr("Unrecognized") : car.strPlate;
        case ColPlateColor:
            return CAnprDictionary::GetPlateColor(car.nPlateColor);
        case ColCarColor:
            return CAnprDictionary::GetCarColor(car.nCarColor);
        case ColSpeed:
            return QString::number(car.nSpeed);
        case ColOffence:
            return CAnprDictionary::GetPeccancyType(car.nViolations);
        case ColRegion: {
            const QString strRegion = m_dictionary.GetRegion(car.strPlate);
            return strRegion.isEmpty() ? tr("Unrecognized") : strRegion;
        }
        case ColBrand:
            return CAnprDictionary::GetCarBrand(car.nBrand);
        case ColSpeedLimit:
            // A limit of 0 leaves the cell empty instead of showing "0 Km/h".
            return car.nSpeedLimit ? tr("%1 Km/h").arg(car.nSpeedLimit) : QString();
        default:
            return QString();
    }
}

// Formats a raw vehicle block by way of a temporary car without pictures, so that the text is the
// same as the list would show. The bay is answered here, because CellText leaves that column
// empty.
QString QAnprCarList::FormatCarCell(int nColumn, const CarInfoBlock& block) const
{
    QImageNotify car;
    QANPRListener::CopyBlock(block, car);
    return nColumn == ColBay ? car.strBayName : CellText(nColumn, car);
}

// Fills the next row of the ring and selects it. The car and the cell texts of a row must be
// replaced together, since ShowCar takes the picture from m_cars and the bay's name from the
// table. Overwriting the pointer gives up the list's hold on the older car, which bounds the
// pictures kept in memory by this list.
void QAnprCarList::AddCar(const QImageNotifyPtr& car, const QString& strBayName)
{
    if (!car)
        return;
    // A ring of rows: the 101st car takes the first row again.
    const int r = m_nNext;
    m_nNext = (m_nNext + 1) % kRows;
    m_cars[r] = car;
    m_pTable->setItem(r, ColNumber, TextItem(QString::number(r + 1)));
    m_pTable->setItem(r, ColBay, TextItem(strBayName));
    for (int c = ColTime; c < kColumns; ++c)
        if (c != ColBay)
            m_pTable->setItem(r, c, TextItem(CellText(c, *car)));
    m_pTable->selectRow(r);
}

// Null for a row outside the list as well as for one not filled yet; callers test the pointer
// only.
QImageNotifyPtr QAnprCarList::CarAt(int nRow) const
{
    return nRow >= 0 && nRow < m_cars.size() ? m_cars[nRow] : QImageNotifyPtr();
}

// Creates the widgets and connects them, but opens nothing: the grid has no components before
// Init. The grid must exist before the menu command and the connections, which take its pointer.
QANPRMonitorCtrl::QANPRMonitorCtrl(QWidget* pParent, int nShowMode) : QWidget(pParent)
{
    InitAnprResources();
    setObjectName(QStringLiteral("QANPRMonitorCtrl"));
    LoadRuleToolPath(QAppPaths::SettingsFile());
    // The grid with its tool strip under it and the bay tree on its right, the vehicle list
    // across the whole width below.
    auto* pTop = new QVBoxLayout(this);
    pTop->setObjectName(QStringLiteral("verticalLayout_7"));
    pTop->setContentsMargins(4, 4, 4, 4);
    auto* pRow = new QHBoxLayout;
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setSpacing(0);
    pTop->addLayout(pRow, 1);
    auto* pGridPane = new QWidget(this);
    m_pGridPane = pGridPane;
    auto* pGridLayout = new QVBoxLayout(pGridPane);
    pGridLayout->setObjectName(QStringLiteral("verticalLayout_5"));
    pGridLayout->setContentsMargins(0, 0, 0, 0);
    pRow->addWidget(pGridPane, 1);
    auto* pStrip = new QWidget(pGridPane);
    pStrip->setObjectName(QStringLiteral("label_centertoolbg"));
    auto* pBar = new QHBoxLayout(pStrip);
    pBar->setContentsMargins(0, 2, 0, 2);
    pBar->addStretch(1);
    auto* pMinSplit = new QPushButton(pGridPane);
    pMinSplit->setObjectName(QStringLiteral("buttonMinSlip"));
    pMinSplit->setToolTip(tr("4 windows"));
    QTintedIcon::Apply(pMinSplit, QStringLiteral(":/anpr/icons/split-fewest.svg"), QSize(16, 16));
    pBar->addWidget(pMinSplit);
    m_pSlider = new QSliderX(pGridPane);
    m_pSlider->setObjectName(QStringLiteral("SplitSlider"));
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedWidth(120);
    m_pSlider->setRange(0, kSplitLayouts - 1);
    m_pSlider->setPageStep(1);
    // Set before valueChanged is connected further down, so this first position is not reported to
    // the grid.
    m_pSlider->setValue(1);
    m_pSlider->setToolTip(tr("Number of windows"));
    // Hover events are sent only to widgets with this attribute; without it SliderEvent would
    // never show the tip.
    m_pSlider->setAttribute(Qt::WA_Hover, true);
    m_pSlider->installEventFilter(this);
    pBar->addWidget(m_pSlider);
    auto* pMaxSplit = new QPushButton(pGridPane);
    pMaxSplit->setObjectName(QStringLiteral("buttonMaxSplit"));
    pMaxSplit->setToolTip(tr("36 windows"));
    QTintedIcon::Apply(pMaxSplit, QStringLiteral(":/anpr/icons/split-most.svg"), QSize(16, 16));
    pBar->addWidget(pMaxSplit);
    // A tool tip window without a parent, so no widget deletes it; the destructor does.
    m_pTip = new QLabel(nullptr, Qt::ToolTip);
    m_pTip->resize(0, 0);
    auto* pFullScreen = new QPushButton(pGridPane);
    pFullScreen->setObjectName(QStringLiteral("buttonFullScreen"));
    pFullScreen->setToolTip(tr("Full screen"));
    QTintedIcon::Apply(pFullScreen, QStringLiteral(":/anpr/icons/fullscreen.svg"), QSize(16, 16));
    pBar->addWidget(pFullScreen);
    m_pScale = new QComboBox(pGridPane);
    m_pScale->setObjectName(QStringLiteral("m_CmbScale"));
    m_pScale->addItem(tr("full screen"), 0);
    const char* const kAspects[] = {"1:1", "4:3", "3:4", "5:4", "4:5", "16:9", "9:16"};
    // The signal connected below passes the item's position, so position and aspect number must
    // agree. Item 0 is the full window, hence "16:9", at index 5 of the array, becomes item 6. The
    // connection is made after the filling, so that adding the first item is not reported as a
    // choice.
    for (int i = 0; i < 7; ++i)
        m_pScale->addItem(QString::fromLatin1(kAspects[i]), i + 1);
    m_pScale->setToolTip(tr("Picture aspect"));
    pBar->addWidget(m_pScale);
    m_pPause = new QPushButton(tr("UnRefresh"), pGridPane);
    m_pPause->setObjectName(QStringLiteral("buttonPicRefresh"));
    pBar->addWidget(m_pPause);
    auto* pCloseAll = new QPushButton(tr("Close All"), pGridPane);
    pCloseAll->setObjectName(QStringLiteral("closeAllButton"));
    pBar->addWidget(pCloseAll);
    m_pGrid = new QPicPlayWnd(pGridPane);
    m_pGrid->setObjectName(QStringLiteral("widgetRealPlay"));
    m_pGrid->SetModule(this);
    pGridLayout->addWidget(m_pGrid, 1);
    pGridLayout->addWidget(pStrip);
    m_pList = new QAnprCarList(this);
    m_pList->Table()->setFixedHeight(150);
    pTop->addWidget(m_pList);

    pRow->addSpacing(5);
    auto* pColumn = new QWidget(this);
    pColumn->setObjectName(QStringLiteral("widget"));
    auto* pColumnLayout = new QVBoxLayout(pColumn);
    pColumnLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    pColumnLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QDeviceTreeWndOrg(pColumn);
    m_pTree->setObjectName(QStringLiteral("widgetTree"));
    pColumnLayout->addWidget(m_pTree);
    pRow->addWidget(pColumn);
    // The tree as wide as the operator drags it, its designed width the least.
    SplitRow(pRow, pGridPane, pColumn, 184);
    m_pGrid->SetShowMode(nShowMode);
    // In this mode the tree and the tool strip are hidden but still exist, so the rest of the page
    // can use their pointers without a test.
    if (nShowMode == 1) {
        pColumn->hide();
        pStrip->hide();
    }

    connect(m_pSlider, &QSlider::valueChanged, this, &QANPRMonitorCtrl::OnNMSldChange);
    connect(pMinSplit, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnClickedMinSplit);
    connect(pMaxSplit, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnClickedMaxSplit);
    connect(m_pPause, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnPicFlush);
    connect(pFullScreen, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnANPRFullScreen);
    // The box's items stand in the order of the aspects they name.
    connect(m_pScale, QOverload<int>::of(&QComboBox::currentIndexChanged), m_pGrid,
            &QPicPlayWnd::sgnWndScaleChanged);
    connect(pCloseAll, &QPushButton::clicked, m_pGrid, &QPicPlayWnd::CloseAllBays);
    m_pMenuCmd = new QANPRDevTreeMenuCmd(this, m_pGrid, this);
    m_pMenu = new QANPRDevTreeMenu(this, m_pMenuCmd);
    // Carries out the wish that OpenTreeBays left behind. It is kept over rebuilds that bring no
    // bay on line, and cleared before opening, so that later rebuilds do not open the bays again.
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, [this](bool, QWidget*) {
        if (m_bOpenWhenBuilt && !BayIds().isEmpty()) {
            m_bOpenWhenBuilt = false;
            OpenAllBays(BayIds());
        }
    });
    // The signal and the button end in the same toggle. Whoever emits the signal to resume must
    // therefore first make sure that the page is paused, as ResumeAfterOpen does.
    connect(this, &QANPRMonitorCtrl::sgnChangeFlushState, this, &QANPRMonitorCtrl::OnBnPicFlush);
    connect(m_pGrid, &QPicPlayWnd::sgnKeyPressed, this, &QANPRMonitorCtrl::OnKeyPressed);
    connect(m_pGrid, &QPicPlayWnd::sgnUpdateList, this, &QANPRMonitorCtrl::OnUpdateList);
    connect(m_pGrid, &QPicPlayWnd::sgnWndClicked, this, &QANPRMonitorCtrl::OnWndClicked);
    connect(m_pGrid, &QPicPlayWnd::sgnTreeItemDrag, this, &QANPRMonitorCtrl::OnTreeDragItem);
    // One request of the grid goes out as two signals of the page, here and in the next
    // connection.
    connect(m_pGrid, &QPicPlayWnd::sgnOpenANPRUserNotifyDlg, this,
            &QANPRMonitorCtrl::sgnOpenANPRUserNotifyDlg);
    connect(m_pGrid, &QPicPlayWnd::sgnOpenANPRUserNotifyDlg, this, &QANPRMonitorCtrl::sgnSendANPRUserNotify);
    connect(m_pGrid, &QPicPlayWnd::sgnNotifyChangeFlushState, this,
            &QANPRMonitorCtrl::OnNotifyChangeFlushState);
    connect(m_pList->Table(), &QTableWidget::doubleClicked, this, &QANPRMonitorCtrl::OnDClickedTableItem);
}

// Follows a report of the grid: the pool index leads to the car, and the car's sequence to the
// window showing its monitor. The window's bay name is preferred; the name sent with the car
// serves when no window has that sequence any more. A car the grid cannot find is passed over.
void QANPRMonitorCtrl::OnUpdateList(int nPoolIndex)
{
    const QImageNotifyPtr car = m_pGrid->GetCarInfo(nPoolIndex);
    if (!car)
        return;
    const QBayPicWnd* pWnd = m_pGrid->WindowOfMonitor(car->nSequence);
    m_pList->AddCar(car, pWnd ? pWnd->BayName() : car->strBayName);
}

void QANPRMonitorCtrl::OnDClickedTableItem(const QModelIndex& index)
{
    if (index.isValid())
        ShowCar(index.row());
}

void QANPRMonitorCtrl::OnKeyPressed(QKeyEvent* pEvent)
{
    if (pEvent && pEvent->key() == Qt::Key_Escape && m_pGrid->IsFullScreen())
        ShowFullScreen(false);
}

// Opens the bays under an item dropped on the grid, but only when the drag began in this page's
// own tree. The item is not read before IsLiveItem has confirmed it, as it may have been deleted
// during the drag.
void QANPRMonitorCtrl::OnTreeDragItem(void* pTreeWnd, void* pItem)
{
    // The addresses are only compared until the tree vouches for the item.
    QDeviceTreeCtrl* pCtrl = m_pTree->TreeCtrl();
    if (!pTreeWnd || !pCtrl || pTreeWnd != static_cast<void*>(pCtrl->GetOwnerWnd()) ||
        !pCtrl->IsLiveItem(static_cast<const TreeItem*>(pItem)))
        return;
    OpenAllBays(BaysBelow(static_cast<const TreeItem*>(pItem)));
}

void QANPRMonitorCtrl::OnTreeLClicked(TreeItem*, QWidget*) {}

// Shows in the tree which bay the clicked window holds. A window without a bay leaves the tree as
// it is.
void QANPRMonitorCtrl::OnWndClicked(int nIndex, int, int)
{
    std::string strBayId;
    if (m_pGrid->GetWndBayId(nIndex, strBayId) && !strBayId.empty())
        m_pTree->LocateItem(strBayId);
}

// Only resumes. The test is needed because OnBnPicFlush toggles: without it, a notice arriving
// while pictures run would pause them.
void QANPRMonitorCtrl::OnNotifyChangeFlushState()
{
    if (m_bPaused)
        OnBnPicFlush();
}

QPicViewWnd* QANPRMonitorCtrl::ShowCar(int nRow)
{
    // A row not filled yet has no car to show.
    QImageNotifyPtr car = m_pList->CarAt(nRow);
    if (!car)
        return nullptr;
    // The name is read from the table, not from the car, because AddCar may have put the window's
    // name there. Column 2 is the snap address.
    QTableWidgetItem* pBay = m_pList->Table()->item(nRow, 2);
    QPicViewWnd* pView = m_pGrid->PicView();
    pView->SetCar(car, pBay ? pBay->text() : QString());
    pView->showNormal();
    pView->raise();
    return pView;
}

// Release comes first, while the tree, the slider and the grid still exist. Leaving full screen
// then matters for ownership: a full-screen grid has no parent, and only after it is put back into
// its pane is it deleted with the page.
QANPRMonitorCtrl::~QANPRMonitorCtrl()
{
    delete m_pTip;
    Release();
    ShowFullScreen(false);
    m_pGrid->SetPicAccess(nullptr);
}

bool QANPRMonitorCtrl::IsFullScreen() const
{
    return m_pGrid->IsFullScreen();
}

// Full screen takes the grid out of the layout and makes it a window of its own; the way back puts
// it into the pane again. Both ways go through setParent, which hides a widget, so each needs its
// own show call. The early return keeps a repeated request from inserting the grid into the layout
// twice.
void QANPRMonitorCtrl::ShowFullScreen(bool bFullScreen)
{
    if (bFullScreen == m_pGrid->IsFullScreen())
        return;
    auto* pLayout = static_cast<QVBoxLayout*>(m_pGridPane->layout());
    if (bFullScreen) {
        pLayout->removeWidget(m_pGrid);
        m_pGrid->setParent(nullptr, Qt::Window);
        m_pGrid->showFullScreen();
        m_pGrid->activateWindow();
        m_pGrid->setFocus();
    } else {
        m_pGrid->setParent(m_pGridPane);
        // Position 0 puts the grid above the tool strip again, and the stretch of 1 gives it the
        // spare height, as the constructor did.
        pLayout->insertWidget(0, m_pGrid, 1);
        m_pGrid->show();
    }
    m_pGrid->SetFullScreenFlag(bFullScreen);
}

// Finds the slider position for a number of windows, or -1 when no layout has exactly that number.
int QANPRMonitorCtrl::SplitIndexOf(int nCount)
{
    for (int i = 0; i < kSplitLayouts; ++i)
        if (QPicPlayWnd::kSplitCounts[i] == nCount)
            return i;
    return -1;
}

void QANPRMonitorCtrl::OnNMSldChange(int nIndex)
{
    if (nIndex >= 0 && nIndex < kSplitLayouts)
        m_pGrid->SetSplit(QPicPlayWnd::kSplitCounts[nIndex]);
}

// The grid is told directly, because the slider reports only a change: if it already stands at
// this position, setValue alone would do nothing. When it does move, the grid gets the same count
// a second time.
void QANPRMonitorCtrl::SetSplitIndex(int nIndex)
{
    OnNMSldChange(nIndex);
    m_pSlider->setValue(nIndex);
}

// The fewest button gives four windows: one window is the slider's alone.
void QANPRMonitorCtrl::OnBnClickedMinSplit()
{
    SetSplitIndex(1);
}

void QANPRMonitorCtrl::OnBnClickedMaxSplit()
{
    SetSplitIndex(kSplitLayouts - 1);
}

void QANPRMonitorCtrl::OnBnANPRFullScreen()
{
    ShowFullScreen(true);
}

void QANPRMonitorCtrl::SetSplitNum(int nCount)
{
    // The grid takes the count first (it refuses one without a layout); the slider then
    // moves to its layout, or to its lowest position, whose report leaves one window.
    m_pGrid->SetSplit(nCount);
    // A count without a layout gives -1 here, which the next line turns into position 0.
    const int nIndex = SplitIndexOf(nCount);
    m_pSlider->setValue(nIndex < 0 ? 0 : nIndex);
}

// Makes the tip picture for a slider position. The index is used on the table of counts without a
// check, so callers must keep it within the slider's range, as SliderEvent does before calling.
QPixmap QANPRMonitorCtrl::SplitTipPixmap(int nIndex)
{
    const int nCount = QPicPlayWnd::kSplitCounts[nIndex];
    QPixmap skin(QStringLiteral("./skin/theme/public/tip_%1.png").arg(nCount));
    if (!skin.isNull())
        return skin;
    // Without the skin's picture the layout is drawn in miniature.
    QPixmap pixmap(kTipSide, kTipSide);
    pixmap.fill(QSkinPalette::Color(QSkinPalette::Panel));
    QPainter painter(&pixmap);
    painter.setPen(QSkinPalette::Color(QSkinPalette::Border));
    painter.drawRect(0, 0, kTipSide - 1, kTipSide - 1);
    const TaskWndScheme scheme = TaskWndScheme::Preset(nCount);
    if (scheme.rows < 1 || scheme.cols < 1)
        return pixmap;
    const QRectF area(4, 4, kTipSide - 8, kTipSide - 8);
    // The scheme gives window edges in cells, and w and h turn them into pixels. On an area 92
    // wide with 2 columns a cell is 46, so a window from x1 = 1 to x2 = 2 starts 46 pixels from
    // the area's left edge.
    const double w = area.width() / scheme.cols, h = area.height() / scheme.rows;
    painter.setPen(QSkinPalette::Color(QSkinPalette::SecondaryText));
    painter.setBrush(QSkinPalette::Color(QSkinPalette::Window));
    for (int i = 0; i < scheme.rows * scheme.cols; ++i) {
        // Entries that are not enabled draw nothing. A drawn one is made a pixel smaller each way,
        // which keeps neighbouring windows apart.
        const WndSplitEntry& e = scheme.entries[i];
        if (e.enable)
            painter.drawRect(
                QRectF(area.left() + e.x1 * w, area.top() + e.y1 * h, (e.x2 - e.x1) * w, (e.y2 - e.y1) * h)
                    .adjusted(0, 0, -1, -1)
                    .toAlignedRect());
    }
    return pixmap;
}

// Translates a pointer position into a slider position. The handle is wide, so a pixel on its edge
// can already belong to the neighbour. With the slider at 3 and the pointer on the handle where
// the pixel maps to 4, the answer stays 3, and a press that means to grab the handle does not move
// it.
int QANPRMonitorCtrl::SliderIndexAt(int x) const
{
    const QPoint point(x, m_pSlider->height() / 2);
    const int nIndex = m_pSlider->PixelToValue(point.x(), point.y());
    return nIndex != m_pSlider->value() && m_pSlider->IsOnHandle(point) ? m_pSlider->value() : nIndex;
}

// Shows the layout tip while the pointer hovers and handles clicks on the bar. True means that the
// event is used up and the slider does not see it; false lets the slider go on with it.
bool QANPRMonitorCtrl::SliderEvent(QEvent* pEvent)
{
    switch (pEvent->type()) {
        case QEvent::HoverLeave:
            m_pTip->resize(0, 0);
            m_pTip->hide();
            return false;
        case QEvent::HoverMove: {
            const int x = static_cast<QHoverEvent*>(pEvent)->pos().x();
            if (x < 0 || x > m_pSlider->width()) {
                m_pTip->resize(0, 0);
                m_pTip->hide();
                return true;
            }
            const int nIndex = SliderIndexAt(x);
            // Keeps positions outside the slider's range away from SplitTipPixmap, which would
            // index past its table.
            if (nIndex < m_pSlider->minimum() || nIndex > m_pSlider->maximum())
                return false;
            m_pTip->resize(kTipSide, kTipSide);
            m_pTip->setPixmap(SplitTipPixmap(nIndex));
            const QPoint top = m_pSlider->mapToGlobal(QPoint(x, 0));
            // Centres the tip on the pointer, with its lower edge at the top of the slider.
            m_pTip->move(top.x() - kTipSide / 2, top.y() - kTipSide);
            m_pTip->show();
            m_pTip->raise();
            return false;
        }
        case QEvent::MouseButtonPress: {
            // A click jumps to the layout under the pointer.
            const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
            if (x < 0 || x > m_pSlider->width())
                return true;
            const int nIndex = SliderIndexAt(x);
            if (nIndex != m_pSlider->value())
                m_pSlider->setValue(nIndex);
            // The press still goes to the slider, so its own handling of it is kept after the
            // jump.
            return false;
        }
        default:
            return false;
    }
}

// A disabled slider gets neither tips nor jumps; its events pass through untouched.
bool QANPRMonitorCtrl::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pSlider && m_pSlider->isEnabled())
        return SliderEvent(pEvent) || QWidget::eventFilter(pWatched, pEvent);
    return QWidget::eventFilter(pWatched, pEvent);
}

void QANPRMonitorCtrl::SetPicturePath(const QString& strPath)
{
    m_pGrid->SetPicturePath(strPath);
}

void QANPRMonitorCtrl::SetPicAccess(IPicAccessComponent* pPicAccess)
{
    m_pGrid->SetPicAccess(pPicAccess);
}

// Prepares the page without a monitor being required: when none is given, the page makes its own
// from the entity and keeps it until Release. If that fails the half-made monitor is dropped and
// -1 returned. A tree that cannot be set up is logged and told to the user, yet the result stays
// 0, since bays can also be opened by their ids.
int QANPRMonitorCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
                           IANPRMonitorComponent* pMonitor, CTreeMsgTransfer* pTreeWorker)
{
    if (!pInfo)
        return -1;
    if (!pMonitor) {
        if (!pEntity)
            return -1;
        m_pOwnMonitor.reset(new CANPRMonitorOperation);
        if (m_pOwnMonitor->Init(pEntity) != 0) {
            m_pOwnMonitor.reset();
            return -1;
        }
        pMonitor = m_pOwnMonitor.get();
    }
    InitGrid(pMonitor, pInfo, nullptr);
    if (InitDeviceTree(pEntity, pTreeWorker) != 0) {
        WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_ERROR, "Device Tree of ANPR created failed!");
        PageServicesOf(this).Tell(this, tr("Device Tree of ANPR created failed!"));
    }
    return 0;
}

// This overload takes everything from the caller and makes no monitor or tree worker of its own,
// so all four pointers it tests are required. The unnamed parameters are accepted and not used.
int QANPRMonitorCtrl::Init(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity,
                           IDeviceInfoComponent* pInfo, IPtzComponent*, IRealStreamComponent*,
                           IRenderComponent*, int, IClientInitComponent*, CTreeMsgTransfer* pTreeWorker,
                           IPicAccessComponent* pPicAccess)
{
    if (!pMonitor || !pEntity || !pInfo || !pTreeWorker)
        return -1;
    InitGrid(pMonitor, pInfo, pPicAccess);
    if (InitDeviceTree(pEntity, pTreeWorker) != 0) {
        WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_ERROR, "Device Tree of ANPR created failed!");
        PageServicesOf(this).Tell(this, tr("Device Tree of ANPR created failed!"));
    }
    return 0;
}

void QANPRMonitorCtrl::InitGrid(IANPRMonitorComponent* pMonitor, IDeviceInfoComponent* pInfo,
                                IPicAccessComponent* pPicAccess)
{
    m_pInfo = pInfo;
    m_pMonitor = pMonitor;
    m_pGrid->SetComponents(pMonitor, pInfo, pPicAccess);
}

QANPRListener* QANPRMonitorCtrl::Listener() const
{
    return m_pGrid->Listener();
}

// Gives the tree its source, filter and signals once; a further call returns 0 at once until
// Release clears the flag. With the caller's worker the page only borrows it, while a worker made
// here belongs to the page and is shut down in Release.
int QANPRMonitorCtrl::InitDeviceTree(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker)
{
    if (m_bTreeInited)
        return 0;
    const bool bOwn = !pTreeWorker;
    if (bOwn) {
        // Without the shell's worker the page feeds its own tree.
        if (!pEntity)
            return -1;
        m_pOwnWorker.reset(new CTreeMsgTransfer);
        if (m_pOwnWorker->SetRWSDKEntity(pEntity) != 0) {
            m_pOwnWorker.reset();
            return -1;
        }
        pTreeWorker = m_pOwnWorker.get();
    }
    // The worker and the filter are set before the tree control is initialised, which then starts
    // with both in place.
    m_pTree->SetTreeMsgTransfer(pTreeWorker);
    m_pTree->SetFilterMode(kAnprTreeFilter);
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL | TREE_TYPE_BAY |
                               TREE_TYPE_CAPTURE | TREE_TYPE_SPEED | TREE_TYPE_TRAFFIC_LIGHT |
                               TREE_TYPE_INCORPORATE | TREE_TYPE_BAY_VIDEO | TREE_TYPE_INTELLI;
    if (m_pTree->InitDeviceTreeCtrl(kinds, false, true, 8, 0, true, "", kTreeSecondOption) != 0)
        return -1;
    m_bTreeInited = true;
    // Release clears m_bTreeInited but leaves these connections, so a later Init comes past here
    // again. UniqueConnection keeps one double click from then being handled twice.
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QANPRMonitorCtrl::OnTreeDClicked,
            Qt::UniqueConnection);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemClicked, this, &QANPRMonitorCtrl::OnTreeLClicked,
            Qt::UniqueConnection);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemRClicked, this, &QANPRMonitorCtrl::OnTreeRClicked,
            Qt::UniqueConnection);
    // The log-in loaded the organisation before our own worker listened: it is asked again.
    if (bOwn && pEntity) {
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        if (!pGeneral || pGeneral->GetGroup("001", 0, -1) <= 0)
            return -1;
    }
    return 0;
}

void QANPRMonitorCtrl::CloseAllBays()
{
    m_pGrid->CloseAllBays();
}

// Takes the page down in the order the parts depend on one another: the tree before its worker,
// the grid before its monitor. The caller may call it before the destructor does; the second time
// the tree and the owned components are passed over, because the flag and the pointers were
// cleared.
int QANPRMonitorCtrl::Release()
{
    m_pSlider->removeEventFilter(this);
    // The tree lets go of its worker before the worker goes.
    if (m_bTreeInited)
        m_pTree->UnInitDeviceTreeCtrl();
    m_bTreeInited = false;
    if (m_pOwnWorker)
        m_pOwnWorker->UnInit();
    m_pOwnWorker.reset();
    // InitGrid gave the grid a plain pointer to the monitor, so the grid must finish with it
    // before the page's own monitor is shut down and freed below.
    if (m_pGrid)
        m_pGrid->Uninit();
    if (m_pOwnMonitor)
        m_pOwnMonitor->UnInit();
    m_pOwnMonitor.reset();
    // The device data stays, so that a bay asked for afterwards is told it cannot open.
    m_pMonitor = nullptr;
    return 0;
}

// Takes a bay by either of two kinds, and answers false for null, so callers need not test the
// item first.
bool QANPRMonitorCtrl::IsBay(const TreeItem* pItem)
{
    return pItem && (TreeItem::Has(pItem->GetType(), TREE_TYPE_BAY) ||
                     TreeItem::Has(pItem->GetType(), TREE_TYPE_BAY_VIDEO));
}

namespace {

// Collects the ids of the bays at and below an item in the order the tree shows them. A bay
// without an id is left out, and an id met twice is kept once. With bOnlineOnly, bays whose status
// is 0 or less are left out too. A null item gives an empty list.
QStringList CollectBays(const TreeItem* pItem, bool bOnlineOnly)
{
    QStringList ids;
    if (!pItem)
        return ids;
    // Depth first without recursion: a deep organisation cannot overflow the stack.
    std::vector<std::pair<const TreeItem*, int>> stack{{pItem, 0}};
    while (!stack.empty()) {
        const TreeItem* pCur = stack.back().first;
        const int nDepth = stack.back().second;
        stack.pop_back();
        if (QANPRMonitorCtrl::IsBay(pCur)) {
            const QString strId = QString::fromStdString(pCur->GetId());
            if ((!bOnlineOnly || pCur->GetStatus() > 0) && !strId.isEmpty() && !ids.contains(strId))
                ids << strId;
            // Nothing is looked for below a bay, whether or not it was taken.
            continue;
        }
        if (nDepth >= kMaxDepth)
            continue;
        // Pushed last to first, because the stack gives back the newest entry first: children A,
        // B, C go on as C, B, A and come off as A, B, C.
        for (int i = pCur->childCount() - 1; i >= 0; --i)
            stack.emplace_back(pCur->child(i), nDepth + 1);
    }
    return ids;
}

}  // namespace

QStringList QANPRMonitorCtrl::BaysBelow(const TreeItem* pItem)
{
    return CollectBays(pItem, true);
}

// Used for closing: a bay that went off line may still hold a window, and BaysBelow would miss it.
QStringList QANPRMonitorCtrl::AllBaysBelow(const TreeItem* pItem)
{
    return CollectBays(pItem, false);
}

// Decides which entries the context menu gets for an item. Bays are settled first and return
// early, then the root; what is left are departments, devices and other nodes. The flags say which
// entries appear, while bOnline and bBayShown describe the item's state for the menu.
QANPRDevTreeMenu::ItemSet QANPRMonitorCtrl::TreeMenuItems(TreeItem* pItem) const
{
    QANPRDevTreeMenu::ItemSet items;
    if (!pItem)
        return items;
    // The rule tool's items come only with a rule tool set up.
    const bool bRuleTool = !m_strRuleTool.isEmpty();
    items.nFlags = QANPRDevTreeMenu::kOtherItems;
    if (IsBay(pItem)) {
        // A bay closes alone; its analysis rules are set up on an analysis device's bay.
        const QString strId = QString::fromStdString(pItem->GetId());
        items.nFlags |= QANPRDevTreeMenu::kCloseBay;
        // The device is looked up through the bay's id, since the tree item itself does not carry
        // the device type. If the lookup fails the rule entry is simply left out.
        DeviceInfo device;
        if (bRuleTool && m_pInfo && m_pInfo->GetDeviceInfoByChnlId(pItem->GetId().c_str(), device) == 0 &&
            IsIvsDevice(device.m_nDevType))
            items.nFlags |= QANPRDevTreeMenu::kShowIvsChnl;
        items.bBayShown = m_pGrid->FindBay(strId) != nullptr;
        items.bOnline = (pItem->GetStatus() & 1) != 0;
        return items;
    }
    items.nFlags |= QANPRDevTreeMenu::kOpenAllBays | QANPRDevTreeMenu::kCloseAllBays;
    if (TreeItem::Has(pItem->GetType(), TREE_TYPE_ROOT)) {
        // The top of the organisation switches the device level; a second organisation keeps its devices.
        items.bOnline = true;
        // Offers the opposite of what the tree shows now, so just one of the two entries appears.
        if (!m_pTree->IsSecondDoc())
            items.nFlags |=
                m_pTree->IsDeviceLevel() ? QANPRDevTreeMenu::kHideDevice : QANPRDevTreeMenu::kShowDevice;
        return items;
    }
    if (IsIvsDeviceItem(pItem) && bRuleTool)
        items.nFlags |= QANPRDevTreeMenu::kShowIvsDev;
    // A department is always open to its bays; a device or other node while it is on line.
    items.bOnline = pItem->IsDepartment() || pItem->GetStatus() == 1;
    return items;
}

// Switches between running and paused pictures. The button names what the next click will do, not
// the present state: "StartRefresh" stands there while the pictures are paused.
void QANPRMonitorCtrl::OnBnPicFlush()
{
    m_bPaused = !m_bPaused;
    m_pGrid->SetPause(m_bPaused);
    m_pPause->setText(m_bPaused ? tr("StartRefresh") : tr("UnRefresh"));
}

// Goes through the signal, which the constructor connects to OnBnPicFlush, so the state, the grid
// and the button's text change together and outside receivers hear of it as well. The test is
// needed since that slot toggles.
void QANPRMonitorCtrl::ResumeAfterOpen()
{
    // Opening a bay brings the pictures back when they were paused.
    if (m_bPaused)
        emit sgnChangeFlushState();
}

void QANPRMonitorCtrl::OpenAllBays(const QStringList& bayIds)
{
    // As many bays as there are windows, in the order of their ids.
    QStringList bays = bayIds.mid(0, m_pGrid->WindowCount());
    std::sort(bays.begin(), bays.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    const int nCount = m_pGrid->WindowCount();
    const int nStart = m_pGrid->GetSelectedWnd();
    for (const QString& strId : bays) {
        // Read anew for each bay, because the round before has moved the selection.
        int nWnd = m_pGrid->GetSelectedWnd();
        if (nWnd < 0)
            continue;
        // A bay shown already keeps its window; the grid would refuse it with a message box.
        if (m_pGrid->FindBay(strId))
            continue;
        // Windows showing one of these bays are passed over; back at the first window after
        // a wrap, no window is left.
        bool bSkipped = false, bWrapped = false;
        // Looks for a window that shows none of the listed bays; one showing some other bay is
        // taken over. With 4 windows and window 2 selected, the search goes 2, 3, 0, 1, and on
        // reaching 2 again it ends the whole run, leaving the remaining bays unopened.
        while (true) {
            std::string strShown;
            if (!m_pGrid->GetWndBayId(nWnd, strShown) || !bays.contains(QString::fromStdString(strShown)))
                break;
            if (++nWnd >= nCount) {
                nWnd = 0;
                bWrapped = true;
            }
            bSkipped = true;
            if (bWrapped && nWnd == nStart)
                return;
            m_pGrid->SelectWnd(nWnd);
        }
        // A bay that fails to open does not move the selection on from here, so the next bay can
        // try the same window.
        if (m_pGrid->OpenBayInSelected(strId) < 0)
            continue;
        // After a plain open the selection steps on, from the last window back to 0. After a skip
        // it may stay: the window now shows a listed bay, so the search for the next bay passes
        // over it by itself.
        if (!bSkipped)
            m_pGrid->SelectWnd((nWnd + 1) % nCount);
        ResumeAfterOpen();
    }
}

// Opens one bay by its id in the selected window. Negative results are failures, and only a result
// of 0 or more resumes paused pictures. The bay must be known to the device data and have channel
// type 2 or 3; anything else is refused as Unknown before the grid is touched.
int QANPRMonitorCtrl::OpenAnprMonitor(const QString& strBayId)
{
    if (strBayId.isEmpty() || !m_pInfo)
        return QPicPlayWnd::Unknown;
    const QByteArray id = strBayId.toUtf8();
    WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_INFO, "OpenAnprMonitor:%s", id.constData());
    EncChannelInfo bay;
    if (m_pInfo->GetBayChannelInfo(id.constData(), bay) != 0 ||
        (bay.m_nChannelType != 2 && bay.m_nChannelType != 3)) {
        WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_ERROR, "OpenAnprMonitor failed,channelType:%d",
                int(bay.m_nChannelType));
        return QPicPlayWnd::Unknown;
    }
    // An off-line bay says so in the first window, whichever is selected.
    if (!QPicPlayWnd::IsDeviceOnline(m_pInfo, bay.m_strDevId)) {
        m_pGrid->SetWndText(0, QPicPlayWnd::ResultText(QPicPlayWnd::Offline));
        return QPicPlayWnd::Offline;
    }
    const int nResult = m_pGrid->OpenBayInSelected(strBayId);
    WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_INFO, "OpenAnprMonitor:%s,ret:%d", id.constData(), nResult);
    if (nResult >= 0)
        ResumeAfterOpen();
    return nResult;
}

// An empty name stands for each failure alike: no id, no device data yet, or a bay that is not
// known.
QString QANPRMonitorCtrl::GetBayName(const QString& strBayId) const
{
    EncChannelInfo bay;
    const QByteArray id = strBayId.toUtf8();
    if (id.isEmpty() || !m_pInfo || m_pInfo->GetBayChannelInfo(id.constData(), bay) != 0)
        return QString();
    return QString::fromStdString(bay.m_strName);
}

void QANPRMonitorCtrl::OnOpenOpenAnprMonitor(const QStringList& bayIds)
{
    // Bays shared by another operator come in besides those shown; the grid grows to hold them.
    QStringList fresh;
    // Leaves out empty ids, bays already in a window and repeats, so that the count below asks for
    // no more windows than are needed.
    for (const QString& strId : bayIds)
        if (!strId.isEmpty() && !m_pGrid->FindBay(strId) && !fresh.contains(strId))
            fresh << strId;
    int nBound = 0;
    // Counts over the largest possible grid, not just the present layout, so bays bound to windows
    // beyond it are included.
    for (int i = 0; i < QPicPlayWnd::kMaxWindows; ++i)
        nBound += m_pGrid->IsWndBound(i);
    const int nTotal = nBound + fresh.size();
    // The grid only grows here. With 3 bound windows and 2 fresh bays, 5 are needed: a layout of 4
    // is too small, so the first count in the table that is at least 5 is taken. This relies on
    // the counts standing in rising order. If none is large enough, the largest grid is used.
    if (nTotal > m_pGrid->WindowCount()) {
        int nLayout = QPicPlayWnd::kMaxWindows;
        for (int n : QPicPlayWnd::kSplitCounts)
            if (n >= nTotal) {
                nLayout = n;
                break;
            }
        SetSplitNum(nLayout);
    }
    for (const QString& strId : fresh.mid(0, QPicPlayWnd::kMaxWindows)) {
        m_pGrid->CloseBayById(strId);
        OpenAnprMonitor(strId);
    }
    // Sent even when no bay was new, so the page is brought up for bays already shown as well.
    emit sgnANPRSwitchShowCtrl(16, this);
}

void QANPRMonitorCtrl::CloseAllBaysOfItem(const QStringList& bayIds)
{
    for (const QString& strId : bayIds)
        m_pGrid->CloseBayById(strId);
}

void QANPRMonitorCtrl::OpenAllBays(QWidget* pTreeWnd, TreeItem* pItem)
{
    if (pTreeWnd && pItem)
        OpenAllBays(BaysBelow(pItem));
}

void QANPRMonitorCtrl::CloseAllBaysOfItem(QWidget* pTreeWnd, TreeItem* pItem)
{
    if (pTreeWnd && pItem)
        CloseAllBaysOfItem(AllBaysBelow(pItem));
}

// Refuses an item that is not an analysis device, then goes on by the device's id. The -1 may come
// from here, from a failed device lookup or from StartRuleTool.
int QANPRMonitorCtrl::OpenRuleSetupForDevice(QWidget* pTreeWnd, TreeItem* pItem)
{
    if (!pTreeWnd || !IsIvsDeviceItem(pItem))
        return -1;
    return OpenRuleSetupForDevice(pItem->GetId());
}

int QANPRMonitorCtrl::OpenRuleSetupForChannel(QWidget* pTreeWnd, TreeItem* pItem)
{
    if (!pTreeWnd || !pItem || pItem->GetId().empty())
        return -1;
    return OpenRuleSetupForChannel(pItem->GetId());
}

void QANPRMonitorCtrl::ShowTreeDevices(bool bShow)
{
    m_pTree->RefreshTree(bShow);
    m_pTree->show();
}

// A bay opens alone; any other item opens the bays on line below it, up to the number of windows.
// Clicks from another tree are ignored.
void QANPRMonitorCtrl::OnTreeDClicked(TreeItem* pItem, QWidget* pTreeWnd)
{
    if (pItem && pTreeWnd == m_pTree)
        OpenAllBays(BaysBelow(pItem));
}

void QANPRMonitorCtrl::OnTreeRClicked(TreeItem* pItem, QWidget* pTreeWnd)
{
    if (!pItem || pTreeWnd != m_pTree)
        return;
    // The command keeps ids, not the item: the tree may be rebuilt while the menu is open.
    m_pMenuCmd->SetBayId(IsBay(pItem) ? pItem->GetId() : std::string());
    m_pMenuCmd->SetItemId(pItem->GetId(), IsIvsDeviceItem(pItem));
    // Two lists are needed because opening takes only bays on line, while closing must reach the
    // others too.
    m_pMenuCmd->SetTreeItems(BaysBelow(pItem));
    m_pMenuCmd->SetCloseItems(AllBaysBelow(pItem));
    m_pMenu->BuildMenu(TreeMenuItems(pItem));
    if (m_pMenu->isEmpty())
        return;
    // The menu runs its own event loop until it closes, so other events are handled meanwhile.
    // Nothing after this line may use pItem.
    m_pMenu->ExecMenuCommand(m_pMenu->exec(QCursor::pos()));
}

// Empty while the tree has no root, and also when no bay is on line; OpenTreeBays treats both as
// not built yet.
QStringList QANPRMonitorCtrl::BayIds() const
{
    return BaysBelow(m_pTree->GetRootItem());
}

void QANPRMonitorCtrl::OpenTreeBays()
{
    // The tree is built when the worker's document arrives; until then the wish is kept.
    const QStringList ids = BayIds();
    // Set when there is nothing to open yet, and cleared otherwise, so that an older wish cannot
    // fire after the bays have been opened here.
    m_bOpenWhenBuilt = ids.isEmpty();
    OpenAllBays(ids);
}

void QANPRMonitorCtrl::ReopenBays()
{
    m_pGrid->ReopenBays();
}

// The counterpart of Enable. The bays are saved before the tree is emptied; components and
// connections stay, so no new Init is needed afterwards.
int QANPRMonitorCtrl::Disable()
{
    // The bays shown now come back in their windows when the platform does.
    m_pGrid->SaveAndCloseAllBays();
    m_pTree->ClearTree();
    return 0;
}

// Asks for the tree again and reopens the saved bays at once, without waiting for the tree to
// arrive.
int QANPRMonitorCtrl::Enable()
{
    if (m_bTreeInited)
        m_pTree->RequestTree();
    m_pGrid->ReopenBays();
    return 0;
}

int QANPRMonitorCtrl::OnGrantChange()
{
    // The grid opens every bay again under the new rights.
    m_pGrid->NotifyDevGrantChanged();
    if (m_bTreeInited)
        m_pTree->RequestTree();
    return 0;
}

int QANPRMonitorCtrl::OnDeviceChange(const char* pszId, int nType)
{
    // The tree follows the organisation through its worker's notices; the windows follow in the grid.
    return m_pGrid->OnDeviceChanged(pszId, nType);
}

int QANPRMonitorCtrl::OnGroupChange(int nType, const QString& strId)
{
    // Only a department's change, not the root's, and only once the organisation is here.
    DepInfo root;
    // GetRootDepInfo serves as a test here: its data is not used, but while it fails the
    // organisation is not loaded, and each bay lookup below could fail and close windows for no
    // reason.
    if ((nType != 1 && nType != 2) || strId.startsWith(QLatin1String("001")) || !m_bTreeInited ||
        !m_pTree->IsOptionFlagSet() || !m_pInfo || m_pInfo->GetRootDepInfo(root) != 0)
        return 0;
    for (int i = 0; i < m_pGrid->HeldWindowCount(); ++i) {
        std::string strBayId;
        if (!m_pGrid->GetWndBayId(i, strBayId) || strBayId.empty())
            continue;
        EncChannelInfo bay;
        // A bay that can still be looked up has survived the change and keeps its window. Only a
        // failed lookup closes it.
        if (m_pInfo->GetBayChannelInfo(strBayId.c_str(), bay) == 0)
            continue;
        m_pGrid->CloseWnd(i);
        // Written after the closing, so the notice stands in the emptied window.
        m_pGrid->SetWndText(i, tr("STR_CHNL_REMOVED"));
    }
    return 0;
}

bool QANPRMonitorCtrl::IsIvsDevice(int nDevType)
{
    return nDevType == kIvsDeviceType || nDevType == kIvsDeviceType2;
}

// Judges by the kinds in the tree item alone, so it needs no device lookup and works before
// m_pInfo is set.
bool QANPRMonitorCtrl::IsIvsDeviceItem(const TreeItem* pItem)
{
    return pItem && (TreeItem::Has(pItem->GetType(), TREE_TYPE_INTELLI) ||
                     TreeItem::Has(pItem->GetType(), TREE_TYPE_DEV506));
}

void QANPRMonitorCtrl::LoadRuleToolPath(const QString& strSettingsFile)
{
    QIniSettings settings(strSettingsFile);
    SetRuleToolPath(settings.ReadString(QStringLiteral("ANPR"), QStringLiteral("RuleTool"), QString()));
}

// A relative or empty path leaves the tool unset. TreeMenuItems then offers no rule entries, and
// StartRuleTool answers -1.
void QANPRMonitorCtrl::SetRuleToolPath(const QString& strPath)
{
    // Only a program named by its whole path: nothing is looked up in the working folder.
    m_strRuleTool = QFileInfo(strPath).isAbsolute() ? strPath : QString();
}

// Builds the line the rule tool reads, each value followed by a comma. For a type 505 device with
// port 8000 and channel index 7 it is address,8000,user,password,2,7,2,1, while the same device
// without a channel ends in 2,0,1,1, instead. An empty result means refused, and StartRuleTool
// starts nothing for it.
QString QANPRMonitorCtrl::RuleToolText(const DeviceInfo& device, const QString& strChannelIndex,
                                       bool bChannel)
{
    if (!IsIvsDevice(device.m_nDevType))
        return QString();
    const QStringList values = {QString::fromStdString(device.m_strAddress),
                                QString::number(device.m_nPort),
                                QString::fromStdString(device.m_strUser),
                                QString::fromStdString(device.m_strPassword),
                                QString::number(device.m_nDevType == kIvsDeviceType ? 2 : 4),
                                bChannel ? strChannelIndex : QStringLiteral("0"),
                                bChannel ? QStringLiteral("2") : QStringLiteral("1"),
                                QStringLiteral("1")};
    QString strText;
    for (const QString& strValue : values) {
        // A separator or a line end inside a value would shift the tool's fields.
        if (strValue.contains(QLatin1Char(',')) || strValue.contains(QLatin1Char('\n')) ||
            strValue.contains(QLatin1Char('\r')))
            return QString();
        strText += strValue + QLatin1Char(',');
    }
    return strText;
}

int QANPRMonitorCtrl::OpenRuleSetupForDevice(const std::string& strDeviceId)
{
    DeviceInfo device;
    if (!m_pInfo || m_pInfo->GetDeviceInfo(strDeviceId.c_str(), device) != 0)
        return -1;
    return StartRuleTool(RuleToolText(device, QString(), false));
}

int QANPRMonitorCtrl::OpenRuleSetupForChannel(const std::string& strChannelId)
{
    DeviceInfo device;
    if (!m_pInfo || m_pInfo->GetDeviceInfoByChnlId(strChannelId.c_str(), device) != 0)
        return -1;
    // The channel's index is the fourth part of its id, counted from 0 as 3: "a$b$c$7" gives "7".
    // An id with fewer parts gives an empty text.
    const QString strIndex = QString::fromStdString(strChannelId).section(QLatin1Char('$'), 3, 3);
    return StartRuleTool(RuleToolText(device, strIndex, true));
}

// Starts the tool without waiting for it. A return of 0 means that the start was asked for;
// whether the program really runs is known only later, and a failure then goes to the log. The
// process object is a child of the page, so destroying the page also ends a tool that is still
// running.
int QANPRMonitorCtrl::StartRuleTool(QString strText)
{
    if (m_strRuleTool.isEmpty() || strText.isEmpty())
        return -1;
    // The values, the password among them, go to the tool's input, never onto its command line.
    auto* pTool = new QProcess(this);
    pTool->setProgram(m_strRuleTool);
    // What the tool prints goes to this program's own output, so nothing has to be read from the
    // process here.
    pTool->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(pTool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), pTool,
            &QObject::deleteLater);
    connect(pTool, &QProcess::errorOccurred, pTool, [pTool](QProcess::ProcessError error) {
        // A program that did not start never reports finished, so the object is deleted here.
        // After other errors, such as a crash, finished still comes and does it.
        if (error == QProcess::FailedToStart) {
            WBL_LOG("ANPRMonitor", wbl::DPrintLog::LEVEL_ERROR, "the rule settings tool did not start");
            pTool->deleteLater();
        }
    });
    QByteArray input = (strText + QLatin1Char('\n')).toUtf8();
    strText.fill(QLatin1Char(' '));
    // The values are written once the tool runs. Closing the channel afterwards gives the tool an
    // end of input, without which it could wait for more.
    connect(pTool, &QProcess::started, pTool, [pTool, input]() mutable {
        pTool->write(input);
        pTool->closeWriteChannel();
        input.fill('\0');
    });
    pTool->start(QIODevice::ReadWrite);
    // Counts the starts asked for, those that fail later included.
    ++m_nRuleToolStarts;
    return 0;
}

int QANPRMonitorCtrl::OnStatusChange(const char* pszId, int nType, int nValue)
{
    return m_pGrid->OnDeviceStatusChanged(pszId, nType, nValue);
}

}  // namespace GXM
