/*
 * Runs the people-counting page: the query form, the device tree, the two charts, the detail table
 * and the paging. The constructor has BuildForm create the widgets, then sets the defaults and
 * connects them. The model leads the display: paging calls go to it, its reset signal comes back
 * to sltViewModelReseted, and RefreshCharts redraws the charts and the table from the page it now
 * shows. Init registers the SDK callback and Release withdraws it; answers cross to the GUI thread
 * through the queued sgnAnswer.
 */
#include "gui/modules/peoplecount/QIvsPcStatCtrl.h"
#include "gui/common/QSideSplitter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/RWSDKDefine.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/TreeItemType.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QCalendarTimeRange.h"
#include "gui/modules/peoplecount/BarChart.h"
#include "gui/modules/peoplecount/Plot.h"

namespace GXM {

namespace {

// The module kind the organisation tree filters channels by.
constexpr int kPeopleCountModule = 10;

QLabel* Label(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pLabel = new QLabel(strText, pParent);
    pLabel->setObjectName(pszName);
    return pLabel;
}

QPushButton* Button(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(pszName);
    return pButton;
}

// Returns the row and hands its layout back through pLayout. BuildForm passes the same pLine again
// and again, so each addWidget on pLine goes to the row made last.
QWidget* Row(QWidget* pParent, const char* pszName, QHBoxLayout*& pLayout)
{
    auto* pRow = new QWidget(pParent);
    pRow->setObjectName(pszName);
    pLayout = new QHBoxLayout(pRow);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pRow;
}

}  // namespace

QIvsPcStatCtrl::QIvsPcStatCtrl(QWidget* pParent) : QWidget(pParent)
{
    // A queued signal stores its arguments, which Qt can do only for a registered type; sgnAnswer
    // would otherwise not be delivered.
    qRegisterMetaType<GXM::PcAnswer>("GXM::PcAnswer");
    // Everything below uses the widgets created here.
    BuildForm();
    m_pPolygram->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_pHistogram->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_pViewModel = new QIvsPcPerCntTlbviewModel(this);
    // Connected before the UpdatePageCount call below, so that its signal already fills in the
    // page numbers and draws the empty charts.
    connect(m_pViewModel, &QIvsPcPerCntTlbviewModel::sgnViewModelReseted, this,
            &QIvsPcStatCtrl::sltViewModelReseted);
    m_pTbviewPsonInOut->setModel(m_pViewModel);
    m_pTbviewPsonInOut->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTbviewPsonInOut->verticalHeader()->hide();
    m_pTbviewPsonInOut->verticalHeader()->setDefaultSectionSize(20);
    m_pTbviewPsonInOut->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* pHeader = new QHeaderView(Qt::Horizontal, m_pTbviewPsonInOut);
    m_pTbviewPsonInOut->setHorizontalHeader(pHeader);
    pHeader->setDefaultAlignment(Qt::AlignCenter);
    pHeader->setHighlightSections(false);
    pHeader->setStretchLastSection(true);
    // The same base widths that ColumnWidths starts from. They need the model and the new header
    // in place, since a header without these sections ignores a width.
    const int widths[5] = {50, 190, 190, 180, 180};
    for (int i = 0; i < 5; ++i)
        m_pTbviewPsonInOut->setColumnWidth(i, widths[i]);
    m_pViewModel->UpdatePageCount();

    // The factor is shown but locked until the compensation box is ticked.
    m_lnEdCompensat->setText(QString::number(0.87, 'g', 6));
    m_lnEdCompensat->setEnabled(false);
    m_chkboxDataCompensate->setChecked(false);

    // Checking a radio button from code does not send buttonClicked, so the export buttons and the
    // chart page are set by hand to match.
    m_rdioPolygram->setChecked(true);
    m_btnExportPic->show();
    m_btnExportExcel->hide();
    m_stkWgtChart->setCurrentWidget(m_pgPolygram);
    m_rdioUnits[kDay]->setChecked(true);
    // Ticked before their stateChanged is connected, so nothing is refreshed here. The table,
    // hidden by the first refresh while both boxes were clear, comes back with the next
    // UpdatePsonInOutView, for example on a resize.
    m_ckboxIn->setChecked(true);
    m_ckboxOut->setChecked(true);

    // The cast picks the overload that passes the button, since the slots compare button pointers.
    connect(m_groupRltStyle,
            static_cast<void (QButtonGroup::*)(QAbstractButton*)>(&QButtonGroup::buttonClicked), this,
            &QIvsPcStatCtrl::sltChartModeChanged);
    connect(m_groupStatUnit,
            static_cast<void (QButtonGroup::*)(QAbstractButton*)>(&QButtonGroup::buttonClicked), this,
            &QIvsPcStatCtrl::sltQueryModeChanged);
    connect(m_btnExportPic, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnExportPicClicked);
    connect(m_btnExportExcel, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnExportExcelClicked);
    connect(m_btnSearch, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnSearchClicked);
    connect(m_btnPrePage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnPrePageClicked);
    connect(m_btnFirstPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnFirstPageClicked);
    connect(m_btnNextPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnNextPageClicked);
    connect(m_btnLastPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnLastPageClicked);
    connect(m_btnGoPage, &QPushButton::clicked, this, &QIvsPcStatCtrl::sltBtnGoPageClicked);
    connect(m_ckboxIn, &QCheckBox::stateChanged, this, &QIvsPcStatCtrl::sltContentShowChanged);
    connect(m_ckboxOut, &QCheckBox::stateChanged, this, &QIvsPcStatCtrl::sltContentShowChanged);
    connect(m_chkboxDataCompensate, &QCheckBox::stateChanged, this,
            &QIvsPcStatCtrl::sltCompensateEnableChanged);
    // With the default connection type, a signal sent from another thread is queued, so these
    // three slots touch the widgets on the page's own thread.
    connect(this, &QIvsPcStatCtrl::sgnShowMsgInfo, this, &QIvsPcStatCtrl::sltShowMsgInfo);
    connect(this, &QIvsPcStatCtrl::sgnSetButtonState, this, &QIvsPcStatCtrl::SetButtonState);
    connect(this, &QIvsPcStatCtrl::sgnShowNotifyDlg, this, &QIvsPcStatCtrl::ShowNotifyDlg);
    // Answers come on the SDK's thread; the protocol runs on this one.
    connect(this, &QIvsPcStatCtrl::sgnAnswer, this, &QIvsPcStatCtrl::OnAnswer, Qt::QueuedConnection);

    // Starts with the whole of today, from 00:00:00 to 23:59:59.
    const QDate today = QDate::currentDate();
    m_pCelendarWidget->SetBeginTime(QNoDstDateTime(today, QTime(0, 0, 0)));
    m_pCelendarWidget->SetEndTime(QNoDstDateTime(today, QTime(23, 59, 59)));

    m_lnEdCountEachPage->setValidator(new QRegExpValidator(QRegExp("^[0-9]*$"), this));
    m_lnEdCompensat->setValidator(new QRegExpValidator(QRegExp("^(?:0|1|0.[0-9]{1,2})$"), this));
    m_wgtPageEvery->hide();
    // Comes after the Day button is checked, because the unit line takes its text from the checked
    // button.
    ResetResultView();

    // Named first, as the next call passes the name on.
    setObjectName("QIvsPcStatCtrl");
    LoadModuleStyleSheet(this, "QIvsPcStatCtrl", objectName());
}

QIvsPcStatCtrl::~QIvsPcStatCtrl()
{
    // Withdraws the SDK callback while the object is still whole, so no answer can reach a page
    // already partly destroyed.
    Release();
    // The tree leaves its worker as it goes, so it goes before the page's own worker.
    delete m_pTreeWnd;
    m_pTreeWnd = nullptr;
    m_pOwnWorker.reset();
}

// Creates the widgets and layouts and nothing more; values, model and connections follow in the
// constructor. To be called once, as each call would create a second set. The main column is
// stacked from the query, the display mode and the result, with the device tree to its right.
void QIvsPcStatCtrl::BuildForm()
{
    setWindowTitle(tr("QIvsPcStatCtrl"));
    resize(884, 595);
    auto* pOuter = new QHBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRoot = new QWidget(this);
    pRoot->setObjectName("wgtRoot");
    pOuter->addWidget(pRoot);
    auto* pRootLayout = new QHBoxLayout(pRoot);
    pRootLayout->setContentsMargins(25, 0, 0, 0);
    auto* pSplit = new QWidget(pRoot);
    pSplit->setObjectName("widget_9");
    pRootLayout->addWidget(pSplit);
    auto* pSplitLayout = new QHBoxLayout(pSplit);
    pSplitLayout->setContentsMargins(0, 0, 0, 0);
    auto* pMain = new QWidget(pSplit);
    pMain->setObjectName("widget_10");
    auto* pMainLayout = new QVBoxLayout(pMain);
    pMainLayout->setContentsMargins(0, 0, 0, 0);
    pSplitLayout->addWidget(pMain, 1);
    auto* pTreeTop = new QWidget(pSplit);
    pTreeTop->setObjectName("wgtTreeTop");
    auto* pTreeLayout = new QVBoxLayout(pTreeTop);
    pTreeLayout->setContentsMargins(2, 10, 2, 8);
    m_pTreeWnd = new QDeviceTreeWndOrg(pTreeTop);
    m_pTreeWnd->setObjectName("m_pTreeWnd");
    pTreeLayout->addWidget(m_pTreeWnd);
    pSplitLayout->addWidget(pTreeTop);
    // The tree as wide as the operator drags it, its designed width the least.
    SplitRow(pSplitLayout, pMain, pTreeTop, 190);

    // The query: what, by which unit, over which period, with which factor.
    auto* pQuery = new QWidget(pMain);
    pQuery->setObjectName("wgtQueryArea");
    auto* pQueryLayout = new QVBoxLayout(pQuery);
    pQueryLayout->setContentsMargins(0, 0, 0, 13);
    QHBoxLayout* pLine = nullptr;
    QWidget* pObj = Row(pQuery, "widget_17", pLine);
    pObj->setMinimumHeight(28);
    Label(pObj, "label_13", tr("StatObj"))->setFixedWidth(73);
    // setFixedWidth returns nothing to chain on, so the label is looked up again by its name.
    pLine->addWidget(pObj->findChild<QLabel*>("label_13"));
    m_lbPerSonNumberStat = Label(pObj, "lbPerSonNumberStat", QString());
    // Keeps a name containing markup characters from being read as rich text.
    m_lbPerSonNumberStat->setTextFormat(Qt::PlainText);
    pLine->addWidget(m_lbPerSonNumberStat);
    auto* pGap = new QWidget(pObj);
    pGap->setObjectName("widget_3");
    pGap->setFixedWidth(15);
    pLine->addWidget(pGap);
    pLine->addWidget(Label(pObj, "lbFindObjRight", tr("find obj in the right tree")));
    pLine->addStretch(1);
    pQueryLayout->addWidget(pObj);

    m_wgtQueryMode = Row(pQuery, "wgtQueryMode", pLine);
    m_wgtQueryMode->setMinimumHeight(28);
    QLabel* pUnitLabel = Label(m_wgtQueryMode, "label_16", tr("StatUnit"));
    pUnitLabel->setFixedWidth(75);
    pLine->addWidget(pUnitLabel);
    m_groupStatUnit = new QButtonGroup(this);
    m_groupStatUnit->setObjectName("groupStatUnit");
    const char* unitNames[5] = {"rdioMinute", "rdioHour", "rdioDay", "rdioMonth", "rdioYear"};
    const QString unitTexts[5] = {tr("Minute"), tr("Hour"), tr("Day"), tr("Month"), tr("Year")};
    for (int i = 0; i < 5; ++i) {
        m_rdioUnits[i] = new QRadioButton(unitTexts[i], m_wgtQueryMode);
        m_rdioUnits[i]->setObjectName(unitNames[i]);
        m_rdioUnits[i]->setFixedWidth(85);
        // The ids 0 to 4 run from minute to year in the order of m_rdioUnits, where kDay picks the
        // day button. The model's TimeFormat counts the same way, with 2 to 4 shown without a
        // time.
        m_groupStatUnit->addButton(m_rdioUnits[i], i);
        pLine->addWidget(m_rdioUnits[i]);
    }
    pLine->addStretch(1);
    pQueryLayout->addWidget(m_wgtQueryMode);

    QWidget* pRange = Row(pQuery, "widget_21", pLine);
    pRange->setMinimumHeight(28);
    QLabel* pRangeLabel = Label(pRange, "label_17", tr("StatRange"));
    pRangeLabel->setMinimumWidth(80);
    pRangeLabel->setMaximumWidth(95);
    pLine->addWidget(pRangeLabel);
    m_pCelendarWidget = new QCalendarTimeRange(pRange);
    m_pCelendarWidget->setObjectName("m_pCelendarWidget");
    pLine->addWidget(m_pCelendarWidget);
    m_btnSearch = Button(pRange, "btnSearch", tr("Search"));
    m_btnSearch->setMinimumWidth(80);
    m_btnSearch->setMaximumWidth(110);
    m_btnSearch->setFixedHeight(24);
    pLine->addWidget(m_btnSearch);
    pLine->addStretch(1);
    pQueryLayout->addWidget(pRange);

    QWidget* pFactor = Row(pQuery, "widget_19", pLine);
    // Replaces the zero margins that Row sets.
    pLine->setContentsMargins(13, 0, 0, 0);
    // The inner row needs a layout variable of its own, so that pLine still means the outer row
    // when m_wgtCompensat is added to it.
    QHBoxLayout* pFactorLine = nullptr;
    m_wgtCompensat = Row(pFactor, "wgtCompensat", pFactorLine);
    m_wgtCompensat->setMinimumWidth(120);
    m_chkboxDataCompensate = new QCheckBox(tr("DataCompensate"), m_wgtCompensat);
    m_chkboxDataCompensate->setObjectName("chkboxDataCompensate");
    pFactorLine->addWidget(m_chkboxDataCompensate);
    m_lnEdCompensat = new QLineEdit(m_wgtCompensat);
    m_lnEdCompensat->setObjectName("lnEdCompensat");
    m_lnEdCompensat->setMaximumWidth(35);
    m_lnEdCompensat->setAlignment(Qt::AlignCenter);
    pFactorLine->addWidget(m_lnEdCompensat);
    pLine->addWidget(m_wgtCompensat);
    pLine->addStretch(1);
    pQueryLayout->addWidget(pFactor);
    pMainLayout->addWidget(pQuery);

    // How the result shows.
    auto* pMode = new QWidget(pMain);
    pMode->setObjectName("widget_6");
    pMode->setFixedHeight(83);
    auto* pModeLayout = new QVBoxLayout(pMode);
    pModeLayout->setContentsMargins(0, 0, 0, 0);
    m_wgtChartMode = Row(pMode, "wgtChartMode", pLine);
    pLine->addWidget(Label(m_wgtChartMode, "label_15", tr("ResultStyle")));
    m_groupRltStyle = new QButtonGroup(this);
    m_groupRltStyle->setObjectName("groupRltStyle");
    m_rdioHistogram = new QRadioButton(tr("histogram"), m_wgtChartMode);
    m_rdioHistogram->setObjectName("rdioHistogram");
    m_rdioPolygram = new QRadioButton(tr("polygram"), m_wgtChartMode);
    m_rdioPolygram->setObjectName("rdioPolygram");
    m_rdioDetail = new QRadioButton(tr("detail"), m_wgtChartMode);
    m_rdioDetail->setObjectName("rdioDetail");
    for (QRadioButton* pButton : {m_rdioHistogram, m_rdioPolygram, m_rdioDetail}) {
        // Added without ids, which is why sltChartModeChanged goes by the button itself.
        m_groupRltStyle->addButton(pButton);
        pLine->addWidget(pButton);
    }
    pLine->addStretch(1);
    pModeLayout->addWidget(m_wgtChartMode);
    QWidget* pUnitRow = Row(pMode, "widget_18", pLine);
    pUnitRow->setMinimumHeight(25);
    pLine->addWidget(Label(pUnitRow, "label", tr("Unit")));
    m_lbStatUnit = Label(pUnitRow, "lbStatUnit", QString());
    m_lbStatUnit->setAlignment(Qt::AlignCenter);
    pLine->addWidget(m_lbStatUnit);
    // Taken from BarChart, as Plot does for its curves, so the swatches match both charts.
    const QColor swatches[2] = {BarChart::InColour(), BarChart::OutColour()};
    for (int i = 0; i < 2; ++i) {
        // A reference to the member pointer, so the assignment below sets m_ckboxIn on the first
        // pass and m_ckboxOut on the second.
        QCheckBox*& pBox = i == 0 ? m_ckboxIn : m_ckboxOut;
        pBox = new QCheckBox(i == 0 ? tr("In") : tr("Out"), pUnitRow);
        pBox->setObjectName(i == 0 ? "ckboxIn" : "ckboxOut");
        pBox->setFocusPolicy(Qt::NoFocus);
        pLine->addWidget(pBox);
        QLabel* pSwatch = Label(pUnitRow, i == 0 ? "lbColorIn" : "lbColorOut", QString());
        pSwatch->setFixedSize(13, 13);
        // Without this a plain label does not paint its palette's Window colour, and the swatch
        // would stay blank.
        pSwatch->setAutoFillBackground(true);
        QPalette palette = pSwatch->palette();
        palette.setColor(QPalette::Window, swatches[i]);
        pSwatch->setPalette(palette);
        pLine->addWidget(pSwatch);
    }
    pLine->addStretch(1);
    pModeLayout->addWidget(pUnitRow);
    pMainLayout->addWidget(pMode);

    // The result and its paging.
    auto* pResult = new QWidget(pMain);
    pResult->setObjectName("widget_11");
    auto* pResultLayout = new QVBoxLayout(pResult);
    pResultLayout->setContentsMargins(0, 0, 0, 0);
    m_stkWgtChart = new QStackedWidget(pResult);
    m_stkWgtChart->setObjectName("stkWgtChart");
    // Wraps a result view in a named page of the stack. The view arrives without a parent and
    // belongs to the page from here on.
    auto page = [this](const char* pszName, QWidget* pContent) {
        auto* pPage = new QWidget(m_stkWgtChart);
        pPage->setObjectName(pszName);
        auto* pLayout = new QVBoxLayout(pPage);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pContent->setParent(pPage);
        pLayout->addWidget(pContent);
        m_stkWgtChart->addWidget(pPage);
        return pPage;
    };
    m_pPolygram = new Plot;
    m_pPolygram->setObjectName("frmPolygram");
    m_pgPolygram = page("pgPolygram", m_pPolygram);
    m_pHistogram = new BarChart;
    m_pHistogram->setObjectName("frmHistogram");
    m_pgHistogram = page("pgHistogram", m_pHistogram);
    m_pTbviewPsonInOut = new QTableView;
    m_pTbviewPsonInOut->setObjectName("m_pTbviewPsonInOut");
    m_pgDetail = page("pgDetail", m_pTbviewPsonInOut);
    pResultLayout->addWidget(m_stkWgtChart, 1);

    QWidget* pBar = Row(pResult, "widget_12", pLine);
    pBar->setMinimumHeight(30);
    pLine->setContentsMargins(10, 0, 0, 0);
    m_btnExportPic = Button(pBar, "btnExportPic", tr("Export Pic"));
    m_btnExportExcel = Button(pBar, "btnExportExcel", tr("Export Excel"));
    for (QPushButton* pButton : {m_btnExportPic, m_btnExportExcel}) {
        pButton->setFixedHeight(24);
        pLine->addWidget(pButton);
    }
    pLine->addStretch(1);
    m_btnFirstPage = Button(pBar, "btnFirstPage", QString());
    m_btnFirstPage->setFixedSize(16, 16);
    m_btnFirstPage->setToolTip(tr("First page"));
    m_btnFirstPage->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    m_btnPrePage = Button(pBar, "btnPrePage", QString());
    m_btnPrePage->setFixedSize(13, 13);
    m_btnPrePage->setToolTip(tr("Previous page"));
    m_btnPrePage->setIcon(style()->standardIcon(QStyle::SP_MediaSeekBackward));
    pLine->addWidget(m_btnFirstPage);
    pLine->addWidget(m_btnPrePage);
    // The page box, the rows-per-page group and the "go to" box are nested rows, each with its own
    // layout variable, while pLine stays the bar they are added to.
    QHBoxLayout* pPages = nullptr;
    QWidget* pPageBox = Row(pBar, "widget_16", pPages);
    m_lbCurPage = Label(pPageBox, "lbCurPage", QStringLiteral("1"));
    pPages->addWidget(m_lbCurPage);
    pPages->addWidget(Label(pPageBox, "label_6", QStringLiteral("/")));
    m_lbTotalPage = Label(pPageBox, "lbTotalPage", QStringLiteral("1"));
    pPages->addWidget(m_lbTotalPage);
    QHBoxLayout* pEvery = nullptr;
    // Built and kept up to date by sltViewModelReseted, but hidden by the constructor.
    m_wgtPageEvery = Row(pPageBox, "wgtPageEvery", pEvery);
    pEvery->addWidget(Label(m_wgtPageEvery, "label_8", QStringLiteral("(")));
    m_lnEdCountEachPage = new QLineEdit(m_wgtPageEvery);
    m_lnEdCountEachPage->setObjectName("lnEdCountEachPage");
    m_lnEdCountEachPage->setFixedWidth(20);
    pEvery->addWidget(m_lnEdCountEachPage);
    pEvery->addWidget(Label(m_wgtPageEvery, "label_10", tr("Every Page")));
    pEvery->addWidget(Label(m_wgtPageEvery, "label_9", QStringLiteral(")")));
    pPages->addWidget(m_wgtPageEvery);
    pLine->addWidget(pPageBox);
    m_btnNextPage = Button(pBar, "btnNextPage", QString());
    m_btnNextPage->setFixedSize(13, 13);
    m_btnNextPage->setToolTip(tr("Next page"));
    m_btnNextPage->setIcon(style()->standardIcon(QStyle::SP_MediaSeekForward));
    m_btnLastPage = Button(pBar, "btnLastPage", QString());
    m_btnLastPage->setFixedSize(16, 16);
    m_btnLastPage->setToolTip(tr("Last page"));
    m_btnLastPage->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    pLine->addWidget(m_btnNextPage);
    pLine->addWidget(m_btnLastPage);
    QHBoxLayout* pGo = nullptr;
    QWidget* pGoBox = Row(pBar, "widget_20", pGo);
    QHBoxLayout* pGoText = nullptr;
    QWidget* pGoLabel = Row(pGoBox, "widget_23", pGoText);
    pGoText->addWidget(Label(pGoLabel, "label_2", tr("Go to")));
    m_editCurPage = new QLineEdit(pGoLabel);
    m_editCurPage->setObjectName("editCurPage");
    m_editCurPage->setFixedWidth(20);
    pGoText->addWidget(m_editCurPage);
    pGoText->addWidget(Label(pGoLabel, "label_3", tr("page")));
    pGo->addWidget(pGoLabel);
    m_btnGoPage = Button(pGoBox, "btnGoPage", tr("gopage"));
    m_btnGoPage->setFixedHeight(24);
    pGo->addWidget(m_btnGoPage);
    pLine->addWidget(pGoBox);
    pResultLayout->addWidget(pBar);
    pMainLayout->addWidget(pResult, 5);
}

// Returns 0, or -1 when the entity is null, has no intelligent module, or the tree is missing.
// pTreeWorker must be null or really point to a CTreeMsgTransfer, as the cast from void* checks
// nothing. The tree is given its worker here and is filled by InitDeviceTree.
int QIvsPcStatCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker)
{
    RWSdk::IRWSDKFuncBase* pFunc =
        pEntity != nullptr ? pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT) : nullptr;
    // A null pFunc passes through the cast as null, so one test covers a missing entity, module
    // and interface.
    m_pIntelligent = dynamic_cast<RWSdk::IRWSDKIntelligent*>(pFunc);
    if (!m_pIntelligent)
        return -1;
    // Release withdraws the callback with this same pair of function and object; the two calls
    // have to match.
    m_pIntelligent->AddCallbackInfo(&QIvsPcStatCtrl::SdkCallback, this);
    m_bReleased = false;
    if (!m_pTreeWnd)
        return -1;
    auto* pWorker = static_cast<CTreeMsgTransfer*>(pTreeWorker);
    if (!pWorker) {
        // Embedded without the shell's worker: the page feeds its own tree.
        m_pOwnWorker.reset(new CTreeMsgTransfer);
        m_pOwnWorker->SetRWSDKEntity(pEntity);
        pWorker = m_pOwnWorker.get();
    }
    m_pTreeWnd->SetTreeMsgTransfer(pWorker);
    m_pDeviceInfo = pDeviceInfo;
    return 0;
}

// Can be called again: a tree already set up is taken down first, then built anew.
int QIvsPcStatCtrl::InitDeviceTree()
{
    if (!m_pTreeWnd)
        return -1;
    // Set before the tree is built, so that the filter already holds while it fills.
    m_pTreeWnd->SetFilterMode(kPeopleCountModule);
    const TreeItemType kinds = TREE_TYPE_DEPARTMENT | TREE_TYPE_DEVICE | TREE_TYPE_CHANNEL |
                               TREE_TYPE_CAMERA | TREE_TYPE_SPHERICAL | TREE_TYPE_SPHERE | TREE_TYPE_IVS_PC;
    if (m_bTreeInited)
        m_pTreeWnd->UnInitDeviceTreeCtrl();
    // The flag follows the result, so after a failure Release does not take down a tree that was
    // never set up.
    m_bTreeInited = m_pTreeWnd->InitDeviceTreeCtrl(kinds, true, false, 1, 0, true, "", 32767) == 0;
    return m_bTreeInited ? 0 : -1;
}

// Stops the sources of work before the pointers are cleared: first the timer, then the tree, then
// the SDK callback and the page's own worker. The tree window and that worker object live on until
// the destructor.
int QIvsPcStatCtrl::Release()
{
    if (m_pClockTimer) {
        m_pClockTimer->stop();
        delete m_pClockTimer;
        m_pClockTimer = nullptr;
    }
    if (m_pTreeWnd && m_bTreeInited) {
        m_pTreeWnd->UnInitDeviceTreeCtrl();
        m_bTreeInited = false;
    }
    // Returns once no answer is being handed over.
    if (m_pIntelligent)
        m_pIntelligent->DelCallbackInfo(&QIvsPcStatCtrl::SdkCallback, this);
    // Only stopped here, not deleted, because the tree still refers to it.
    if (m_pOwnWorker)
        m_pOwnWorker->UnInit();
    m_pIntelligent = nullptr;
    m_pDeviceInfo = nullptr;
    m_bReleased = true;
    return 0;
}

QString QIvsPcStatCtrl::CheckedUnitText() const
{
    QAbstractButton* pButton = m_groupStatUnit->checkedButton();
    // No checked button gives an empty text, not a crash.
    return pButton ? pButton->text() : QString();
}

// Empties the store and the heading. The paging and the table's row count stay until the model's
// UpdatePageCount.
void QIvsPcStatCtrl::ResetResultView()
{
    if (m_pViewModel)
        m_pViewModel->ClearRecords();
    m_lbPerSonNumberStat->clear();
    // Puts the unit's text in place of %1, so with Day checked the untranslated line reads
    // "People/Day".
    m_lbStatUnit->setText(QCoreApplication::translate("QObject", "People/%1").arg(CheckedUnitText()));
}

// Redraws both charts and the table from the model's current page. It runs after a model reset, a
// change of display mode and a tick of the In or Out box, and starts no new search.
void QIvsPcStatCtrl::RefreshCharts()
{
    QVector<QPointF> in;
    QVector<QPointF> out;
    quint64 nMax = 0;
    m_pViewModel->GetPagePoints(in, out, nMax);
    quint64 xMin = 0;
    quint64 xMax = 0;
    if (!in.isEmpty()) {
        // The x values are row numbers without gaps, so the first one and the size give the range:
        // page 3 of 45 rows starts at 41 with 5 samples and ends at 41 + 5 - 1 = 45. An empty page
        // leaves 0 and 0.
        xMin = static_cast<quint64>(static_cast<qint64>(in.first().x()));
        xMax = xMin + static_cast<quint64>(in.size()) - 1;
    }
    const bool bIn = m_ckboxIn->isChecked();
    const bool bOut = m_ckboxOut->isChecked();
    // The axis reads the periods the rows count, not their numbers.
    const QMap<qint64, QString> labels = m_pViewModel->GetPageLabels();
    m_pPolygram->SetSampleLabels(labels);
    m_pHistogram->SetSampleLabels(labels);
    // The curve plot is skipped while it is out of sight, so whatever brings it to the front has
    // to refresh afterwards, as sltChartModeChanged does.
    if (m_pPolygram->isVisible())
        m_pPolygram->updateData(in, out, xMin, xMax, bIn, bOut);
    m_pHistogram->updateData(in, out, xMin, xMax, bIn, bOut);
    UpdatePsonInOutView();
}

// Spreads the width beyond the base widths evenly over the visible columns and gives the remainder
// to the last. At 1000 with both counts, w is 999, extra 210 and f 42, so the columns are 92, 232,
// 232, 222 and 222, together 1000. With one count, 180 less is needed and the division is by 4.
QVector<int> QIvsPcStatCtrl::ColumnWidths(int nTableWidth, bool bIn, bool bOut)
{
    const int w = nTableWidth - 1;
    const bool bBoth = bIn && bOut;
    const int extra = bBoth ? w - 789 : w - 609;
    const int n = bBoth ? 5 : 4;
    // A table narrower than the base widths gets no negative share; the columns keep their base
    // widths.
    const int f = extra > 0 ? extra / n : 0;
    const int r = extra > 0 ? extra % n : 0;
    return {50 + f, 190 + f, 190 + f, 180 + f, 180 + f + r};
}

void QIvsPcStatCtrl::UpdatePsonInOutView()
{
    const bool bIn = m_ckboxIn->isChecked();
    const bool bOut = m_ckboxOut->isChecked();
    // With neither count chosen the whole table goes, not just its two count columns.
    if (!bIn && !bOut) {
        m_pTbviewPsonInOut->hide();
        return;
    }
    m_pTbviewPsonInOut->show();
    m_pTbviewPsonInOut->setColumnHidden(3, !bIn);
    m_pTbviewPsonInOut->setColumnHidden(4, !bOut);
    // Five widths come back even when a column is hidden; the header keeps that column's width for
    // when it is shown again.
    const QVector<int> widths = ColumnWidths(m_pTbviewPsonInOut->width(), bIn, bOut);
    for (int i = 0; i < widths.size(); ++i)
        m_pTbviewPsonInOut->setColumnWidth(i, widths.at(i));
}

void QIvsPcStatCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // The column widths depend on the table's width, so they are worked out again at each new
    // size.
    UpdatePsonInOutView();
}

// The charts offer the picture export, the table the Excel export. An unknown button changes
// nothing.
void QIvsPcStatCtrl::sltChartModeChanged(QAbstractButton* pButton)
{
    if (pButton == m_rdioPolygram || pButton == m_rdioHistogram) {
        m_btnExportPic->show();
        m_btnExportExcel->hide();
        m_stkWgtChart->setCurrentWidget(pButton == m_rdioPolygram ? m_pgPolygram : m_pgHistogram);
    } else if (pButton == m_rdioDetail) {
        m_btnExportPic->hide();
        m_btnExportExcel->show();
        m_stkWgtChart->setCurrentWidget(m_pgDetail);
    } else {
        return;
    }
    // Has to follow the switch of page: RefreshCharts passes data to the curve plot only when it
    // is visible.
    RefreshCharts();
}

void QIvsPcStatCtrl::sltQueryModeChanged(QAbstractButton* pButton)
{
    // For a count by days the times cannot be edited; they keep their values, and the dates stay
    // open.
    m_pCelendarWidget->SetTimeEditEnabled(pButton != m_rdioUnits[kDay]);
}

void QIvsPcStatCtrl::sltContentShowChanged(int)
{
    // The state passed in is not needed, as RefreshCharts reads both boxes itself.
    RefreshCharts();
}

void QIvsPcStatCtrl::sltCompensateEnableChanged(int)
{
    // Only unlocks or locks the field. The model's factor is not touched here, so the shown counts
    // stay the same.
    m_lnEdCompensat->setEnabled(m_chkboxDataCompensate->isChecked());
}

void QIvsPcStatCtrl::sltBtnFirstPageClicked()
{
    // The display follows by way of the model's reset signal. When there is no page to go to, the
    // model sends none and nothing is redrawn.
    m_pViewModel->FirstPage();
}

void QIvsPcStatCtrl::sltBtnPrePageClicked()
{
    m_pViewModel->PrePage();
}

void QIvsPcStatCtrl::sltBtnNextPageClicked()
{
    m_pViewModel->NextPage();
}

void QIvsPcStatCtrl::sltBtnLastPageClicked()
{
    m_pViewModel->LastPage();
}

void QIvsPcStatCtrl::sltBtnGoPageClicked()
{
    const QString text = m_editCurPage->text();
    if (IsDigitString(text) != 0) {
        PageServicesOf(this).Tell(this,
                                  QCoreApplication::translate("QObject", "Be true the input is Digital"));
        // Puts the shown page's number back in place of the rejected text.
        m_editCurPage->setText(m_lbCurPage->text());
        return;
    }
    // An empty text or one too long for a page number goes to the nearest page.
    bool bOk = false;
    const qlonglong nPage = text.toLongLong(&bOk);
    // Capped before the cast so that the number fits an int; GoPage then brings it down to the
    // last page. With 3 pages, 5000000000 becomes 1000000000 and then 3. An empty text fails the
    // conversion and goes to page 1.
    m_pViewModel->GoPage(!bOk ? 1 : nPage > 1000000000 ? 1000000000 : static_cast<int>(nPage));
}

void QIvsPcStatCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    // A line edit lets Return travel on to its parents, so the key arrives here. Both Return and
    // the keypad's Enter act like the button, and the event ends here.
    if (focusWidget() == m_editCurPage &&
        (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter)) {
        sltBtnGoPageClicked();
        return;
    }
    QWidget::keyPressEvent(pEvent);
}

// Receives each page change from the model. The unnamed argument is the number of rows on the
// page, which is not needed.
void QIvsPcStatCtrl::sltViewModelReseted(int nCurrentPage, int, int nPageCount, int nRowsPerPage)
{
    m_lbCurPage->setText(QString::number(nCurrentPage));
    // An empty result reads "1 / 1", in line with the model, which stays on page 1 when there are
    // no pages.
    m_lbTotalPage->setText(QString::number(nPageCount == 0 ? 1 : nPageCount));
    m_lnEdCountEachPage->setText(QString::number(nRowsPerPage));
    // A number being typed is not overwritten while the field has the focus.
    if (!m_editCurPage->hasFocus())
        m_editCurPage->setText(QString::number(nCurrentPage));
    RefreshCharts();
}

void QIvsPcStatCtrl::sltShowMsgInfo(QString strText)
{
    PageServicesOf(this).Tell(this, strText);
}

void QIvsPcStatCtrl::ShowNotifyDlg(QString strText)
{
    PageServicesOf(this).Notify(strText);
}

void QIvsPcStatCtrl::SetButtonState(bool bEnabled)
{
    // The casts give the braced list a single element type, without which the loop does not
    // compile. Disabling a container covers its children, and a factor field that was locked on
    // its own stays locked when m_wgtCompensat is enabled again. The In and Out boxes are not in
    // the list and stay usable.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_wgtChartMode), m_wgtQueryMode, m_wgtCompensat,
                             static_cast<QWidget*>(m_pCelendarWidget), static_cast<QWidget*>(m_btnSearch),
                             static_cast<QWidget*>(m_btnExportPic), static_cast<QWidget*>(m_btnExportExcel),
                             static_cast<QWidget*>(m_btnFirstPage), static_cast<QWidget*>(m_btnPrePage),
                             static_cast<QWidget*>(m_btnNextPage), static_cast<QWidget*>(m_btnLastPage),
                             static_cast<QWidget*>(m_btnGoPage)})
        pWidget->setEnabled(bEnabled);
}

}  // namespace GXM
