/*
 * Builds and runs the page that shows sensor reports as pies, a paged list and an icon grid, and
 * sends on/off commands to switch channels. The constructor creates the views and the paging bar;
 * Init then supplies the data: an album whose store feeds the list model and, as listeners, the
 * pies and the grid. The pies choose the type and state that are handed to both views. Clicks in
 * either view meet in one slot, which opens the linked-video window or the command dialog. UnInit
 * takes the sources away in a fixed order and keeps the widgets, so Init can run again.
 */
#include "gui/modules/dynenv/QDynamicEnvironmentCtrl.h"

#include "gui/common/QSkinPalette.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <list>
#include <string>
#include <vector>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKPowerEnergy.h"
#include "Src/RWSDKDefine.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"
#include "gui/modules/dynenv/DynEnvDataReportAlbum.h"
#include "gui/modules/dynenv/DynEnvDataReportListView.h"
#include "gui/modules/dynenv/DynEnvDataReportSort.h"
#include "gui/modules/dynenv/DynEnvListModel.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QCtrlOrderSendDlg.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"
#include "gui/modules/dynenv/QDynEnvLinkCtrlClt.h"
#include "gui/modules/dynenv/QListFilterSelectDlg.h"
#include "gui/modules/dynenv/QNumRadioButton.h"
#include "gui/modules/dynenv/QSensorStatePie.h"
#include "gui/modules/dynenv/QSortHeaderView.h"

// The module's pictures in the program's resources.
#define DYN_SKIN ":/skin/DEreZura/skin/theme/QDynamicEnvironmentCtrl/"

namespace GXM {

namespace {

// The form's own texts.
QString FormText(const char* pszKey)
{
    return QCoreApplication::translate("QDynamicEnvironmentCtrl", pszKey);
}
// The inner macro marks the literal for Qt's translation tools and yields it unchanged, so the
// argument has to be a string literal. A key without a translation is displayed as written.
#define FORM_TEXT(key) FormText(QT_TRANSLATE_NOOP("QDynamicEnvironmentCtrl", key))

// A plain widget of the form under its name, with a box layout of the given spacing and no margins.
template <class Box>
Box* FormRow(QWidget* pParent, const char* pszName, const char* pszLayout, int nSpacing, QWidget** ppRow)
{
    // The row gets a parent but no place in the parent's layout; the caller has to add it. Passing
    // the row to the box's constructor installs the box as the row's layout.
    auto* pRow = new QWidget(pParent);
    pRow->setObjectName(QLatin1String(pszName));
    auto* pBox = new Box(pRow);
    pBox->setObjectName(QLatin1String(pszLayout));
    pBox->setSpacing(nSpacing);
    pBox->setContentsMargins(0, 0, 0, 0);
    *ppRow = pRow;
    return pBox;
}

// Without a focus policy, a click on a step button leaves the keyboard focus where it was, so a
// page number being typed is neither interrupted nor overwritten by the page change.
QPushButton* StepButton(QWidget* pParent, const char* pszName, int nSide)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QLatin1String(pszName));
    pButton->setFixedSize(nSide, nSide);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setCursor(Qt::PointingHandCursor);
    return pButton;
}

}  // namespace

QDynamicEnvironmentCtrl::QDynamicEnvironmentCtrl(QWidget* pParent) : QWidget(pParent)
{
    // The sheet below selects the page by this object name, and the skin's sheet is loaded under
    // it as well.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QDynamicEnvironmentCtrl"));
    setWindowTitle(FORM_TEXT("QDynamicEnvironmentCtrl"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    // The order of the rules matters. The indicators in widget_9 are styled twice with equal
    // weight, so the later rules replace the border and background of the earlier ones, while the
    // 22 pixel size from the first group stays in force.
    setStyleSheet(
        QSkinPalette::Fill(QStringLiteral(
            "QWidget#QDynamicEnvironmentCtrl{background:#1e1f22;}"
            "QRadioButton,QLabel{color:#e6e6e6;}"
            "QScrollArea,QWidget#wgtGridview,QGraphicsView#graphicsView{background:#1e1f22;}"
            // The style and page-number buttons: squares, filled when chosen.
            "QRadioButton#radioListview::indicator,QRadioButton#radioGridview::indicator,"
            "QWidget#widget_9 QRadioButton::indicator{width:22px;height:22px;"
            "border:1px solid #B2B2B2;background:rgb(225,225,225);}"
            "QRadioButton#radioListview::indicator:checked,QRadioButton#radioGridview::indicator:checked,"
            "QWidget#widget_9 QRadioButton::indicator:checked{background:rgb(34,121,195);}"
            // A page number is painted over its square: a plain square of the panel, the accent when
            // chosen, never the radio mark's picture, and the number in the text on the accent.
            "QWidget#widget_9 QRadioButton::indicator{image:none;border:1px solid @border;background:@panel;}"
            "QWidget#widget_9 QRadioButton::indicator:hover{background:@hover;}"
            "QWidget#widget_9 "
            "QRadioButton::indicator:checked{image:none;background:@accent;border-color:@accent;}"
            "QWidget#widget_9 QRadioButton{color:@text-on-accent;}"
            "QRadioButton#radioListview::indicator{image:url(" DYN_SKIN "style_list.png);}"
            "QRadioButton#radioListview::indicator:checked{image:url(" DYN_SKIN "style_list_checked.png);}"
            "QRadioButton#radioGridview::indicator{image:url(" DYN_SKIN "style_grid.png);}"
            "QRadioButton#radioGridview::indicator:checked{image:url(" DYN_SKIN "style_grid_checked.png);}"
            // The paging bar's steps are pictures.
            "QPushButton#btnPagePrev{border:none;border-image:url(" DYN_SKIN "page_prev.png);}"
            "QPushButton#btnPageNext{border:none;border-image:url(" DYN_SKIN "page_next.png);}"
            "QPushButton#btnPageFirst{border:none;border-image:url(" DYN_SKIN "page_first.png);}"
            "QPushButton#btnPageLast{border:none;border-image:url(" DYN_SKIN "page_last.png);}"
            "QLineEdit#lnEdCurPage{background:rgb(92,101,118);color:#ffffff;border:1px solid "
            "#3a3d42;padding:0px;}"
            "QComboBox#cmboxCountEachPg{color:#ffffff;background:#5C6576;border:1px solid #3a3d42;"
            "padding-left:4px;}"
            "QComboBox#cmboxCountEachPg QAbstractItemView{color:#ffffff;background:#5C6576;"
            "selection-background-color:#3d8bfd;}")));
    // Qt needs the type registered under its name before a report can travel as an argument of a
    // queued signal between threads.
    qRegisterMetaType<DynEnvDataReport>("GXM::DynEnvDataReport");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(1, 0, 1, 1);
    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("widget"));
    pLayout->addWidget(pBody);
    auto* pRows = new QVBoxLayout(pBody);
    pRows->setObjectName(QStringLiteral("verticalLayout_5"));
    pRows->setSpacing(10);
    pRows->setContentsMargins(25, 25, 15, 31);
    // The state pies.
    QWidget* pRow = nullptr;
    // The same pRow variable is overwritten by the next FormRow call, so each row has to be
    // finished and added to the column before another is made.
    auto* pPieRow = FormRow<QHBoxLayout>(pBody, "widget_4", "horizontalLayout_7", 30, &pRow);
    pRow->setFixedHeight(83);
    m_pPies = new DynEnvStatePieCtrl(pRow);
    m_pPies->setObjectName(QStringLiteral("wgtPieCtrl"));
    pPieRow->addWidget(m_pPies);
    pRows->addWidget(pRow);
    // The two styles: pictures with their names as tips, on the right.
    auto* pStyleRow = FormRow<QHBoxLayout>(pBody, "widget_3", "horizontalLayout_2", 10, &pRow);
    pStyleRow->addStretch(1);
    m_pStyles = new QButtonGroup(this);
    m_pStyles->setObjectName(QStringLiteral("grupViewStyle"));
    m_pStyles->setExclusive(true);
    struct Style {
        const char* name;
        const char* tip;
    };
    // This table is indexed by the style value in the loop below, so its entries must stand in the
    // order of VIEW_LIST and VIEW_GRID.
    const Style kStyles[] = {{"radioListview", QT_TRANSLATE_NOOP("QObject", "List Style")},
                             {"radioGridview", QT_TRANSLATE_NOOP("QObject", "Icon Style")}};
    for (int nStyle = VIEW_LIST; nStyle <= VIEW_GRID; ++nStyle) {
        auto* pRadio = new QRadioButton(pRow);
        pRadio->setObjectName(QLatin1String(kStyles[nStyle].name));
        pRadio->setFixedSize(24, 24);
        pRadio->setToolTip(QCoreApplication::translate("QObject", kStyles[nStyle].tip));
        pRadio->setChecked(nStyle == VIEW_LIST);
        // The style value becomes the button's id, from which sltViewStyleChanged later reads
        // which page to show.
        m_pStyles->addButton(pRadio, nStyle);
        pStyleRow->addWidget(pRadio);
    }
    pRows->addWidget(pRow);
    // The stacked pages: the report list and the icon grid.
    auto* pViewRow = FormRow<QHBoxLayout>(pBody, "widget_5", "horizontalLayout", 0, &pRow);
    m_pStack = new QStackedWidget(pRow);
    m_pStack->setObjectName(QStringLiteral("stkwgtView"));
    pViewRow->addWidget(m_pStack);
    pRows->addWidget(pRow, 1);
    auto* pListPage = new QWidget(m_pStack);
    pListPage->setObjectName(QStringLiteral("pgListview"));
    auto* pListLayout = new QVBoxLayout(pListPage);
    pListLayout->setContentsMargins(0, 0, 0, 0);
    auto* pListBox = FormRow<QVBoxLayout>(pListPage, "widget_2", "verticalLayout_3", 0, &pRow);
    pListLayout->addWidget(pRow);
    m_pModel = new DynEnvListModel(this);
    m_pListPage = new DynEnvListView(pRow);
    m_pListPage->setObjectName(QStringLiteral("wgtListview"));
    m_pTable = m_pListPage->Table();
    m_pListPage->SetModel(m_pModel);
    m_pHeader = m_pTable->SortHeader();
    m_pTable->setStyleSheet(
        QStringLiteral("QTableView{background:#2b2d31;alternate-background-color:#303338;color:#e6e6e6;"
                       "gridline-color:#3a3d42;selection-background-color:#3d8bfd;}"
                       "QHeaderView::section{background:#34373c;color:#e6e6e6;"
                       "border:1px solid #3a3d42;}"));
    pListBox->addWidget(m_pListPage);
    // The list page is added before the grid page because sltViewStyleChanged uses the style value
    // as the stack index. Swapping the two would show the wrong view under each button.
    m_pStack->addWidget(pListPage);
    // The icon grid with its tree of units and sensors.
    auto* pGridPage = new QWidget(m_pStack);
    pGridPage->setObjectName(QStringLiteral("pgGridview"));
    auto* pGridLayout = new QVBoxLayout(pGridPage);
    pGridLayout->setContentsMargins(0, 0, 0, 0);
    auto* pGridBox = FormRow<QVBoxLayout>(pGridPage, "widget_22", "verticalLayout_4", 0, &pRow);
    pGridLayout->addWidget(pRow);
    m_pGrid = new QDynEnvGridView(pRow);
    m_pGrid->setObjectName(QStringLiteral("wgtGridview"));
    pGridBox->addWidget(m_pGrid);
    m_pStack->addWidget(pGridPage);
    // The bar has to exist before the rest of the constructor: the event filter, the page buttons,
    // the size box and ShowStyle, which sets the pager's visibility, all use widgets made here.
    BuildPagingBar(pBody, pRows);
    // Reports name their departments afresh from a changed organisation.
    connect(m_pGrid->TreeWnd(), &QDeviceTreeWnd::sgnTreeDataChanged, this, [this] {
        if (m_pAlbum)
            m_pAlbum->ForgetOrgNames();
    });
    // The filter lets Enter in the page field act like the go-to button; see eventFilter.
    m_pGotoField->installEventFilter(this);
    // This runs before buttonClicked is connected and does not depend on it, since ShowStyle calls
    // the slot itself.
    ShowStyle(VIEW_LIST);
    connect(m_pListPage, &DynEnvListView::sgnDoActivedOption, this,
            &QDynamicEnvironmentCtrl::sltDoActivedOption);
    connect(m_pGrid, &QDynEnvGridView::sgnDoActivedOption, this,
            &QDynamicEnvironmentCtrl::sltDoActivedOption);
    connect(m_pListPage, &DynEnvListView::sgnListViewFilterClicked, this,
            &QDynamicEnvironmentCtrl::sltListViewFilterClicked);
    connect(m_pStyles, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QDynamicEnvironmentCtrl::sltViewStyleChanged);
    // The type comes from the pies: a pie's name row for every state, its slices for one.
    connect(m_pPies, &DynEnvStatePieCtrl::sgnFilterShow, this, &QDynamicEnvironmentCtrl::sltFilterShow);
    // The slots start with the numbers 1 to 10; sltViewModelReseted renumbers them whenever the
    // page changes block.
    for (int i = 0; i < kPageButtons; ++i)
        PageButton(i)->setNum(i + 1);
    connect(m_pPageNums, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &QDynamicEnvironmentCtrl::sltCurrentPageChanged);
    PageButton(0)->setChecked(true);
    // The box is filled before its currentTextChanged is connected, so adding the first entry does
    // not set the page size as though the operator had chosen it.
    m_pPageSize->addItems(
        {QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200")});
    m_pPageSize->setCurrentIndex(0);
    // Connected ahead of SetPageSize, so that a reset the model signals from that call already
    // reaches the paging bar.
    connect(m_pModel, &DynEnvListModel::sgnViewModelReseted, this,
            &QDynamicEnvironmentCtrl::sltViewModelReseted);
    m_pModel->SetPageSize(kFirstPageSize);
    connect(m_pPageSize, &QComboBox::currentTextChanged, this,
            &QDynamicEnvironmentCtrl::sltEachPageCountChange);
    connect(m_pPrev, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::sltBtnPrePageClicked);
    connect(m_pNext, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::sltBtnNextPageClicked);
    connect(m_pFirst, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::sltBtnFirstPageClicked);
    connect(m_pLast, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::sltBtnLastPageClicked);
    connect(m_pGoto, &QPushButton::clicked, this, &QDynamicEnvironmentCtrl::sltBtnGotoPageClicked);
    // Sorting goes to the store: time, newest first, until a header is clicked.
    m_pHeader->setSortIndicator(DynEnvListModel::COL_TIME, Qt::DescendingOrder);
    // The skin's sheet, when it has one, over the built-in look.
    LoadModuleStyleSheet(this, QStringLiteral("QDynamicEnvironmentCtrl"), objectName());
}

// Builds the bar from left to right: page size, step buttons around the page numbers, current and
// total page, and the go-to field. It creates widgets and fills the member pointers; the
// constructor connects them afterwards.
void QDynamicEnvironmentCtrl::BuildPagingBar(QWidget* pBody, QVBoxLayout* pRows)
{
    QWidget* pRow = nullptr;
    auto* pBarRow = FormRow<QHBoxLayout>(pBody, "widget_12", "horizontalLayout_3", 0, &pRow);
    pRow->setFixedHeight(25);
    pRows->addWidget(pRow);
    pBarRow->addStretch(1);
    // The pager sits inside an outer row of the same fixed height. Hiding the pager for the grid
    // view therefore leaves the row's 25 pixels in place, and the stack above keeps its size.
    auto* pBar = FormRow<QHBoxLayout>(pRow, "wgtPgsInfo", "horizontalLayout_5", 24, &m_pPager);
    m_pPager->setFixedHeight(25);
    pBarRow->addWidget(m_pPager);
    // The page size.
    QWidget* pPart = nullptr;
    auto* pCount = FormRow<QHBoxLayout>(m_pPager, "wgtCountEachPg", "horizontalLayout_4", 6, &pPart);
    auto* pCountLabel = new QLabel(FORM_TEXT("count of each page"), pPart);
    pCountLabel->setObjectName(QStringLiteral("label"));
    pCount->addWidget(pCountLabel);
    m_pPageSize = new QComboBox(pPart);
    m_pPageSize->setObjectName(QStringLiteral("cmboxCountEachPg"));
    m_pPageSize->setMinimumWidth(50);
    pCount->addWidget(m_pPageSize);
    pBar->addWidget(pPart);
    // First, previous, the ten numbers, next, last.
    auto* pSteps = FormRow<QHBoxLayout>(m_pPager, "widget_10", "horizontalLayout_10", 9, &pPart);
    m_pFirst = StepButton(pPart, "btnPageFirst", 16);
    m_pPrev = StepButton(pPart, "btnPagePrev", 13);
    m_pNext = StepButton(pPart, "btnPageNext", 13);
    m_pLast = StepButton(pPart, "btnPageLast", 16);
    QWidget* pNumbers = nullptr;
    auto* pNumRow = FormRow<QHBoxLayout>(pPart, "widget_9", "horizontalLayout_9", 4, &pNumbers);
    // Ten buttons of 24 pixels and nine gaps of 4 take 240 + 36 = 276 pixels, which fits under
    // this maximum. A change of button count, size or spacing needs this figure checked again.
    pNumbers->setMaximumWidth(285);
    m_pPageNums = new QButtonGroup(this);
    m_pPageNums->setObjectName(QStringLiteral("grupPx"));
    m_pPageNums->setExclusive(true);
    // The group id is the slot, 0 to 9, not the page. The page number lives in the button and
    // changes with the block shown.
    for (int i = 0; i < kPageButtons; ++i) {
        auto* pNum = new QNumRadioButton(pNumbers);
        pNum->setObjectName(QStringLiteral("rdioPx%1").arg(i + 1));
        pNum->setFixedSize(24, 24);
        m_pPageNums->addButton(pNum, i);
        pNumRow->addWidget(pNum);
    }
    // The screen order comes from these calls, not from the order in which the buttons were
    // created above.
    pSteps->addWidget(m_pFirst);
    pSteps->addWidget(m_pPrev);
    pSteps->addWidget(pNumbers);
    pSteps->addWidget(m_pNext);
    pSteps->addWidget(m_pLast);
    pBar->addWidget(pPart);
    // Current page / page count.
    auto* pPages = FormRow<QHBoxLayout>(m_pPager, "widget_11", "horizontalLayout_11", 0, &pPart);
    pPart->setMinimumWidth(50);
    // Both page labels hold a filler text until the first sltViewModelReseted writes the real
    // numbers.
    m_pCurPage = new QLabel(QStringLiteral("320"), pPart);
    m_pCurPage->setObjectName(QStringLiteral("lbCurPage"));
    m_pCurPage->setMinimumWidth(18);
    m_pCurPage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* pSlash = new QLabel(FORM_TEXT("/"), pPart);
    pSlash->setObjectName(QStringLiteral("label_5"));
    pSlash->setMaximumWidth(5);
    m_pTotalPage = new QLabel(QStringLiteral("320"), pPart);
    m_pTotalPage->setObjectName(QStringLiteral("lbTotalPage"));
    pPages->addWidget(m_pCurPage);
    pPages->addWidget(pSlash);
    pPages->addWidget(m_pTotalPage);
    pBar->addWidget(pPart);
    // Go to a typed page.
    auto* pGotoRow = FormRow<QHBoxLayout>(m_pPager, "widget_8", "horizontalLayout_8", 6, &pPart);
    QWidget* pField = nullptr;
    auto* pFieldRow = FormRow<QHBoxLayout>(pPart, "widget_6", "horizontalLayout_6", 2, &pField);
    pField->setFixedWidth(80);
    auto* pBefore = new QLabel(FORM_TEXT("GoThe"), pField);
    pBefore->setObjectName(QStringLiteral("label_2"));
    m_pGotoField = new QLineEdit(pField);
    m_pGotoField->setObjectName(QStringLiteral("lnEdCurPage"));
    m_pGotoField->setFixedWidth(25);
    m_pGotoField->setMinimumHeight(18);
    m_pGotoField->setAlignment(Qt::AlignCenter);
    auto* pAfter = new QLabel(FORM_TEXT("Page"), pField);
    pAfter->setObjectName(QStringLiteral("label_3"));
    pFieldRow->addWidget(pBefore);
    pFieldRow->addWidget(m_pGotoField);
    pFieldRow->addWidget(pAfter);
    pGotoRow->addWidget(pField);
    m_pGoto = new QPushButton(FORM_TEXT("GoDirect"), pPart);
    m_pGoto->setObjectName(QStringLiteral("btnGotoPage"));
    m_pGoto->setFixedSize(72, 24);
    pGotoRow->addWidget(m_pGoto);
    pBar->addWidget(pPart);
}

// UnInit returns early on a page that was not initialised, but the two deletes still run. They are
// explicit because children left to the QWidget destructor would go after this class's own
// members, the album and the worker among them.
QDynamicEnvironmentCtrl::~QDynamicEnvironmentCtrl()
{
    UnInit();
    // The linked-video window and its tools go before the components the shell gave it.
    delete m_pLinkVideo;
    m_pLinkVideo = nullptr;
    // The grid's tree goes while the worker it names is alive.
    delete m_pGrid;
    m_pGrid = nullptr;
}

// Returns -1, with nothing changed, when one of the five required components is null or the page
// is already initialised, for which a non-null album is the mark. The remaining components are
// optional. After UnInit the call works again and reuses the window, panel and dialog made the
// first time.
int QDynamicEnvironmentCtrl::Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream,
                                  IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo,
                                  IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
                                  IClientInitComponent* pClientInit, ITalkStreamComponent* pTalk,
                                  IIvsDrawComponent* pIvsDraw, QSnapPic* pSnap,
                                  IOprLogHandleComponent* pOprLog)
{
    if (!pEntity || !pStream || !pRender || !pDeviceInfo || !pOprLog || m_pAlbum)
        return -1;
    m_pDeviceInfo = pDeviceInfo;
    m_pPowerEnergy =
        dynamic_cast<RWSdk::IRWSDKPowerEnergy*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_POWERENERGY));
    m_pAlbum.reset(new DynEnvDataReportAlbum(pEntity, pDeviceInfo));
    // The size is read from the box rather than set to a default, so an operator's choice of 100
    // rows survives a release and a new Init.
    m_pModel->SetPageSize(m_pPageSize->currentText().toInt());
    m_pModel->SetDataSource(m_pAlbum->Store());
    // A release let the table go; it follows the model again.
    m_pListPage->SetModel(m_pModel);
    // The reset comes after the store and the table are attached, so the first page is read from
    // the new store and reaches the table.
    m_pModel->ResetModel();
    // From here on the store holds plain pointers to the pies and the grid. UnInit has to remove
    // both before either view or the store goes away.
    m_pAlbum->Store()->AddPieListener(m_pPies);
    m_pAlbum->Store()->AddPieListener(m_pGrid);
    // There are three cases. With no given worker, the page makes its own. With a given worker
    // after a release, the tree is attached to it again. With a given worker on a first Init,
    // SetTreeMsgTransfer has attached it already and nothing is left to do.
    if (!m_pGivenWorker) {
        // No worker handed over: the grid's tree runs on one of the page's own.
        m_pWorker.reset(new CTreeMsgTransfer);
        // When the worker refuses the entity, the tree stays without it and Init still goes on, so
        // the list and the pies work without a tree. The group asked for, "001", is also the node
        // the grid starts on.
        if (m_pWorker->SetRWSDKEntity(pEntity) == 0) {
            m_pGrid->SetTreeMsgTransfer(m_pWorker.get());
            // The log-in loaded the organisation before this worker listened: it is asked again.
            if (auto* pGeneral =
                    dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL)))
                pGeneral->GetGroup("001", 0, -1);
        }
    } else if (m_bGridReleased) {
        // A release let the tree go; it follows the given worker again.
        m_pGrid->SetTreeMsgTransfer(m_pGivenWorker);
    }
    m_bGridReleased = false;
    // The grid expects its tree worker before the SDK, which is why this follows the worker
    // handling above.
    m_pGrid->SetSdk(pDeviceInfo, pEntity);
    // The window is made once and kept over UnInit, so the hide connection is not made a second
    // time on a later Init.
    if (!m_pLinkVideo) {
        m_pLinkVideo = new QDynEnvLinkCtrl(this);
        m_pLinkVideo->hide();
        connect(m_pLinkVideo, &QLinkVideoPopup::SgnCloseRealPlay, m_pLinkVideo, &QWidget::hide);
    }
    // The window plays through the given stream and render; the tools it was not given stay off.
    m_pLinkVideo->SetVideoComponents(pStream, pRender, pDeviceInfo);
    if (pPtz)
        m_pLinkVideo->SetPtzComponent(pPtz, pOprLog);
    if (pTalk)
        m_pLinkVideo->SetTalkComponent(pTalk, pEntity);
    if (pRecord)
        m_pLinkVideo->SetRecordAccessComponent(pRecord);
    if (pSnap)
        m_pLinkVideo->SetSnapPicture(pSnap);
    (void)pClientInit;  // the pies take it from SetClientInitComponent
    (void)pIvsDraw;     // the linked videos draw no overlays
    // The on/off panel is placed inside the window, so it is created after it. Its SDK pointers
    // are set on each Init because UnInit clears them.
    if (!m_pLinkCtrl) {
        m_pLinkCtrl = new QDynEnvLinkCtrlClt(this);
        m_pLinkVideo->AddUserWidget(m_pLinkCtrl);
    }
    m_pLinkCtrl->SetSdk(pEntity, pDeviceInfo);
    // The dialog also outlives a release, and a later Init hands it the new device data instead of
    // building another.
    if (!m_pCtrlDlg)
        m_pCtrlDlg = new QCtrlOrderSendDlg(this, pDeviceInfo);
    else
        m_pCtrlDlg->SetDeviceInfo(pDeviceInfo);
    // The page starts on every report: the centre of the pie of all sensors.
    m_pPies->SelectAllSensors();
    return 0;
}

// A worker given before Init keeps the page from creating its own. It is not owned here: UnInit
// detaches the grid from it but neither stops nor deletes it. Clearing the released flag tells
// Init that this worker is already attached.
int QDynamicEnvironmentCtrl::SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer)
{
    m_pGivenWorker = pTransfer;
    m_bGridReleased = false;
    return m_pGrid->SetTreeMsgTransfer(pTransfer);
}

QDeviceTreeWnd* QDynamicEnvironmentCtrl::TreeWnd() const
{
    return m_pGrid ? m_pGrid->TreeWnd() : nullptr;
}

// Undoes Init and may be called repeatedly, since the missing album ends a second call at once.
// Release and the destructor both come through here.
void QDynamicEnvironmentCtrl::UnInit()
{
    if (!m_pAlbum)
        return;
    // The list forgets the store and the worker stops first, so no report reaches a view that is going.
    m_pModel->DetachSource();
    m_pListPage->DetachModel();
    // The worker is stopped, then the listeners are removed, then the album is destroyed. The
    // store is reached through the album, so the removals cannot come after the reset.
    m_pAlbum->UnInit();
    m_pAlbum->Store()->RemovePieListener(m_pGrid);
    m_pAlbum->Store()->RemovePieListener(m_pPies);
    m_pAlbum.reset();
    if (m_pCtrlDlg)
        m_pCtrlDlg->ClearDeviceInfo();
    if (m_pLinkCtrl)
        m_pLinkCtrl->ClearSdk();
    // The window is emptied and hidden but not deleted, ready for the next Init.
    if (m_pLinkVideo) {
        m_pLinkVideo->CloseAll();
        m_pLinkVideo->hide();
    }
    // The grid lets go of its tree's worker before the page's own worker is stopped and destroyed
    // below.
    m_pGrid->UnInit();
    // Remembered for Init, which has to attach a given worker to the tree again.
    m_bGridReleased = true;
    if (m_pWorker) {
        m_pWorker->UnInit();
        m_pWorker.reset();
    }
    // With these pointers null, the action slot returns before it looks up a channel or sends a
    // command.
    m_pPowerEnergy = nullptr;
    m_pDeviceInfo = nullptr;
}

// Answers 0 even when the page was not initialised, as UnInit then has nothing to do.
int QDynamicEnvironmentCtrl::Release()
{
    UnInit();
    return 0;
}

// The module's operations answer 0 whatever the linked-video window makes of
// them: a change kind it does not act on is no failure of the module.
int QDynamicEnvironmentCtrl::OnGrantChange()
{
    if (m_pLinkVideo)
        m_pLinkVideo->OnGrantChange();
    return 0;
}

// Without a window or an id there is nothing to pass on, and the answer is still 0.
int QDynamicEnvironmentCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    if (m_pLinkVideo && pszId)
        m_pLinkVideo->OnVideoDevChange(pszId, nKind);
    return 0;
}

int QDynamicEnvironmentCtrl::OnStatusChange(const char* pszId, int nNodeType, int)
{
    // Node type 0 or 1: a device; its cameras' cells go off or on line.
    if (m_pLinkVideo && pszId && (nNodeType == 0 || nNodeType == 1))
        m_pLinkVideo->OnDevStatusChange(pszId, 1);
    return 0;
}

// A lighter step than UnInit: the album, the store and its listeners stay in place, and the cells
// are closed with CloseVideos rather than CloseAll. Enable is the counterpart and reopens them.
int QDynamicEnvironmentCtrl::Disable()
{
    m_pListPage->DisableActions();
    // The linked cells keep their cameras and recordings until the server is back.
    if (m_pLinkVideo)
        m_pLinkVideo->CloseVideos();
    return 0;
}

int QDynamicEnvironmentCtrl::Enable()
{
    m_pListPage->EnableActions();
    if (m_pLinkVideo)
        m_pLinkVideo->ReopenVideos();
    return 0;
}

// Takes a slot from 0 to kPageButtons - 1 and gives null outside it. The loops here stay within
// the range and use the result without a check.
QNumRadioButton* QDynamicEnvironmentCtrl::PageButton(int n) const
{
    return qobject_cast<QNumRadioButton*>(m_pPageNums->button(n));
}

// Redraws the paging bar from the model's figures. Every page change ends here, whether it came
// from a number, a step button or the go-to field, so the slots that ask for a page do not update
// the bar themselves.
void QDynamicEnvironmentCtrl::sltViewModelReseted(int nPage, int, int nPageCount, int)
{
    // A model without data may report page 0; the bar then reads 1 / 1.
    nPage = qMax(nPage, 1);
    // What the operator is typing stays.
    if (!m_pGotoField->hasFocus())
        m_pGotoField->setText(QString::number(nPage));
    m_pTotalPage->setText(QString::number(nPageCount > 0 ? nPageCount : 1));
    m_pCurPage->setText(QString::number(nPage));
    for (QPushButton* pStep : {m_pPrev, m_pNext, m_pFirst, m_pLast})
        pStep->setVisible(nPageCount > 1);
    // The block of ten numbers that holds the current page; page 1 shows even with no data.
    const int nFirst = (nPage - 1) / kPageButtons * kPageButtons + 1;
    // The integer division finds the block. For page 34 of 37, 33 / 10 * 10 + 1 gives 31, so the
    // slots take 31 to 40, of which 31 to 37 show and 38 to 40 are hidden. Page 30 gives 29 / 10 *
    // 10 + 1 = 21 and still belongs to the block before.
    for (int i = 0; i < kPageButtons; ++i) {
        QNumRadioButton* pNum = PageButton(i);
        const int n = nFirst + i;
        pNum->setNum(n);
        pNum->setVisible(n <= nPageCount || (nPageCount == 0 && n == 1));
        // Checking a button from code does not emit buttonClicked, so this does not lead back into
        // GotoPage. The exclusive group unchecks the previous number.
        if (n == nPage)
            pNum->setChecked(true);
    }
}

// The page is taken from the number the button shows, not from its id: in the block starting at
// 31, slot 0 asks for page 31.
void QDynamicEnvironmentCtrl::sltCurrentPageChanged(QAbstractButton* pButton)
{
    if (!m_pPageNums->buttons().contains(pButton))
        return;
    if (auto* pNum = qobject_cast<QNumRadioButton*>(pButton))
        m_pModel->GotoPage(pNum->num());
}

void QDynamicEnvironmentCtrl::sltEachPageCountChange(const QString& strCount)
{
    // The box is not editable, so the text is one of the entries added in the constructor and
    // converts to a positive number.
    m_pModel->SetPageSize(strCount.toInt());
}

// This and the next three slots leave the page arithmetic to the model and keep no page number of
// their own. The bar follows when the model signals its reset.
void QDynamicEnvironmentCtrl::sltBtnPrePageClicked()
{
    m_pModel->PrePage();
}

void QDynamicEnvironmentCtrl::sltBtnNextPageClicked()
{
    m_pModel->NextPage();
}

void QDynamicEnvironmentCtrl::sltBtnFirstPageClicked()
{
    m_pModel->FirstPage();
}

void QDynamicEnvironmentCtrl::sltBtnLastPageClicked()
{
    m_pModel->LastPage();
}

void QDynamicEnvironmentCtrl::sltBtnGotoPageClicked()
{
    const QString strText = m_pGotoField->text();
    // A result other than 0 counts as not numeric. The operator is told, the field goes back to
    // the page in the label, and the model is left alone.
    if (IsDigitString(strText) != 0) {
        PageServicesOf(this).Tell(this,
                                  QCoreApplication::translate("QObject", "Be true the input is Digital"));
        m_pGotoField->setText(m_pCurPage->text());
        return;
    }
    // An empty or overlong number reads as 0, which the model takes to page 1.
    m_pModel->GotoPage(strText.toInt());
}

// Watches the page field for Return and the keypad's Enter. The key is not swallowed: the base
// class's answer is returned, and the line edit still handles the event.
bool QDynamicEnvironmentCtrl::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pGotoField && pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            // Focus goes first, because sltViewModelReseted leaves a focused field untouched. Once
            // it is cleared, the field can take the page the model really settled on instead of
            // the number typed.
            m_pGotoField->clearFocus();
            sltBtnGotoPageClicked();
        }
    }
    return QWidget::eventFilter(pObject, pEvent);
}

// Both views get the filter, including the one not on show, so changing the style needs no further
// filtering.
void QDynamicEnvironmentCtrl::sltFilterShow(int nType, int nState)
{
    m_pModel->SetTypeFilter(nType, nState);
    m_pGrid->SetFilter(nType, nState);
}

void QDynamicEnvironmentCtrl::sltListViewFilterClicked(int nColumn)
{
    // The dialog is built at the first click, with that click's column, and reused afterwards, so
    // its signal is connected once.
    if (!m_pFilterDlg) {
        const char* const kLimits[] = {"Upper limit alarm", "Lower limit alarm", "Upper upper limit alarm",
                                       "Lower lower limit alarm"};
        // The texts the list shows in its state column, so a choice matches them exactly.
        QStringList items{tr("All")};
        for (const char* pKey : kLimits)
            items << QCoreApplication::translate("GXM::DynEnvListModel", pKey);
        m_pFilterDlg = new QListFilterSelectDlg(this, items, nColumn);
        connect(m_pFilterDlg, &QListFilterSelectDlg::sgnFilterSelected, this,
                &QDynamicEnvironmentCtrl::sltListFilterSelected);
    }
    const QPoint at = QCursor::pos();
    // Places the dialog's bottom edge at the cursor, a little to the left. With the cursor at 400,
    // 300 and a dialog of 120 by 80, the corner lands at 400 - 30 - 7 = 363 and 300 - 80 = 220.
    m_pFilterDlg->move(at.x() - m_pFilterDlg->width() / 4 - 7, at.y() - m_pFilterDlg->height());
    m_pFilterDlg->show();
}

void QDynamicEnvironmentCtrl::sltListFilterSelected(const QString& strText, int)
{
    m_pModel->SetStateFilter(strText);
}

// Selecting a style from code needs the direct call to the slot, because setChecked does not emit
// buttonClicked. A value without a button changes nothing.
void QDynamicEnvironmentCtrl::ShowStyle(int nStyle)
{
    if (QAbstractButton* pButton = m_pStyles->button(nStyle)) {
        pButton->setChecked(true);
        sltViewStyleChanged(pButton);
    }
}

QAbstractButton* QDynamicEnvironmentCtrl::StyleButton(int nStyle) const
{
    return m_pStyles->button(nStyle);
}

void QDynamicEnvironmentCtrl::sltViewStyleChanged(QAbstractButton* pButton)
{
    // Paging is the list's: the grid shows every tile of its node in one scrolling view.
    const int nStyle = m_pStyles->id(pButton);
    // The group gives -1 for a button it does not hold. The check keeps such a value from becoming
    // a stack index.
    if (nStyle != VIEW_LIST && nStyle != VIEW_GRID)
        return;
    m_pStack->setCurrentIndex(nStyle);
    m_pPager->setVisible(nStyle == VIEW_LIST);
}

// The pies exist from the constructor on, so this can be called before Init as well as after it.
int QDynamicEnvironmentCtrl::SetClientInitComponent(IClientInitComponent* pClientInit)
{
    return m_pPies->SetClientInitComponent(pClientInit);
}

// Serves the list and the grid alike. The play action fills and raises the linked-video window;
// the control action checks the ids, asks the operator and sends one command. Other actions are
// ignored.
void QDynamicEnvironmentCtrl::sltDoActivedOption(int nAction, const QString& strChannelId,
                                                 const QString& strDeviceId, int nSensorCode)
{
    if (nAction == QDynEnvGridView::DYN_ACTION_PLAY) {
        // Before Init the window is missing, and after UnInit the album is. The panel needs no
        // check of its own, since Init creates it along with the window.
        if (!m_pLinkVideo || !m_pDeviceInfo || !m_pAlbum)
            return;
        // The worker's map of the sensors' links, as the platform answered them.
        const QVector<std::string> cameras = m_pAlbum->GetLinkedResource(strChannelId);
        // The window's caption names the sensor whose cameras it shows.
        std::string strName;
        std::string strDevice;
        if (m_pDeviceInfo->GetChannelAndDeviceName(strChannelId.toUtf8().constData(), strName, strDevice) ==
            0)
            m_pLinkVideo->SetTitleText(QString::fromStdString(strName));
        // The switch's state as the grid holds it (its reports and the platform's answers).
        DynEnvGridItem item;
        // Off is assumed just when the grid holds the channel and its record says off. With no
        // grid, or a channel outside the node on show, the panel starts at On.
        const bool bSwitchOn = !m_pGrid || !m_pGrid->Item(strChannelId, item) || item.m_bSwitchOn;
        m_pLinkCtrl->SetChannel(strChannelId, strDeviceId, nSensorCode, bSwitchOn);
        // A window of no cells says why: no camera the site knows is linked to the channel.
        m_pLinkVideo->ShowLinkVideo(cameras);
        // This has to follow ShowLinkVideo, because it asks the window which channels it took from
        // the list.
        m_pLinkCtrl->SetNoCameras(m_pLinkVideo->Channels().isEmpty());
        m_pLinkVideo->show();
        m_pLinkVideo->raise();
        return;
    }
    // The command dialog runs only when a command can be sent.
    if (nAction != QDynEnvGridView::DYN_ACTION_CONTROL || !m_pCtrlDlg || !m_pPowerEnergy || !m_pDeviceInfo)
        return;
    // Ids that do not fit the command's fields would name another channel.
    std::string strDevice = strDeviceId.toStdString();
    // The id that came with the click is preferred, and the device data is asked when it is empty.
    // A failed lookup clears whatever was written, so the length check below turns the command
    // down.
    if (strDevice.empty() && m_pDeviceInfo->GetDevIdByChnlId(strChannelId.toStdString(), strDevice) != 0)
        strDevice.clear();
    // Both ids are copied before the dialog opens, so the command goes to the channel that was
    // clicked. The 63 limit counts bytes of UTF-8, not characters.
    const QByteArray device = QByteArray::fromStdString(strDevice);
    const QByteArray channel = strChannelId.toUtf8();
    if (device.isEmpty() || device.size() > 63 || channel.isEmpty() || channel.size() > 63)
        return;
    m_pCtrlDlg->SetChannelId(strChannelId);
    // Closing or cancelling the dialog ends the action without a command.
    if (m_pCtrlDlg->exec() != QDialog::Accepted)
        return;
    const int nChoice = m_pCtrlDlg->GetSelectedOption();
    // The choice is compared by name on both sides, so a value that is neither On nor Off is not
    // sent as Off.
    if (nChoice != QCtrlOrderSendDlg::OPTION_ON && nChoice != QCtrlOrderSendDlg::OPTION_OFF)
        return;
    // No answer is awaited: the new state shows when the platform reports it.
    m_pPowerEnergy->ControlChannel(device.constData(), channel.constData(),
                                   nChoice == QCtrlOrderSendDlg::OPTION_ON ? 1 : 0, 1);
}

// This and the settings below go straight to the linked-video window. The page keeps no copy, so a
// call made before Init has created the window has no effect and is not applied later.
void QDynamicEnvironmentCtrl::SetAutoAdapt(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetAutoAdapt(bOn);
}

void QDynamicEnvironmentCtrl::SetStreamType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetStreamType(nType);
}

// Unlike its neighbours this one reports back: -1 while there is no window, otherwise the window's
// own result.
int QDynamicEnvironmentCtrl::SetMultiCast(bool bOn)
{
    return m_pLinkVideo ? m_pLinkVideo->SetMultiCast(bOn) : -1;
}

void QDynamicEnvironmentCtrl::SetConnectType(int nType)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetConnectType(nType);
}

void QDynamicEnvironmentCtrl::SetDelayTime(int nTime)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetDelayTime(nTime);
}

void QDynamicEnvironmentCtrl::SetPtzBtnShow(bool bShown)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPtzButtonShown(bShown);
}

void QDynamicEnvironmentCtrl::SetPlayMode(int nMode)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetPlayMode(nMode);
}

void QDynamicEnvironmentCtrl::SetShowFPS(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowFps(bOn);
}

void QDynamicEnvironmentCtrl::SetShowErrorInfo(bool bOn)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetShowErrorInfo(bOn);
}

void QDynamicEnvironmentCtrl::SetRecordMaxTime(int nSeconds)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordMaxTime(nSeconds);
}

void QDynamicEnvironmentCtrl::SetRecordPath(const QString& strPath)
{
    if (m_pLinkVideo)
        m_pLinkVideo->SetRecordPath(strPath);
}

}  // namespace GXM
