// The task editor's frame, wall and task lists, saving and sending, zoom and pan.
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/common/IPageServices.h"

#include "gui/common/QCommonCtrl/WaitingWidget.h"

#include <QScreen>

#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKGeneral.h"
#include "client/components/IMatrixTaskListener.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDevTreeWndActions.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/QTreeBtnWnd.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"
#include "gui/common/tvwall/QCommonScreenDlg.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/common/tvwall/TVWallAbilityCfg.h"
#include "gui/modules/tvwall/QListShowArea.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVStepTable.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"
#include "wbl/log/DPrintLog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace GXM {

namespace {
constexpr int kTreeFilter = 5;
constexpr int kZoomStep = 20;  // pixels a wheel step adds to the wall's width and height
constexpr int kMaxTaskName = 21;
constexpr int kListButtonWidth = 180;
constexpr int kEyeButtonSize = 24;
constexpr int kRightColumnWidth = 200;

QPushButton* MakeButton(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    return pButton;
}
}  // namespace

QSetMatrixTaskDlg::QSetMatrixTaskDlg(QWidget* pParent, MatrixEditorMode mode) : QWidget(pParent), m_mode(mode)
{
    setObjectName(QStringLiteral("QSetMatrixTaskDlg"));
    LoadTVWallAbilityCfg();
    m_nDefaultStream = PageServicesOf(this).ReadInt(IntSetting::WallStreamType);
    m_nDefaultStay = PageServicesOf(this).ReadInt(IntSetting::WallStayTime);
    if (m_nDefaultStay < 10 || m_nDefaultStay > 65535)
        m_nDefaultStay = 10;
    m_askTaskName = [this](QString& strName) {
        QTaskSaveDlg dialog(this);
        dialog.SetTaskComponent(m_pTask);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        strName = dialog.GetTaskName();
        return true;
    };
    BuildForm();
}

QSetMatrixTaskDlg::~QSetMatrixTaskDlg()
{
    ReleaseComponents();
}

void QSetMatrixTaskDlg::BuildForm()
{
    auto* pMain = new QHBoxLayout(this);
    pMain->setContentsMargins(4, 4, 4, 4);
    auto* pCentre = new QVBoxLayout;

    // Top bar: the wall and the task, and what is done with tasks and plans.
    auto* pTopBar = new QWidget(this);
    pTopBar->setObjectName(QStringLiteral("wgtTop"));
    auto* pTop = new QHBoxLayout(pTopBar);
    pTop->setContentsMargins(0, 0, 0, 0);
    pTop->setSpacing(3);
    m_pBtnWallList = new QTVPushButton(pTopBar);
    m_pBtnWallList->setObjectName(QStringLiteral("m_btnTVWallList"));
    m_pBtnTaskList = new QTVPushButton(pTopBar);
    m_pBtnTaskList->setObjectName(QStringLiteral("m_btnTVTaskList"));
    for (QTVPushButton* pList : {m_pBtnWallList, m_pBtnTaskList}) {
        pList->setCheckable(true);
        pList->setFixedWidth(kListButtonWidth);
        pTop->addWidget(pList);
    }
    connect(m_pBtnWallList, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVWallListClick);
    connect(m_pBtnTaskList, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVTaskListClick);
    QPushButton* pNew = MakeButton(pTopBar, "m_btnNewTask", tr("New Task"));
    QPushButton* pSave = MakeButton(pTopBar, "m_btnSaveTask", tr("savetask"));
    pSave->setToolTip(tr("save task"));
    QPushButton* pDeleteTask = MakeButton(pTopBar, "m_btnDeleteTask", tr("Delete Task"));
    QPushButton* pPlan = MakeButton(pTopBar, "m_btnTvPlan", tr("Plans"));
    pPlan->setToolTip(tr("Tv Plan"));
    connect(pPlan, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnTVPlanClick);
    connect(pNew, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickNewTask);
    connect(pSave, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickSaveTask);
    connect(pDeleteTask, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickDeleteTask);
    for (QPushButton* p : {pNew, pSave, pDeleteTask, pPlan})
        pTop->addWidget(p);
    pTop->addStretch();
    m_pLabelZoom = new QLabel(pTopBar);
    m_pLabelZoom->setObjectName(QStringLiteral("m_labelZoom"));
    pTop->addWidget(m_pLabelZoom);
    QPushButton* pZoomOut = MakeButton(pTopBar, "m_btnZoomOut", QStringLiteral("-"));
    pZoomOut->setToolTip(tr("Zoom out"));
    pZoomOut->setFixedWidth(28);
    connect(pZoomOut, &QPushButton::clicked, this, &QSetMatrixTaskDlg::ZoomOut);
    QPushButton* pZoomIn = MakeButton(pTopBar, "m_btnZoomIn", QStringLiteral("+"));
    pZoomIn->setToolTip(tr("Zoom in"));
    pZoomIn->setFixedWidth(28);
    connect(pZoomIn, &QPushButton::clicked, this, &QSetMatrixTaskDlg::ZoomIn);
    pTop->addWidget(pZoomOut);
    pTop->addWidget(pZoomIn);
    pCentre->addWidget(pTopBar);

    // The wall area, the graphic of the wall filling it.
    m_pWndBk = new QWidget(this);
    m_pWndBk->setObjectName(QStringLiteral("wgtWndBk"));
    m_pWndBk->setMinimumSize(400, 260);
    m_pWndBk->installEventFilter(this);
    m_pWndGraphicConfig = new QGraphicConfigWnd(m_pWndBk, 0);
    m_pWndGraphicConfig->setObjectName(QStringLiteral("m_pWndGraphicConfig"));
    m_pWndGraphicConfig->installEventFilter(this);
    pCentre->addWidget(m_pWndBk, 3);
    // At the wall area's bottom-right corner, over the overview it opens.
    QPushButton* pEye = MakeButton(this, "m_btnEye", QStringLiteral("\u25A3"));
    pEye->setCheckable(true);
    pEye->setFixedSize(kEyeButtonSize, kEyeButtonSize);
    pEye->setStyleSheet(QStringLiteral("padding: 0px;"));
    pEye->setToolTip(tr("The whole wall small, the part shown marked"));
    connect(pEye, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnEyeClick);

    // Tool row: the wall itself, the windows of a screen, the steps of many windows.
    auto* pTools = new QWidget(this);
    pTools->setObjectName(QStringLiteral("widget_4"));
    pTools->setFixedHeight(30);
    auto* pToolRow = new QHBoxLayout(pTools);
    pToolRow->setContentsMargins(0, 0, 0, 0);
    pToolRow->setSpacing(6);
    auto* pMatrix = new QWidget(pTools);
    pMatrix->setObjectName(QStringLiteral("wgtMartix"));
    pMatrix->setMinimumWidth(102);
    auto* pMatrixRow = new QHBoxLayout(pMatrix);
    pMatrixRow->setContentsMargins(0, 0, 0, 0);
    pMatrixRow->setSpacing(3);
    QPushButton* pOnline = MakeButton(pMatrix, "m_btnModelLine", tr("Online"));
    pOnline->setCheckable(true);
    pOnline->setToolTip(tr("model line"));
    connect(pOnline, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedModeOnline);
    QPushButton* pSend = MakeButton(pMatrix, "m_btnMatrix", tr("matrix"));
    pSend->setToolTip(tr("matrix"));
    connect(pSend, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickSendToWall);
    // Starts and stops on the wall the task sent, or the wall's windows while online.
    auto* pStart = new QCheckBox(tr("Start"), pMatrix);
    pStart->setObjectName(QStringLiteral("m_btnStart"));
    pStart->setToolTip(tr("task stop"));
    pStart->setEnabled(false);
    connect(pStart, &QCheckBox::clicked, this, &QSetMatrixTaskDlg::OnBtnTaskStartClick);
    pMatrixRow->addWidget(pOnline);
    pMatrixRow->addWidget(pSend);
    pMatrixRow->addWidget(pStart);
    pToolRow->addWidget(pMatrix);

    auto* pOpenWind = new QWidget(pTools);
    pOpenWind->setObjectName(QStringLiteral("wgtOpenWind"));
    pOpenWind->setMinimumWidth(350);
    auto* pOpenRow = new QHBoxLayout(pOpenWind);
    pOpenRow->setContentsMargins(0, 0, 0, 0);
    pOpenRow->setSpacing(3);
    m_pCountBar = new QWidget(pOpenWind);
    auto* pCounts = new QHBoxLayout(m_pCountBar);
    pCounts->setContentsMargins(0, 0, 0, 0);
    pCounts->setSpacing(0);
    for (int n : {1, 4, 6, 8, 9, 16, 36, 64}) {
        QPushButton* pCount = MakeButton(
            m_pCountBar, QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData(), QString::number(n));
        pCount->setToolTip(CountToolTip(n));
        // Compact: the bar holds eight counts and the tools beside them.
        pCount->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
        pCount->setFixedWidth(28);
        connect(pCount, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOpenWndClick);
        pCounts->addWidget(pCount);
    }
    QPushButton* pCustom = MakeButton(m_pCountBar, "m_btnCustomNum", QStringLiteral("M\u00d7N"));
    pCustom->setToolTip(tr("OpenCustomScreen"));
    pCustom->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
    pCustom->ensurePolished();
    pCustom->setMinimumWidth(pCustom->sizeHint().width());
    connect(pCustom, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOpenWndClick);
    pCounts->addWidget(pCustom);
    pOpenRow->addWidget(m_pCountBar);
    QPushButton* pClear = MakeButton(pOpenWind, "m_btnClean", tr("Clear All"));
    pClear->setToolTip(tr("cleanScreen"));
    connect(pClear, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedClear);
    QPushButton* pSwitch = MakeButton(pOpenWind, "m_btnSwitch", tr("screen on/off"));
    pSwitch->setToolTip(tr("screen on/off"));
    connect(pSwitch, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickedSwitch);
    auto* pAddFrame = new QCheckBox(tr("Add Frame"), pOpenWind);
    pAddFrame->setObjectName(QStringLiteral("m_chAddFrame"));
    pAddFrame->setToolTip(tr("Add Frame"));
    pAddFrame->setEnabled(false);
    connect(pAddFrame, &QCheckBox::clicked, this, &QSetMatrixTaskDlg::OnBtnAddFrameClick);
    pOpenRow->addWidget(pClear);
    pOpenRow->addWidget(pSwitch);
    pOpenRow->addWidget(pAddFrame);
    pToolRow->addWidget(pOpenWind);

    auto* pOperator = new QWidget(pTools);
    pOperator->setObjectName(QStringLiteral("wgtOperator"));
    pOperator->setMinimumWidth(102);
    auto* pOperatorRow = new QHBoxLayout(pOperator);
    pOperatorRow->setContentsMargins(0, 0, 0, 0);
    pOperatorRow->setSpacing(3);
    QPushButton* pOneKey = MakeButton(pOperator, "m_btnSet", tr("One Key Set"));
    m_pBtnSet = pOneKey;
    pOneKey->setCheckable(true);
    pOneKey->setToolTip(tr("onekeyset"));
    connect(pOneKey, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOneKeyClick);
    QPushButton* pBatch = MakeButton(pOperator, "m_btnOperator", tr("Batch"));
    pBatch->setCheckable(true);
    pBatch->setToolTip(tr("multi operator"));
    connect(pBatch, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBtnOperatorClick);
    QPushButton* pLock = MakeButton(pOperator, "m_btnLock", tr("Lock"));
    pLock->setCheckable(true);
    pLock->setToolTip(tr("Lock TVwall"));
    connect(pLock, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnCheckDialogLockClick);
    pOperatorRow->addWidget(pOneKey);
    pOperatorRow->addWidget(pBatch);
    pOperatorRow->addWidget(pLock);
    pToolRow->addWidget(pOperator);
    pToolRow->addStretch();
    // One row holds them all: compact, each as wide as its text.
    for (QPushButton* pTool : {pOnline, pSend, pClear, pSwitch, pOneKey, pBatch, pLock})
        pTool->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
    pCentre->addWidget(pTools);

    // The step area, or in its place a thin bar that brings it back.
    m_pStepArea = new QWidget(this);
    m_pStepArea->setObjectName(QStringLiteral("wgtVideoTable"));
    auto* pStepColumn = new QVBoxLayout(m_pStepArea);
    pStepColumn->setContentsMargins(0, 0, 0, 0);
    pStepColumn->setSpacing(0);
    auto* pHideStrip = new QGroupBox(m_pStepArea);
    pHideStrip->setObjectName(QStringLiteral("m_pShowBtnBk"));
    pHideStrip->setFixedHeight(15);
    pHideStrip->setFlat(true);
    // A bare strip: the common sheet's room for a box's title would push its button out of it.
    pHideStrip->setStyleSheet(
        QStringLiteral("QGroupBox#m_pShowBtnBk { margin: 0px; border: 0px; padding: 0px; }"));
    auto* pHideRow = new QHBoxLayout(pHideStrip);
    pHideRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* pHide = MakeButton(pHideStrip, "m_btnHide", QStringLiteral("\u25BC"));
    pHide->setToolTip(tr("Hide the steps"));
    pHide->setFixedSize(30, 12);
    pHide->setStyleSheet(QStringLiteral("padding: 0px; font-size: 8px;"));
    connect(pHide, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickHide);
    pHideRow->addStretch();
    pHideRow->addWidget(pHide);
    pHideRow->addStretch();
    pStepColumn->addWidget(pHideStrip);
    auto* pSteps = new QHBoxLayout;
    pSteps->setContentsMargins(0, 0, 0, 0);
    BuildStepTable();
    pSteps->addWidget(m_pTableSteps, 1);
    pStepColumn->addLayout(pSteps, 1);
    pCentre->addWidget(m_pStepArea, 1);
    m_pStepBar = new QWidget(this);
    m_pStepBar->setObjectName(QStringLiteral("wgtVideoTableShowBtn"));
    auto* pBar = new QHBoxLayout(m_pStepBar);
    pBar->setContentsMargins(0, 0, 0, 0);
    auto* pShowStrip = new QGroupBox(m_pStepBar);
    pShowStrip->setObjectName(QStringLiteral("m_pHideBtnBk"));
    pShowStrip->setFixedHeight(15);
    pShowStrip->setFlat(true);
    auto* pShowRow = new QHBoxLayout(pShowStrip);
    pShowRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* pShow = MakeButton(pShowStrip, "m_btnShow", QStringLiteral("\u25B2"));
    pShow->setToolTip(tr("Show the steps"));
    pShow->setFixedSize(30, 12);
    pShow->setStyleSheet(QStringLiteral("padding: 0px; font-size: 8px;"));
    connect(pShow, &QPushButton::clicked, this, &QSetMatrixTaskDlg::OnBnClickShow);
    pShowRow->addStretch();
    pShowRow->addWidget(pShow);
    pShowRow->addStretch();
    pBar->addWidget(pShowStrip);
    m_pStepBar->hide();
    pCentre->addWidget(m_pStepBar);
    pMain->addLayout(pCentre, 1);

    // Right column: the tree, the preview under it and its PTZ bar.
    auto* pRightColumn = new QWidget(this);
    pRightColumn->setObjectName(QStringLiteral("widget_9"));
    pRightColumn->setFixedWidth(kRightColumnWidth);
    auto* pLeft = new QVBoxLayout(pRightColumn);
    pLeft->setContentsMargins(0, 0, 0, 0);
    // The organisation tree in the module, the temporary tree of the host's channels in a host window.
    m_pTreeStack = new QStackedWidget(pRightColumn);
    m_pTreeStack->setObjectName(QStringLiteral("stackedWidget"));
    auto* pOrgPage = new QWidget(m_pTreeStack);
    pOrgPage->setObjectName(QStringLiteral("page"));
    auto* pOrgLayout = new QVBoxLayout(pOrgPage);
    pOrgLayout->setContentsMargins(0, 0, 0, 0);
    m_pOrgTree = new QDeviceTreeWndOrg(pOrgPage);
    m_pOrgTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    pOrgLayout->addWidget(m_pOrgTree);
    auto* pTempPage = new QWidget(m_pTreeStack);
    pTempPage->setObjectName(QStringLiteral("page_2"));
    auto* pTempLayout = new QVBoxLayout(pTempPage);
    pTempLayout->setContentsMargins(0, 0, 0, 0);
    m_pTemTree = new QDeviceTreeWndHistory(pTempPage);
    m_pTemTree->setObjectName(QStringLiteral("m_pTemTree"));
    // Its channels come from the host: no history to clear.
    if (m_pTemTree->HistoryBar() != nullptr)
        m_pTemTree->HistoryBar()->hide();
    pTempLayout->addWidget(m_pTemTree);
    m_pTreeStack->addWidget(pOrgPage);
    m_pTreeStack->addWidget(pTempPage);
    m_pTree = m_mode == MatrixEditorMode::HostWindow ? static_cast<QDeviceTreeWnd*>(m_pTemTree) : m_pOrgTree;
    m_pTreeStack->setCurrentIndex(m_mode == MatrixEditorMode::HostWindow ? 1 : 0);
    pLeft->addWidget(m_pTreeStack, 1);
    // The preview under the tree, shown once it can play.
    m_pPreviewLabel = new QLabel(tr("video preview"), pRightColumn);
    m_pPreviewLabel->setObjectName(QStringLiteral("m_VideoPreview"));
    pLeft->addWidget(m_pPreviewLabel);
    m_pPreviewHolder = new QWidget(pRightColumn);
    m_pPreviewHolder->setObjectName(QStringLiteral("widgetvideo"));
    m_pPreviewHolder->setFixedSize(193, 150);
    auto* pPreviewLayout = new QVBoxLayout(m_pPreviewHolder);
    pPreviewLayout->setContentsMargins(0, 0, 0, 0);
    pLeft->addWidget(m_pPreviewHolder, 0, Qt::AlignHCenter);
    m_pPtzCtrl = new QPtzCtrlerWgt(pRightColumn);
    pLeft->addWidget(m_pPtzCtrl, 0, Qt::AlignHCenter);
    for (QWidget* pHidden :
         {static_cast<QWidget*>(m_pPreviewLabel), m_pPreviewHolder, static_cast<QWidget*>(m_pPtzCtrl)})
        pHidden->hide();
    m_pTreeColumn = pRightColumn;
    pMain->addWidget(pRightColumn);
    // The e-map's window has no online mode and no plans.
    if (m_mode == MatrixEditorMode::HostWindow) {
        pOnline->hide();
        pPlan->hide();
    }
    m_pListArea = new QListShowArea(this);
    m_pListArea->hide();
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnReloadCurWndConfig, this,
            &QSetMatrixTaskDlg::OnReloadCurWndConfig);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnUpdateDivision, this,
            &QSetMatrixTaskDlg::OnUpdateDivision);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnAcceptDropEvent, this,
            &QSetMatrixTaskDlg::OnAcceptDropEvent);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnOnScreenClick, this,
            &QSetMatrixTaskDlg::OnScreenClick);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::SgnClearSingleScreen, this,
            &QSetMatrixTaskDlg::OnClearSingleScreen);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOpenWndChange, this, [this] {
        // The change a screen tells after its clearing is the clearing, which settled the flag.
        if (m_bClearTold)
            m_bClearTold = false;
        else
            m_bModified = true;
        OnOpenWndChange();
    });
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOnTaskStartOrStop, this,
            &QSetMatrixTaskDlg::OnTaskStartOrStop);
    connect(this, &QSetMatrixTaskDlg::sgnLockBtnChange, m_pWndGraphicConfig,
            &QGraphicConfigWnd::OnCheckDialogLockClick);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QSetMatrixTaskDlg::OnItemDbClicked);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QSetMatrixTaskDlg::OnItemDrag);
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QSetMatrixTaskDlg::OnReCreateTreeCallback);
    m_pMultiStay = new QMultiDealWithTV(this);
    m_pMultiStream = new QMultiSetStreamTypeDlgTV(this);
    m_pMultiDelete = new QMultiDeleteTV(this);
    m_pEye = new QEyeControlDlg(this);
    m_pEye->hide();
    connect(m_pEye, &QEyeControlDlg::sgnEyePosChange, this, &QSetMatrixTaskDlg::OnEyePosChange);
    connect(m_pEye, &QEyeControlDlg::sgnWheelEvent, this, &QSetMatrixTaskDlg::OnEyeControlWheelEvent);
    m_pOneKey = new QOneKeyChangeDlg(this);
    m_pOneKey->hide();
    connect(m_pOneKey, &QOneKeyChangeDlg::sgnSetStreamAndTimes, this,
            &QSetMatrixTaskDlg::OnSetStreamAndTimes);
    m_pSwitchDlg = new QTVWallScreenSwitchDlg(this);
    m_pSwitchDlg->hide();
    m_pMultiOsd = new QMulitSetOsdEnableDlg(this);
    connect(m_pMultiOsd, &QMulitSetOsdEnableDlg::sgnSetOsdEnable, this,
            &QSetMatrixTaskDlg::OnMulitSetOsdEnableFinished);
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pMultiOsd)})
        pPanel->hide();
    connect(m_pMultiStay, &QMultiDealWithTV::SetFinished, this,
            &QSetMatrixTaskDlg::OnMultiSetDelayTimeFinished);
    connect(m_pMultiStream, &QMultiSetStreamTypeDlgTV::SetSteamTypeFinished, this,
            &QSetMatrixTaskDlg::OnMultiSetSteamTypeFinished);
    connect(m_pMultiDelete, &QMultiDeleteTV::SetDeleteAllFinished, this,
            &QSetMatrixTaskDlg::OnMultiDeleteAllFinished);
    BuildTreeMenu();
    UpdateButtons();
    LayoutGraphic();
    m_pWaiting = new WaitingWidget(this);
    m_pWaiting->hide();
}

void QSetMatrixTaskDlg::ShowTreePane(bool bShow)
{
    m_pTreeColumn->setVisible(bShow);
}

bool QSetMatrixTaskDlg::IsTreePaneShown() const
{
    return !m_pTreeColumn->isHidden();
}

void QSetMatrixTaskDlg::OnSaveMatrixTask()
{
    if (m_pWndGraphicConfig != nullptr)
        m_pWndGraphicConfig->SaveTaskToComponent();
}

void QSetMatrixTaskDlg::StopTaskWaiting()
{
    if (m_pWaiting == nullptr || !m_pWaiting->isVisible())
        return;
    m_pWaiting->StopWaiting();
    m_pWaiting->close();
}

QString QSetMatrixTaskDlg::CountToolTip(int nCount)
{
    switch (nCount) {
        case 1:
            return tr("OpenOneScreen");
        case 4:
            return tr("OpenFourScreen");
        case 6:
            return tr("OpenSixScreen");
        case 8:
            return tr("OpenEightScreen");
        case 9:
            return tr("OpenNineScreen");
        case 16:
            return tr("OpenSixteenScreen");
        case 36:
            return tr("OpenthirtysixScreen");
        case 64:
            return tr("OpensixtyfourScreen");
        default:
            return tr("OpenCustomScreen");
    }
}

QPushButton* QSetMatrixTaskDlg::Button(const char* pszObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(pszObjectName));
}

int QSetMatrixTaskDlg::Init(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                            RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz, IMatrixTaskListener* pListener)
{
    m_pTask = pTask;
    m_pDeviceInfo = pDeviceInfo;
    m_pPtz = pPtz;
    m_pListener = pListener;
    m_pWndGraphicConfig->InitComponents(pTask, pDeviceInfo, pPtz);
    m_pSwitchDlg->InitComponents(pTask, pDeviceInfo, pPtz);
    m_pPtzCtrl->SetPtzContext(pPtz, [this] { return PreviewChannel().toStdString(); });
    ListenToDevices();
    if (pPtz != nullptr && m_nPtzListenerId < 0) {
        if (m_pPtzListener == nullptr) {
            m_pPtzListener = new QPtzListener(this);
            qRegisterMetaType<GXM::IPtzComponent*>("GXM::IPtzComponent*");
            // Queued: the PTZ component answers from its own thread.
            connect(m_pPtzListener, &QPtzListener::sgnQueryPrePointEx, this,
                    &QSetMatrixTaskDlg::OnQueryPrePointEx, Qt::QueuedConnection);
        }
        if (pPtz->AddListener(m_pPtzListener, m_nPtzListenerId) != 0)
            m_nPtzListenerId = -1;
    }
    SetOpenWindowsCfgToTask(pTask);
    SetBigSrcCapToTask(pTask);
    if (m_mode == MatrixEditorMode::HostWindow) {
        // With a record file the tree comes from the worker; without, it starts empty here.
        if (m_strTempRecord.empty() && InitTempTreeRecord(pEntity) != 0)
            InitTempTree();
    } else if (pEntity != nullptr && m_pTreeMsg == nullptr) {
        InitTree(pEntity);
    }
    MakeTreeAction();
    return 0;
}

CTreeMsgTransfer* QSetMatrixTaskDlg::AttachTreeWorker(RWSdk::IRWSDKEntity* pEntity)
{
    // The shell's worker when it gave one; an editor made alone runs its own.
    if (m_pGivenWorker == nullptr && !m_pTreeWorker) {
        if (pEntity == nullptr)
            return nullptr;
        auto pWorker = std::make_unique<CTreeMsgTransfer>();
        if (pWorker->SetRWSDKEntity(pEntity) != 0)
            return nullptr;
        m_pTreeWorker = std::move(pWorker);
    }
    m_pTreeMsg = m_pGivenWorker != nullptr ? m_pGivenWorker : m_pTreeWorker.get();
    m_pTree->SetTreeMsgTransfer(m_pTreeMsg);
    return m_pTreeMsg;
}

int QSetMatrixTaskDlg::AskOwnWorkerForOrganisation(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pGivenWorker != nullptr)
        return 0;
    // The log-in sent the organisation before this tree's own worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

int QSetMatrixTaskDlg::InitTree(RWSdk::IRWSDKEntity* pEntity)
{
    if (AttachTreeWorker(pEntity) == nullptr)
        return -1;
    m_pTree->SetFilterMode(kTreeFilter);
    // The cameras of every device kind that carries video.
    TreeItemType kinds;
    for (int nBit :
         {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51})
        kinds = kinds | TreeItemType::Bit(nBit);
    if (m_pTree->InitDeviceTreeCtrl(kinds, false, false, 0x7FFF, 0, false, "", 0) != 0)
        return -1;
    m_pTree->RequestTree();
    return AskOwnWorkerForOrganisation(pEntity);
}

void QSetMatrixTaskDlg::ReleaseComponents()
{
    // What this editor started on a wall stops with it.
    if (m_nStartedWallId >= 0)
        OnTaskStartOrStop(false, m_nStartedWallId, -1, -1);
    m_nStartedWallId = -1;
    if (m_pTreeMsg != nullptr) {
        m_pTree->UnInitDeviceTreeCtrl();
        m_pTreeMsg = nullptr;
        m_strTempRecord.clear();
    }
    if (m_pTreeWorker) {
        m_pTreeWorker->UnInit();
        m_pTreeWorker.reset();
    }
    if (m_pRealMonitorWnd != nullptr)
        m_pRealMonitorWnd->CloseVideo();
    m_strPreviewChannel.clear();
    StopListeningToDevices();
    m_pWndGraphicConfig->ClearComponents();
    m_pSwitchDlg->ClearComponents();
    m_pPtzCtrl->ClearPtzContext();
    if (m_pPtz != nullptr && m_nPtzListenerId >= 0)
        m_pPtz->RemoveListener(m_nPtzListenerId);
    m_nPtzListenerId = -1;
    if (m_pPlanDlg != nullptr) {
        m_pPlanDlg->hide();
        m_pPlanDlg->ReleaseComponent();
    }
    m_pTask = nullptr;
    m_pDeviceInfo = nullptr;
    m_pPtz = nullptr;
    m_pListener = nullptr;
}

void QSetMatrixTaskDlg::SetEditEnabled(bool bEnabled)
{
    // The editing controls only: the tree column and the preview stay usable, so a playing
    // preview can still be closed while the platform is away.
    for (const char* name :
         {"m_btnModelLine",  "m_btnClean",      "m_btnSaveTask",   "m_btnMatrix",    "m_btnTvPlan",
          "m_btnSwitch",     "m_btnSet",        "m_btnOperator",   "m_btnEye",       "m_btnLock",
          "m_btnOpenWnd_1",  "m_btnOpenWnd_4",  "m_btnOpenWnd_6",  "m_btnOpenWnd_8", "m_btnOpenWnd_9",
          "m_btnOpenWnd_16", "m_btnOpenWnd_36", "m_btnOpenWnd_64", "m_btnCustomNum", "m_btnNewTask",
          "m_btnDeleteTask"})
        if (QPushButton* p = Button(name))
            p->setEnabled(bEnabled);
    if (QCheckBox* pFrame = AddFrameCheck())
        pFrame->setEnabled(bEnabled);
    m_pBtnWallList->setEnabled(bEnabled);
    m_pBtnTaskList->setEnabled(bEnabled);
    m_pTableSteps->setEnabled(bEnabled);
    m_bEditEnabled = bEnabled;
    if (QCheckBox* pStart = StartBox())
        pStart->setEnabled(bEnabled && m_nCurTaskId != -1);
    HideListArea();
    if (QPushButton* pEye = Button("m_btnEye"))
        pEye->setChecked(false);
    m_pEye->hide();
    if (QPushButton* pLock = Button("m_btnLock"); pLock != nullptr && pLock->isChecked()) {
        pLock->setChecked(false);
        emit sgnLockBtnChange(false);
    }
    // The organisation went with the platform; it comes again with it.
    if (!bEnabled) {
        m_pTree->ClearTree();
    } else if (m_mode == MatrixEditorMode::HostWindow &&
               (m_strTempRecord.empty() || !m_pendingTreeChannels.isEmpty())) {
        InitTempTree();
    } else if (m_pTreeMsg != nullptr) {
        m_pTree->RequestTree();
    }
    if (bEnabled)
        UpdateButtons();
}

void QSetMatrixTaskDlg::ResetTVWall()
{
    m_pSwitchDlg->hide();
    m_pSwitchDlg->ResetScreens();
    ResetTaskEditing();
    m_pWndGraphicConfig->ResetWall();
    m_wallIds.clear();
    m_wallNames.clear();
    ClearWallTiles();
    ClearTaskTiles();
    m_nCurWallId = m_nSentTaskId = -1;
    ShowListButtonTexts();
    if (m_pTask != nullptr)
        m_pTask->QueryTVWallList();
    UpdateButtons();
}

// --- walls and tasks -------------------------------------------------------

void QSetMatrixTaskDlg::RefreshWallList()
{
    if (m_pTask == nullptr)
        return;
    std::vector<TVWallItem> walls;
    m_pTask->GetUsableTvWallList(&walls);
    m_wallIds.clear();
    m_wallNames.clear();
    for (const TVWallItem& w : walls) {
        m_wallNames.push_back(QString::fromUtf8(w.name.c_str()));
        m_wallIds.push_back(w.id);
    }
    MakeWallTiles();
    int nIndex = -1;
    for (size_t i = 0; i < m_wallIds.size(); ++i)
        if (m_wallIds[i] == m_nCurWallId)
            nIndex = int(i);
    if (nIndex < 0 && !m_wallIds.empty())
        nIndex = 0;
    // A visible plan editor follows a renamed wall.
    if (nIndex >= 0 && m_wallIds[size_t(nIndex)] == m_nCurWallId && m_pPlanDlg != nullptr &&
        m_pPlanDlg->isVisible())
        m_pPlanDlg->SetWallName(m_wallNames[size_t(nIndex)]);
    if (nIndex >= 0 && (m_nCurWallId != m_wallIds[size_t(nIndex)] || m_nCurWallId < 0)) {
        SelectWallAt(nIndex, true);
    } else if (nIndex < 0) {
        // No wall left: nothing is shown and the task tiles go.
        m_pWndGraphicConfig->ClearTaskData();
        m_pWndGraphicConfig->ResetWall();
        m_pSwitchDlg->ResetScreens();
        ClearTaskTiles();
        m_pStepModel->setRowCount(0);
        m_nCurWallId = m_nCurTaskId = -1;
        m_bModified = false;
    }
    ShowListButtonTexts();
    if (m_pBtnWallList->isChecked())
        FillListArea(true);
    UpdateButtons();
}

void QSetMatrixTaskDlg::SelectWallAt(int nIndex, bool bLoad)
{
    if (nIndex < 0 || nIndex >= int(m_wallIds.size()) || m_pTask == nullptr)
        return;
    const int nWall = m_wallIds[size_t(nIndex)];
    if (nWall == m_nCurWallId && bLoad)
        return;
    if (!AskDiscardChanges())
        return;
    StopTaskWaiting();
    m_nCurWallId = nWall;
    ResetTaskEditing();
    ClearTaskTiles();
    m_pWndGraphicConfig->ResetWall();
    m_pWndGraphicConfig->SetTVWallId(nWall);
    m_pSwitchDlg->ResetScreens();
    m_pSwitchDlg->SetTVWallId(nWall);
    if (m_pPlanDlg != nullptr && m_pPlanDlg->WallId() != nWall)
        m_pPlanDlg->hide();
    if (bLoad) {
        // The other editors are told before the wall is asked for: they take its
        // answer only once they show the wall, and it must not reach them first.
        m_pTask->NotifyTVWallInfoUpdate(nWall, m_pListener);
        m_pTask->SelectTVWall(nWall);
        m_pTask->DownloadProjects(nWall);
    }
    for (const auto& tile : m_wallTiles)
        tile.second->SetSelected(tile.first == nWall);
    ShowListButtonTexts();
    UpdateButtons();
}

void QSetMatrixTaskDlg::SelectTVWall(int nWallId, bool bLoad)
{
    for (size_t i = 0; i < m_wallIds.size(); ++i)
        if (m_wallIds[i] == nWallId)
            SelectWallAt(int(i), bLoad);
}

void QSetMatrixTaskDlg::OnTVWallConfigReady(int nWallId)
{
    if (m_pTask == nullptr || nWallId != m_nCurWallId)
        return;
    m_pWndGraphicConfig->ResetWall();
    m_pWndGraphicConfig->SetTVWallId(nWallId);
    LayoutGraphic();
    m_pWndGraphicConfig->LoadTVWall();
    OpenNewTaskWindows();
    m_pSwitchDlg->SetTVWallId(nWallId);
    m_pSwitchDlg->ReloadScreens();
    // The wall's tile draws its screens.
    if (QScreenThumbnail* pTile = WallTile(nWallId)) {
        TVWallScreenMap screens;
        m_pTask->GetScreenMap(&screens);
        pTile->SetWndLayout(screens, BandOprTaskMap());
    }
    m_pTask->QueryTaskList(nWallId);
    UpdateButtons();
}

void QSetMatrixTaskDlg::RefreshTaskList()
{
    if (m_pTask == nullptr)
        return;
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    if (m_pPlanDlg != nullptr && m_pPlanDlg->isVisible()) {
        TVPlanTaskList planTasks;
        for (const TVWallTaskItem& t : tasks)
            planTasks.append(qMakePair(t.id, QString::fromUtf8(t.name.c_str())));
        m_pPlanDlg->UpdateTaskList(planTasks);
    }
    // One tile per task in list order, after the tile of a new task; tiles are kept by id.
    if (m_taskTiles.count(-1) == 0)
        m_taskTiles[-1] = MakeTaskTile(-1, QString());
    std::set<int> ids;
    m_taskOrder.clear();
    for (const TVWallTaskItem& t : tasks) {
        ids.insert(t.id);
        m_taskOrder.push_back(t.id);
        const QString strName = QString::fromUtf8(t.name.c_str());
        auto it = m_taskTiles.find(t.id);
        if (it == m_taskTiles.end())
            it = m_taskTiles.emplace(t.id, MakeTaskTile(t.id, strName)).first;
        else if (it->second->InfoText() != strName)
            it->second->SetInfoText(strName);
    }
    const bool bShown = m_pBtnTaskList->isChecked() && m_pListArea->isVisible();
    if (bShown)
        m_pListArea->RemoveAllThumbs();
    for (auto it = m_taskTiles.begin(); it != m_taskTiles.end();) {
        if (it->first != -1 && ids.count(it->first) == 0) {
            // The tile may be the one whose delete button asked for this.
            it->second->hide();
            it->second->deleteLater();
            it = m_taskTiles.erase(it);
        } else {
            ++it;
        }
    }
    int nRunning = -1;
    if (m_nCurWallId >= 0)
        m_pTask->GetRunningTaskId(m_nCurWallId, &nRunning);
    for (const auto& tile : m_taskTiles) {
        tile.second->SetSelected(tile.first == m_nCurTaskId);
        tile.second->SetOnline(tile.first >= 0 && (tile.first == m_nSentTaskId || tile.first == nRunning));
    }
    if (bShown)
        FillListArea(false);
    UpdateTaskTilePictures();
    ShowListButtonTexts();
}

QScreenThumbnail* QSetMatrixTaskDlg::MakeTaskTile(int nTaskId, const QString& strName)
{
    auto* pTile =
        new QScreenThumbnail(m_pListArea->GetThumbWidget(), static_cast<int>(ThumbnailMode::Task), 120, 120);
    pTile->SetThumbnailInfo(nTaskId, nTaskId < 0 ? tr("New Task") : strName, QString());
    pTile->ShowDefaultPicture();
    // Shown only by the task strip: left visible, it would lie over a wall's tile in the wall strip.
    pTile->hide();
    if (nTaskId < 0)
        pTile->setToolTip(tr("New Task"));
    connect(pTile, &QScreenThumbnail::sgnThumbnailOperator, this, &QSetMatrixTaskDlg::OnThumbnailOperator);
    return pTile;
}

void QSetMatrixTaskDlg::UpdateTaskTilePictures()
{
    if (m_pTask == nullptr)
        return;
    TVWallScreenMap screens;
    m_pTask->GetScreenMap(&screens);
    bool bMissing = false;
    for (const auto& tile : m_taskTiles) {
        if (tile.first < 0)
            continue;
        BandOprTaskMap windows;
        if (tile.first == m_nCurTaskId && !m_bModified) {
            m_pWndGraphicConfig->GetScreenLayouts(windows);
            if (!windows.empty()) {
                tile.second->SetWndLayout(screens, windows);
                continue;
            }
        }
        if (m_pTask->GetCachedTaskLayout(tile.first, &windows) == 0)
            tile.second->SetWndLayout(screens, windows);
        else if (m_askedLayouts.count(tile.first) == 0)
            bMissing = true;
    }
    // The tiles draw their tasks: layouts not yet fetched are asked for once, the current task last.
    if (bMissing && m_nCurWallId >= 0) {
        for (const auto& tile : m_taskTiles)
            m_askedLayouts.insert(tile.first);
        RequestPlanTaskLayouts();
    }
}

void QSetMatrixTaskDlg::ClearTaskTiles()
{
    if (m_pBtnTaskList->isChecked())
        m_pListArea->RemoveAllThumbs();
    for (auto& tile : m_taskTiles) {
        tile.second->hide();
        tile.second->deleteLater();
    }
    m_taskTiles.clear();
    m_taskOrder.clear();
    m_askedLayouts.clear();
}

std::vector<QScreenThumbnail*> QSetMatrixTaskDlg::TaskTiles() const
{
    std::vector<QScreenThumbnail*> tiles;
    for (int nId : m_taskOrder) {
        const auto it = m_taskTiles.find(nId);
        if (it != m_taskTiles.end())
            tiles.push_back(it->second);
    }
    return tiles;
}

QScreenThumbnail* QSetMatrixTaskDlg::NewTaskTile() const
{
    return TaskTile(-1);
}

QScreenThumbnail* QSetMatrixTaskDlg::TaskTile(int nTaskId) const
{
    const auto it = m_taskTiles.find(nTaskId);
    return it == m_taskTiles.end() ? nullptr : it->second;
}

void QSetMatrixTaskDlg::OnThumbnailOperator(int nId, int nMode, int nOperation, QWidget* pThumb,
                                            QString strText)
{
    switch (static_cast<ThumbnailOperation>(nOperation)) {
        case ThumbnailOperation::Pick:
            if (nMode == static_cast<int>(ThumbnailMode::Wall)) {
                SelectTVWall(nId, true);
                m_pBtnWallList->setChecked(false);
            } else {
                if (nId < 0)
                    OnBnClickNewTask();
                else
                    SelectTaskAndThumb(nId, true);
                m_pBtnTaskList->setChecked(false);
            }
            // The picked wall or task is seen whole.
            if (QPushButton* pEye = Button("m_btnEye"); pEye != nullptr && pEye->isChecked()) {
                pEye->setChecked(false);
                OnBtnEyeClick();
            }
            m_nGrow = 0;
            m_pan = QPoint();
            LayoutGraphic();
            HideListArea();
            break;
        case ThumbnailOperation::Delete:
            DeleteTask(nId);
            break;
        case ThumbnailOperation::Rename:
            RenameTask(nId, pThumb, strText);
            break;
    }
}

void QSetMatrixTaskDlg::SelectTaskAndThumb(int nTaskId, bool bLoad)
{
    if (m_pTask == nullptr || nTaskId == m_nCurTaskId)
        return;
    if (!AskDiscardChanges()) {
        RefreshTaskList();
        return;
    }
    m_nCurTaskId = nTaskId;
    m_bModified = false;
    // The task record's online flag is always false as the component lists tasks, so a
    // picked task leaves the online button off and the send button on.
    ResetModes();
    ClearWallTask();
    m_pStepModel->setRowCount(0);
    if (nTaskId >= 0 && bLoad) {
        // Told first, as with walls: the answer reaches the other editors after they follow.
        m_pTask->NotifyTaskInfoUpdate(m_nCurWallId, nTaskId, m_pListener);
        // A request that cannot go out gets no answer: nothing is waited for.
        if (m_pTask->QueryTaskInfo(m_nCurWallId, nTaskId) >= 0) {
            if (const QScreen* pScreen = screen())
                m_pWaiting->move(pScreen->geometry().center() - m_pWaiting->rect().center());
            m_pWaiting->StartWaiting();
            m_pWaiting->show();
        }
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnTaskInfoReady()
{
    StopTaskWaiting();
    UpdateTaskTilePictures();
    // The answer to a plan's layout request must not undo edits of the current task.
    if (m_pTask == nullptr || m_nCurTaskId < 0 || m_bModified)
        return;
    m_pWndGraphicConfig->LoadTask(m_nCurTaskId);
    m_bModified = false;
    OnReloadCurWndConfig();
    UpdateTaskTilePictures();
}

void QSetMatrixTaskDlg::OnTaskNotifyUpdate(int nKind, int nWallId, int nTaskId)
{
    if (nWallId != m_nCurWallId)
        return;
    // A task another client deleted leaves this editor without it.
    if (nKind == 2 && nTaskId == m_nCurTaskId) {
        // Its windows will not come any more.
        StopTaskWaiting();
        ResetTaskEditing();
        OpenNewTaskWindows();
    }
    const QString strText = nKind == 0   ? tr("add TvWall task!")
                            : nKind == 1 ? tr("Modify TvWall task!")
                            : nKind == 2 ? tr("Delete TvWall task!")
                                         : QString();
    if (isVisible() && !strText.isEmpty())
        emit sgnShowNotify(strText);
    RefreshTaskList();
}

void QSetMatrixTaskDlg::UpdateStartButton(bool bEnabled)
{
    SetStartBox(bEnabled);
    RefreshTaskList();
}

void QSetMatrixTaskDlg::ResetTaskEditing()
{
    RemoveCellEditor();
    m_pStepModel->setRowCount(0);
    ResetModes();
    ClearWallTask();
    m_bModified = false;
    m_nCurTaskId = -1;
    UpdateButtons();
}

void QSetMatrixTaskDlg::ResetModes()
{
    if (m_bOnline) {
        m_bOnline = false;
        Button("m_btnModelLine")->setChecked(false);
        m_pWndGraphicConfig->SetOnlineMode(false);
    }
    m_bNewTaskSent = false;
    SetStartBox(false);
    QPushButton* pLock = Button("m_btnLock");
    if (pLock->isChecked()) {
        pLock->setChecked(false);
        emit sgnLockBtnChange(false);
    }
}

QCheckBox* QSetMatrixTaskDlg::StartBox() const
{
    return findChild<QCheckBox*>(QStringLiteral("m_btnStart"));
}

bool QSetMatrixTaskDlg::MaySendStartOrStop() const
{
    // A task not stored yet is the sent one until another is shown.
    return m_bOnline || (m_nSentTaskId != -1 && m_nSentTaskId == m_nCurTaskId) ||
           (m_bNewTaskSent && m_nCurTaskId == -1);
}

void QSetMatrixTaskDlg::SetStartBox(bool bAllowed)
{
    QCheckBox* pStart = StartBox();
    pStart->setChecked(false);
    pStart->setEnabled(bAllowed && MaySendStartOrStop());
    pStart->setToolTip(tr("task stop"));
}

void QSetMatrixTaskDlg::OnBtnTaskStartClick()
{
    QCheckBox* pStart = StartBox();
    const bool bStart = pStart->isChecked();
    // In batch mode only the checked screens and windows start or stop.
    QPushButton* pBatch = Button("m_btnOperator");
    m_pWndGraphicConfig->SetTaskStartState(bStart, pBatch == nullptr || !pBatch->isChecked());
    pStart->setToolTip(bStart ? tr("task start") : tr("task stop"));
}

void QSetMatrixTaskDlg::OnMultiStartOrStop(bool bStart)
{
    m_pWndGraphicConfig->SetAllStartState(bStart);
}

void QSetMatrixTaskDlg::OnTaskStartOrStop(bool bStart, int nWallId, int nScreenId, int nWndIndex)
{
    if (m_pTask == nullptr || !MaySendStartOrStop())
        return;
    MatrixSendRequest request;
    request.type = bStart ? 15 : 16;
    request.tvWallId = nWallId;
    request.screenId = nScreenId;
    request.wndIndex = nWndIndex;
    m_pTask->SendTaskToMatrix(&request);
    if (bStart)
        m_nStartedWallId = nWallId;
}

void QSetMatrixTaskDlg::OnCheckDialogLockClick()
{
    // The opened windows may be dragged while the button is checked.
    emit sgnLockBtnChange(IsWallLocked());
}

bool QSetMatrixTaskDlg::IsWallLocked() const
{
    QPushButton* pLock = Button("m_btnLock");
    return pLock != nullptr && pLock->isChecked();
}

bool QSetMatrixTaskDlg::AskDiscardChanges()
{
    if (!m_bModified || !isVisible())
        return true;
    return PageServicesOf(this).Confirm(this, tr("Task has been modified,give up or not"));
}

// --- saving and sending -----------------------------------------------------

bool QSetMatrixTaskDlg::CheckTaskName(QString& strName)
{
    strName = strName.trimmed();
    QString strRefusal;
    if (strName.isEmpty())
        strRefusal = tr("Task name can't be empty");
    else if (strName.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        strRefusal = tr("&<>'\" can't exist in task name");
    else if (strName.size() > kMaxTaskName)
        strRefusal = tr("Task name should be within 21");
    else if (strName == QObject::tr("Add Task"))
        strRefusal = QObject::tr("Task name is not Add Task");
    else if (m_pTask != nullptr && m_pTask->CheckTaskName(strName.toUtf8().constData()) == 0)
        strRefusal = tr("Task name already exists");
    if (strRefusal.isEmpty())
        return true;
    PageServicesOf(this).Tell(this, strRefusal);
    return false;
}

void QSetMatrixTaskDlg::OnBnClickNewTask()
{
    if (!AskDiscardChanges())
        return;
    ResetTaskEditing();
    OpenNewTaskWindows();
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnBnClickSaveTask()
{
    if (m_nCurWallId < 0 || m_pTask == nullptr) {
        PageServicesOf(this).Tell(this, tr("No TVWall for save task!"));
        return;
    }
    if (m_nCurTaskId < 0) {
        std::vector<int> bound;
        if (m_pTask->GetBoundScreenIds(&bound) < 1) {
            PageServicesOf(this).Tell(this, tr("No decoder binded"));
            return;
        }
        // The save dialog has checked the name it accepts.
        QString strName;
        if (!m_askTaskName(strName))
            return;
        m_pWndGraphicConfig->SaveTaskToComponent();
        const int nId = m_pTask->CreateTask(strName.toUtf8().constData(), m_nCurWallId, "", m_pListener);
        if (nId < 0) {
            PageServicesOf(this).Tell(this, nId == -2 ? tr("No decoder binded") : tr("Fail to create task"));
            return;
        }
        m_bModified = false;
        m_nCurTaskId = nId;
    } else {
        m_pWndGraphicConfig->SaveTaskToComponent();
        if (m_pTask->SaveTask(m_nCurTaskId) < 0) {
            PageServicesOf(this).Tell(this, tr("task modify failed!"));
            return;
        }
        m_bModified = false;
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnBnClickDeleteTask()
{
    DeleteTask(m_nCurTaskId);
}

void QSetMatrixTaskDlg::DeleteTask(int nTaskId)
{
    if (nTaskId < 0 || m_pTask == nullptr)
        return;
    const bool bCurrent = nTaskId == m_nCurTaskId;
    if (bCurrent && !PageServicesOf(this).Confirm(
                        this, QObject::tr("The selected task is showing int the grafic,Are sure to delete!")))
        return;
    if (m_pTask->IsTaskInProject(m_nCurWallId, nTaskId)) {
        PageServicesOf(this).Tell(this, QObject::tr("TVWall project is using current task, can not delete!"));
        return;
    }
    // Unlike the plain form, which goes on whatever the result, a refused delete is told and
    // the task kept on show: going on would drop a task the platform still holds.
    if (m_pTask->DeleteTask(nTaskId, m_pListener) < 0) {
        PageServicesOf(this).Tell(this, tr("Fail to delete task"));
        return;
    }
    if (bCurrent) {
        ResetTaskEditing();
        OpenNewTaskWindows();
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OpenNewTaskWindows()
{
    // A screen of opened windows starts with one window to bind to; that is no change of the task.
    const bool bModified = m_bModified;
    m_pWndGraphicConfig->OpenDefaultWindows();
    m_pWndGraphicConfig->SelectFirstBoundScreen();
    m_bModified = bModified;
    OnReloadCurWndConfig();
    UpdateEye();
}

void QSetMatrixTaskDlg::RenameTask(int nTaskId, QWidget* pThumb, const QString& strName)
{
    if (m_pTask == nullptr || nTaskId < 0)
        return;
    auto* pTile = qobject_cast<QScreenThumbnail*>(pThumb);
    const QString strStored = QString::fromUtf8(m_pTask->GetTaskName(nTaskId).c_str());
    if (strName == strStored)
        return;
    QString strNew = strName;
    if (!CheckTaskName(strNew) || strNew == strStored) {
        if (pTile != nullptr)
            pTile->SetInfoText(strStored);
        return;
    }
    // Unlike the plain form, which takes the new name whatever the result, a refused rename
    // is told and the tile shows the stored name again: it would name a task the platform did not rename.
    if (m_pTask->ModifyTaskBaseInfo(nTaskId, strNew.toUtf8().constData(), 0, m_pListener) < 0) {
        PageServicesOf(this).Tell(this, tr("Fail to rename task"));
        if (pTile != nullptr)
            pTile->SetInfoText(strStored);
        return;
    }
    if (QScreenThumbnail* pOwn = TaskTile(nTaskId))
        pOwn->SetInfoText(QString::fromUtf8(m_pTask->GetTaskName(nTaskId).c_str()));
    RefreshTaskList();
}

bool QSetMatrixTaskDlg::IsPlanRunning(int nWallId) const
{
    if (m_pTask == nullptr)
        return false;
    std::string strPlan;
    return m_pTask->GetRunningProjectName(nWallId, &strPlan) == 0 && !strPlan.empty();
}

void QSetMatrixTaskDlg::OnBnClickSendToWall()
{
    if (!m_bOnline && IsPlanRunning(m_nCurWallId) &&
        !PageServicesOf(this).Confirm(this, tr("Current TVWall has plan running,is cancel the plan?")))
        return;
    if (m_nCurWallId < 0 || m_pTask == nullptr)
        return;
    m_pWndGraphicConfig->SaveTaskToComponent();
    MatrixSendRequest request;
    request.type = 0;
    request.tvWallId = m_nCurWallId;
    request.arg.value = m_nCurTaskId;
    const int nResult = m_pTask->SendTaskToMatrix(&request);
    WBL_LOG("TVWall", wbl::DPrintLog::LEVEL_INFO, "Send to wall %d: task %d, result %d", m_nCurWallId,
            m_nCurTaskId, nResult);
    // A refused send is no sent task.
    if (nResult < 0) {
        emit sgnShowNotify(nResult == -2 ? tr("No decoder binded") : tr("Fail to send tvwall to matrix"));
        return;
    }
    // No request went out: every decoder of the wall is off line.
    if (nResult == 0) {
        emit sgnShowNotify(tr("No decoder of this wall is on line: nothing was sent."));
        return;
    }
    emit sgnOperSequence(nResult);
    if (!m_bOnline)
        m_nWholeSendSeq = nResult;
    m_nSentTaskId = m_nCurTaskId;
    m_bNewTaskSent = m_nCurTaskId == -1;
    RefreshTaskList();
}

void QSetMatrixTaskDlg::OnBnClickedModeOnline()
{
    QPushButton* pOnline = Button("m_btnModelLine");
    if (!m_bOnline && IsPlanRunning(m_nCurWallId) &&
        !PageServicesOf(this).Confirm(this, tr("Current TVWall has plan running,is cancel the plan?"))) {
        pOnline->setChecked(false);
        return;
    }
    m_bOnline = !m_bOnline;
    pOnline->setChecked(m_bOnline);
    m_pWndGraphicConfig->SetOnlineMode(m_bOnline);
    UpdateButtons();
    SetStartBox(false);
    if (m_bOnline)
        OnBnClickSendToWall();
    m_nSentTaskId = -1;
    m_bNewTaskSent = false;
}

void QSetMatrixTaskDlg::UpdateButtons()
{
    // Off line the editing buttons stay off whatever is shown.
    const bool bWall = m_nCurWallId >= 0 && m_bEditEnabled;
    for (const char* name : {"m_btnNewTask", "m_btnSaveTask", "m_btnModelLine", "m_btnClean"})
        if (QPushButton* p = Button(name))
            p->setEnabled(bWall);
    if (QPushButton* p = Button("m_btnMatrix"))
        p->setEnabled(bWall && !m_bOnline);
    if (QPushButton* p = Button("m_btnDeleteTask"))
        p->setEnabled(bWall && m_nCurTaskId >= 0);
}

void QSetMatrixTaskDlg::RequestPlanTaskLayouts()
{
    // Plans draw their tasks and are stored with them: every task's layout is fetched once.
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    bool bAsked = false;
    for (const TVWallTaskItem& t : tasks) {
        BandOprTaskMap bands;
        if (t.id != m_nCurTaskId && m_pTask->GetCachedTaskLayout(t.id, &bands) != 0) {
            m_pTask->QueryTaskInfo(m_nCurWallId, t.id);
            bAsked = true;
        }
    }
    // The component follows the task last asked for: the current one comes last.
    if (bAsked && m_nCurTaskId >= 0)
        m_pTask->QueryTaskInfo(m_nCurWallId, m_nCurTaskId);
}

void QSetMatrixTaskDlg::OnBtnTVPlanClick()
{
    if (m_nCurWallId < 0 || m_pTask == nullptr) {
        PageServicesOf(this).Tell(this, tr("No TV wall can be operaorting Plan!"));
        return;
    }
    RequestPlanTaskLayouts();
    if (m_pPlanDlg == nullptr) {
        m_pPlanDlg = new QSetMatrixPlanDlg(this);
        m_pPlanDlg->setModal(false);
        connect(m_pPlanDlg, &QSetMatrixPlanDlg::sgnShowNotify, this, &QSetMatrixTaskDlg::sgnShowNotify);
        QRect place(0, 0, 1024, 700);
        place.moveCenter(mapToGlobal(rect().center()));
        m_pPlanDlg->setGeometry(place);
    }
    m_pPlanDlg->SetComponent(m_pTask);
    const QString strWall = WallName(m_nCurWallId);
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    TVPlanTaskList planTasks;
    for (const TVWallTaskItem& t : tasks)
        planTasks.append(qMakePair(t.id, QString::fromUtf8(t.name.c_str())));
    m_pPlanDlg->LoadPlans(m_nCurWallId, strWall, planTasks);
    m_pPlanDlg->show();
    m_pPlanDlg->raise();
}

// --- zoom and pan -------------------------------------------------------------

void QSetMatrixTaskDlg::LayoutGraphic()
{
    const QSize area = m_pWndBk->size();
    const int w = area.width() + m_nGrow;
    const int h = area.height() + m_nGrow;
    // The model keeps covering the area.
    QPoint p = m_pan;
    p.setX(qBound(area.width() - w, p.x(), 0));
    p.setY(qBound(area.height() - h, p.y(), 0));
    m_pan = p;
    m_pWndGraphicConfig->setGeometry(QRect(p, QSize(w, h)));
    m_pLabelZoom->setText(tr("Zoom %1%").arg(ZoomPercent()));
    UpdateEye();
}

int QSetMatrixTaskDlg::ZoomPercent() const
{
    const int nArea = m_pWndBk->width();
    return nArea > 0 ? (nArea + m_nGrow) * 100 / nArea : 100;
}

void QSetMatrixTaskDlg::UpdateEye()
{
    if (m_pEye == nullptr || !m_pEye->isVisible())
        return;
    // In the wall area's bottom-right corner.
    const QRect area(m_pWndBk->mapTo(this, QPoint(0, 0)), m_pWndBk->size());
    m_pEye->move(area.right() - m_pEye->width() + 1, area.bottom() - m_pEye->height() + 1);
    m_pEye->raise();
    PlaceEyeButton();
    TVWallScreenMap screens;
    BandOprTaskMap layouts;
    if (m_pTask != nullptr)
        m_pTask->GetScreenMap(&screens);
    m_pWndGraphicConfig->GetScreenLayouts(layouts);
    m_pEye->SetEyeWallData(screens, layouts);
    const QRect picture = m_pWndGraphicConfig->geometry();
    m_pEye->SetEyeRect(picture.left(), picture.top(), picture.right(), picture.bottom(), 0, 0,
                       m_pWndBk->width() - 1, m_pWndBk->height() - 1);
}

void QSetMatrixTaskDlg::PlaceEyeButton()
{
    QPushButton* pEye = Button("m_btnEye");
    if (pEye == nullptr)
        return;
    const QRect area(m_pWndBk->mapTo(this, QPoint(0, 0)), m_pWndBk->size());
    pEye->move(area.right() - kEyeButtonSize + 1, area.bottom() - kEyeButtonSize + 1);
    pEye->raise();
}

void QSetMatrixTaskDlg::OnBnClickShow()
{
    m_pStepBar->hide();
    m_pStepArea->show();
    UpdateEye();
}

void QSetMatrixTaskDlg::OnBnClickHide()
{
    RemoveCellEditor();
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pMultiOsd)})
        pPanel->hide();
    m_pStepArea->hide();
    m_pStepBar->show();
    UpdateEye();
}

void QSetMatrixTaskDlg::OnOpenWndChange()
{
    QPushButton* pEye = Button("m_btnEye");
    if (pEye != nullptr && pEye->isChecked())
        UpdateEye();
}

void QSetMatrixTaskDlg::OnBtnEyeClick()
{
    m_pEye->setVisible(Button("m_btnEye")->isChecked());
    UpdateEye();
}

void QSetMatrixTaskDlg::OnEyePosChange(QRect button, QRect eye)
{
    if (button.width() <= 0 || button.height() <= 0)
        return;
    // The picture follows the mark: the mark's corner in the eye is the area's corner in the picture.
    const QSize picture = m_pWndGraphicConfig->size();
    m_pan = QPoint(-eye.left() * picture.width() / button.width(),
                   -eye.top() * picture.height() / button.height());
    LayoutGraphic();
}

void QSetMatrixTaskDlg::OnEyeControlWheelEvent(int nDelta, QPoint pos, QRect button)
{
    if (button.width() <= 0 || button.height() <= 0)
        return;
    // From the overview to the wall picture, by whole factors.
    const QSize model = m_pWndGraphicConfig->size();
    ZoomAt(nDelta,
           QPoint(model.width() / button.width() * pos.x(), model.height() / button.height() * pos.y()));
}

void QSetMatrixTaskDlg::ZoomAt(int nDelta, QPoint at)
{
    const QSize area = m_pWndBk->size();
    if (nDelta == 0) {
        // Back to the top-left corner at the present size.
        m_pan = QPoint();
        LayoutGraphic();
        return;
    }
    if (nDelta < 0 && m_nGrow <= 0)
        return;
    // Growth has no bound of its own; only a widget's largest size stops it.
    if (nDelta > 0 && qMax(area.width(), area.height()) + m_nGrow + kZoomStep > QWIDGETSIZE_MAX)
        return;
    m_nGrow += nDelta > 0 ? kZoomStep : -kZoomStep;
    const int w = area.width() + m_nGrow;
    const int h = area.height() + m_nGrow;
    // The point under the pointer stays where it is, as near as whole pixels go.
    const QPoint shift(at.x() * kZoomStep / qMax(1, w), at.y() * kZoomStep / qMax(1, h));
    m_pan += nDelta > 0 ? -shift : shift;
    LayoutGraphic();
}

void QSetMatrixTaskDlg::ZoomIn()
{
    ZoomAt(1, QPoint(m_pWndBk->width() / 2, m_pWndBk->height() / 2) - m_pan);
}

void QSetMatrixTaskDlg::ZoomOut()
{
    // Zooming out stops at, and fits to, the area.
    ZoomAt(-1, QPoint(m_pWndBk->width() / 2, m_pWndBk->height() / 2) - m_pan);
}

void QSetMatrixTaskDlg::PanBy(int dx, int dy)
{
    m_pan += QPoint(dx, dy);
    LayoutGraphic();
}

void QSetMatrixTaskDlg::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayoutGraphic();
    PlaceMultiPanels();
    PlaceListArea();
    PlaceEyeButton();
    if (m_pOneKey != nullptr && m_pOneKey->isVisible())
        m_pOneKey->move(OneKeyDialogPos());
}

void QSetMatrixTaskDlg::hideEvent(QHideEvent* pEvent)
{
    QWidget::hideEvent(pEvent);
    // The switch dialog is a window of its own: it must not stay over another page.
    for (QWidget* pPanel : {static_cast<QWidget*>(m_pMultiStay), static_cast<QWidget*>(m_pMultiStream),
                            static_cast<QWidget*>(m_pMultiDelete), static_cast<QWidget*>(m_pSwitchDlg)})
        pPanel->hide();
}

void QSetMatrixTaskDlg::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    PlaceListArea();
    PlaceEyeButton();
}

bool QSetMatrixTaskDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pWndBk && (pEvent->type() == QEvent::Resize || pEvent->type() == QEvent::Move)) {
        LayoutGraphic();
        PlaceListArea();
        PlaceEyeButton();
        UpdateEye();
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::Wheel) {
        auto* pWheel = static_cast<QWheelEvent*>(pEvent);
        // Around the pointer, which the event gives in the model's own coordinates.
        ZoomAt(pWheel->angleDelta().y(), pWheel->position().toPoint());
        return true;
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(pEvent)->button() == Qt::MiddleButton) {
        m_panFrom = static_cast<QMouseEvent*>(pEvent)->globalPos();
        return true;
    }
    if (pObject == m_pWndGraphicConfig && pEvent->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent*>(pEvent)->buttons() & Qt::MiddleButton)) {
        const QPoint now = static_cast<QMouseEvent*>(pEvent)->globalPos();
        PanBy(now.x() - m_panFrom.x(), now.y() - m_panFrom.y());
        m_panFrom = now;
        return true;
    }
    return QWidget::eventFilter(pObject, pEvent);
}

}  // namespace GXM
