// The task editor's frame: its widgets, components, tree and the wall's reset.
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
#include "gui/common/QSideSplitter.h"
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
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include "gui/modules/tvwall/MatrixStepModel.h"

namespace GXM {

namespace {
constexpr int kTreeFilter = 5;
// Both list buttons get this fixed width, so the texts they show can change in length without
// shifting the buttons to their right.
constexpr int kListButtonWidth = 180;
// Handed to SplitRow as the width of the tree's column. The preview holder in that column is fixed
// at 193, so 200 leaves it 7 pixels to spare.
constexpr int kRightColumnWidth = 200;

// The object name is more than a label: Button() finds a control again by it, and SetEditEnabled
// walks a list of such names. Renaming a button here without changing those places makes the
// lookup return null, and the control is then skipped silently.
QPushButton* MakeButton(QWidget* pParent, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pParent);
    pButton->setObjectName(QLatin1String(pszName));
    return pButton;
}
}  // namespace

// The editor lives in two phases. The constructor builds the widgets with no component behind
// them; Init attaches the components and fills the tree, and ReleaseComponents detaches them
// again, after which Init may be called anew. The mode is set in the initialiser list because
// BuildForm already reads it to choose the tree and hide controls.
QSetMatrixTaskDlg::QSetMatrixTaskDlg(QWidget* pParent, MatrixEditorMode mode) : QWidget(pParent), m_mode(mode)
{
    setObjectName(QStringLiteral("QSetMatrixTaskDlg"));
    // Applied only when the skin has it.
    LoadModuleStyleSheet(this, QStringLiteral("QTVMatrixTaskCtrl"), objectName());
    LoadTVWallAbilityCfg();
    // Asking for a task name goes through this callable. It reads m_pTask when called, not now, so
    // it sees the component that Init sets later. On cancel it returns false and leaves strName as
    // the caller passed it.
    m_askTaskName = [this](QString& strName) {
        QTaskSaveDlg dialog(this);
        dialog.SetTaskComponent(m_pTask);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        strName = dialog.GetTaskName();
        return true;
    };
    // Must come before SetDefaults: BuildForm creates the graphic window, and the draft that takes
    // the defaults is kept there.
    BuildForm();
    // The stored stay time is used only when it lies within kMinStay to kMaxStay, both ends
    // included. A value outside, whether too short or too long, is replaced by kMinStay.
    const int nStay = PageServicesOf(this).ReadInt(IntSetting::WallStayTime);
    SetDefaults(PageServicesOf(this).ReadInt(IntSetting::WallStreamType),
                nStay < MatrixTaskDraft::kMinStay || nStay > MatrixTaskDraft::kMaxStay
                    ? MatrixTaskDraft::kMinStay
                    : nStay);
}

// The child widgets are still alive here, because Qt deletes them in the base class destructor
// after this body. ReleaseComponents can therefore still reach the tree, the graphic window and
// the PTZ bar.
QSetMatrixTaskDlg::~QSetMatrixTaskDlg()
{
    ReleaseComponents();
}

void QSetMatrixTaskDlg::SetDefaults(int nStreamType, int nStayTime)
{
    m_pWndGraphicConfig->Draft().SetDefaults(nStreamType, nStayTime);
}

// The draft belongs to the graphic window; the editor holds no copy, so the picture and this class
// always work on the same one. The method is const yet hands out a changeable reference: const
// here covers the editor's pointer, not the draft behind it.
MatrixTaskDraft& QSetMatrixTaskDlg::Draft() const
{
    return m_pWndGraphicConfig->Draft();
}

bool QSetMatrixTaskDlg::IsModified() const
{
    return Draft().IsChanged();
}

int QSetMatrixTaskDlg::DefaultStream() const
{
    return m_pWndGraphicConfig->Draft().DefaultStream();
}

int QSetMatrixTaskDlg::DefaultStay() const
{
    return m_pWndGraphicConfig->Draft().DefaultStay();
}

// Runs once, from the constructor: a second run would try to give the dialog a second layout,
// which Qt refuses. Controls needed often are kept in members, while the others are local here and
// found again by object name through Button().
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
    // The filter on this area and on the graphic inside it lets the dialog see their events before
    // they do. No layout is set on this area here, so the graphic has to be sized by code;
    // LayoutGraphic does the first pass at the end of BuildForm.
    m_pWndBk->installEventFilter(this);
    m_pWndGraphicConfig = new QGraphicConfigWnd(m_pWndBk, WallPictureMode::EditTasks);
    m_pWndGraphicConfig->setObjectName(QStringLiteral("m_pWndGraphicConfig"));
    m_pWndGraphicConfig->installEventFilter(this);
    // Stretch 3 here against 1 for the step area shares the height between them: of 800 pixels for
    // the two, about 600 go to the wall and 200 to the steps, as far as their minimum sizes allow.
    // With the steps hidden, the wall area takes the rest.
    pCentre->addWidget(m_pWndBk, 3);
    // At the wall area's bottom-right corner, over the overview it opens.
    QPushButton* pEye = MakeButton(this, "m_btnEye", QStringLiteral("\u25A3"));
    pEye->setCheckable(true);
    // This button is in no layout, so its size is fixed here and its position has to be set by
    // code, in the dialog's own coordinates.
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
    // Disabled until there is something to start: SetEditEnabled turns it on only when editing is
    // enabled and m_nCurTaskId is not -1.
    pStart->setEnabled(false);
    // Connected to clicked, not toggled: setChecked called from code does not emit clicked, so
    // updating the box to show a state does not start or stop anything on the wall.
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
    // Each count here also has its object name in SetEditEnabled's list and its text in
    // CountToolTip. A count added only here would stay clickable while editing is disabled, and
    // would show the custom division's tooltip.
    for (int n : {1, 4, 6, 8, 9, 16, 36, 64}) {
        // The pointer from constData() refers to a temporary byte array. That array lives until
        // the end of this whole statement, long enough for MakeButton to copy the name into the
        // button.
        QPushButton* pCount = MakeButton(
            m_pCountBar, QString("m_btnOpenWnd_%1").arg(n).toLatin1().constData(), QString::number(n));
        pCount->setToolTip(CountToolTip(n));
        // Compact: the bar holds eight counts and the tools beside them.
        pCount->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
        pCount->setFixedWidth(28);
        // n is captured by value, since the loop variable is gone by the time of a click.
        // OnOpenWndChange follows the division; the graphic's own sgnOpenWndChange leads to the
        // same slot, so both ways of opening windows end alike.
        connect(pCount, &QPushButton::clicked, this, [this, n] {
            OnWndCountClicked(n);
            OnOpenWndChange();
        });
        pCounts->addWidget(pCount);
    }
    QPushButton* pCustom = MakeButton(m_pCountBar, "m_btnCustomNum", QStringLiteral("M\u00d7N"));
    pCustom->setToolTip(tr("OpenCustomScreen"));
    pCustom->setStyleSheet(QStringLiteral("padding: 2px 4px;"));
    // Applies the style sheet before the size hint is read. Without it the hint could still be
    // measured with the old padding and font, and the minimum width would not fit the text.
    pCustom->ensurePolished();
    pCustom->setMinimumWidth(pCustom->sizeHint().width());
    connect(pCustom, &QPushButton::clicked, this, [this] {
        OnBtnOpenNumClick();
        OnOpenWndChange();
    });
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
    // Has to run before the next line, which puts m_pTableSteps into the layout.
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
    // The step area starts shown, so the bar that brings it back starts hidden. Both stand in the
    // same column, and the one shown takes the other's place.
    m_pStepBar->hide();
    pCentre->addWidget(m_pStepBar);
    // The centre in a widget of its own: the line between it and the tree's column widens the column.
    auto* pCentreArea = new QWidget(this);
    pCentreArea->setObjectName(QStringLiteral("wgtCentre"));
    // Now that this layout belongs to a widget of its own, it would get the style's default
    // margins on top of the 4 pixels of the main layout, so they are set to zero.
    pCentre->setContentsMargins(0, 0, 0, 0);
    pCentre->setSpacing(pMain->spacing());
    // pCentre was created without a parent; this gives it to pCentreArea and moves the widgets
    // laid out in it there too, although they were created as children of the dialog. The eye
    // button is in no layout and so stays a child of the dialog. Button() finds them either way,
    // as its search goes down through all levels.
    pCentreArea->setLayout(pCentre);
    pMain->addWidget(pCentreArea, 1);

    // Right column: the tree, the preview under it and its PTZ bar.
    auto* pRightColumn = new QWidget(this);
    pRightColumn->setObjectName(QStringLiteral("widget_9"));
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
    // The order of these two calls fixes the page numbers used below: 0 for the organisation tree,
    // 1 for the temporary one.
    m_pTreeStack->addWidget(pOrgPage);
    m_pTreeStack->addWidget(pTempPage);
    // Both trees are always created, but the rest of the class works through m_pTree, which is
    // chosen here once by mode. Only this tree is connected to the slots below and gets the worker
    // later. The cast gives both branches of the conditional the common base type.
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
    SplitRow(pMain, pCentreArea, pRightColumn, kRightColumnWidth);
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
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOpenWndChange, this,
            &QSetMatrixTaskDlg::OnOpenWndChange);
    connect(m_pWndGraphicConfig, &QGraphicConfigWnd::sgnOnTaskStartOrStop, this,
            &QSetMatrixTaskDlg::OnTaskStartOrStop);
    // The one connection that runs from the editor to the graphic: the lock state reaches the
    // graphic through this signal, so code that changes the lock button without a click has to
    // emit it as well.
    connect(this, &QSetMatrixTaskDlg::sgnLockBtnChange, m_pWndGraphicConfig,
            &QGraphicConfigWnd::OnCheckDialogLockClick);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDbClicked, this, &QSetMatrixTaskDlg::OnItemDbClicked);
    connect(m_pTree, &QDeviceTreeWnd::sgnItemDrag, this, &QSetMatrixTaskDlg::OnItemDrag);
    connect(m_pTree, &QDeviceTreeWnd::sgnReCreateTree, this, &QSetMatrixTaskDlg::OnReCreateTreeCallback);
    m_pMultiStay = new QMultiDealWithTV(this);
    m_pMultiStream = new QMultiSetStreamTypeDlgTV(this);
    m_pMultiDelete = new QMultiDeleteTV(this);
    m_pEye = new QEyeControlDlg(this);
    // Hidden explicitly, as are the panels after it: Qt shows a child widget together with its
    // parent unless the child was hidden on its own.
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
    // The next two calls come after the widgets above have been made and connected, since they set
    // button states and lay out the graphic from what exists by then.
    UpdateButtons();
    LayoutGraphic();
    m_pWaiting = new WaitingWidget(this);
    m_pWaiting->hide();
}

void QSetMatrixTaskDlg::ShowTreePane(bool bShow)
{
    m_pTreeColumn->setVisible(bShow);
}

// Asks for the column's own hidden flag, not isVisible(), which would also be false while the
// editor itself is not on screen. The answer therefore matches the last ShowTreePane call even
// before the editor is shown.
bool QSetMatrixTaskDlg::IsTreePaneShown() const
{
    return !m_pTreeColumn->isHidden();
}

void QSetMatrixTaskDlg::OnSaveMatrixTask()
{
    if (m_pWndGraphicConfig != nullptr)
        m_pWndGraphicConfig->SaveTaskToComponent();
}

// Does nothing when no waiting widget is showing, so it may be called more than once for the same
// wait.
void QSetMatrixTaskDlg::StopTaskWaiting()
{
    if (m_pWaiting == nullptr || !m_pWaiting->isVisible())
        return;
    m_pWaiting->StopWaiting();
    m_pWaiting->close();
}

// Maps a window count to its tooltip key. Counts without a text of their own, such as 5, fall back
// to the one that the custom division button uses.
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

// Searches the children at every level for a matching name and type, and returns null when either
// differs. The start and add-frame boxes are QCheckBox objects, so they cannot be found here and
// are reached through StartBox and AddFrameCheck. Callers test the result before using it.
QPushButton* QSetMatrixTaskDlg::Button(const char* pszObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(pszObjectName));
}

// Only pTask is required: without it the call returns -1 before anything is stored. A null pPtz
// skips the PTZ listener, and a null pEntity in the module leaves the organisation tree unbuilt.
// The return value 0 tells that the components were taken; the outcome of filling the tree is not
// part of it.
int QSetMatrixTaskDlg::Init(ITVMatrixTaskComponent* pTask, IDeviceInfoComponent* pDeviceInfo,
                            RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz, IMatrixTaskListener* pListener)
{
    if (pTask == nullptr)
        return -1;
    m_pTask = pTask;
    m_pDeviceInfo = pDeviceInfo;
    m_pPtz = pPtz;
    m_pListener = pListener;
    m_pWndGraphicConfig->InitComponents(pTask, pDeviceInfo, pPtz);
    m_pSwitchDlg->InitComponents(pTask, pDeviceInfo, pPtz);
    // The channel is passed as a function, not a value, so the PTZ bar can ask for it when needed
    // and follows the preview from one camera to the next.
    m_pPtzCtrl->SetPtzContext(pPtz, [this] { return PreviewChannel().toStdString(); });
    ListenToDevices();
    // A negative id means not registered. The test keeps a second Init, without a release in
    // between, from adding the listener twice.
    if (pPtz != nullptr && m_nPtzListenerId < 0) {
        // The listener object is made once and kept across release and Init. Making the connection
        // in the same branch keeps it single; connecting again on each Init would call the slot
        // several times for one answer.
        if (m_pPtzListener == nullptr) {
            m_pPtzListener = new QPtzListener(this);
            // A queued connection stores its arguments in an event, which Qt can do only for
            // registered types. Without this line the signal's component pointer could not be
            // delivered and the slot would not run.
            qRegisterMetaType<GXM::IPtzComponent*>("GXM::IPtzComponent*");
            // Queued: the PTZ component answers from its own thread.
            connect(m_pPtzListener, &QPtzListener::sgnQueryPrePointEx, this,
                    &QSetMatrixTaskDlg::OnQueryPrePointEx, Qt::QueuedConnection);
        }
        // A failed call may have written to the id, so it is put back to -1. ReleaseComponents
        // then does not try to remove a listener that was not added, and a later Init tries again.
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
        // Reached only while no worker is attached. Once AttachTreeWorker has set m_pTreeMsg,
        // further Init calls leave the tree alone until ReleaseComponents clears that pointer.
        InitTree(pEntity);
    }
    MakeTreeAction();
    return 0;
}

// Sets m_pTreeMsg to the worker in use and tells the tree about it. A given worker takes
// precedence, and then pEntity is not looked at; otherwise the editor's own worker is created on
// the first call and reused. Null is returned when an own worker is needed but there is no entity
// or the worker refuses it.
CTreeMsgTransfer* QSetMatrixTaskDlg::AttachTreeWorker(RWSdk::IRWSDKEntity* pEntity)
{
    // The shell's worker when it gave one; an editor made alone runs its own.
    if (m_pGivenWorker == nullptr && !m_pTreeWorker) {
        if (pEntity == nullptr)
            return nullptr;
        // Held in a local until it has accepted the entity. If SetRWSDKEntity fails, the worker is
        // destroyed on return and m_pTreeWorker stays empty, so a later call can start afresh.
        auto pWorker = std::make_unique<CTreeMsgTransfer>();
        if (pWorker->SetRWSDKEntity(pEntity) != 0)
            return nullptr;
        m_pTreeWorker = std::move(pWorker);
    }
    // A plain pointer to a worker owned elsewhere, either outside the editor or by m_pTreeWorker.
    // It has to be cleared before that worker goes, as ReleaseComponents does.
    m_pTreeMsg = m_pGivenWorker != nullptr ? m_pGivenWorker : m_pTreeWorker.get();
    m_pTree->SetTreeMsgTransfer(m_pTreeMsg);
    return m_pTreeMsg;
}

// Returns 0 without asking when the worker was given. For an own worker pEntity must not be null;
// Init checks that before it calls InitTree.
int QSetMatrixTaskDlg::AskOwnWorkerForOrganisation(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pGivenWorker != nullptr)
        return 0;
    // The log-in sent the organisation before this tree's own worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    // GetGroup counts as sent only when it returns a value above 0; zero and negative values give
    // -1. The cast yields null when the entity has no such module, and that ends in -1 too.
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

// The steps depend on each other: the worker is attached first, then the filter is set, the tree
// is initialised with the kinds to show, and last the content is requested. Failing to attach or
// to initialise stops here with -1, before any request is made.
int QSetMatrixTaskDlg::InitTree(RWSdk::IRWSDKEntity* pEntity)
{
    if (AttachTreeWorker(pEntity) == nullptr)
        return -1;
    m_pTree->SetFilterMode(kTreeFilter);
    // The cameras of every device kind that carries video.
    TreeItemType kinds;
    // Each number is the position of one kind's bit, and the loop joins them into one set;
    // positions 0, 1 and 2 together, for example, make 7. They go up to 51, beyond what a mask in
    // a 32-bit integer could hold.
    for (int nBit :
         {0, 1, 2, 6, 7, 8, 14, 15, 16, 18, 19, 23, 24, 25, 26, 27, 28, 30, 31, 37, 38, 45, 46, 49, 50, 51})
        kinds = kinds | TreeItemType::Bit(nBit);
    if (m_pTree->InitDeviceTreeCtrl(kinds, false, false, 0x7FFF, 0, false, "", 0) != 0)
        return -1;
    // The tree is ready and has made its request before the organisation is asked for again, so
    // the answer finds a tree to fill.
    m_pTree->RequestTree();
    return AskOwnWorkerForOrganisation(pEntity);
}

// Undoes Init and may be called repeatedly, also when Init never ran: the steps test their pointer
// or id first, or just reset a value. The component pointers are cleared last because the steps
// before them still need the components, and they are only forgotten, not deleted, as the editor
// does not own them.
void QSetMatrixTaskDlg::ReleaseComponents()
{
    // What this editor started on a wall stops with it.
    if (m_nStartedWallId >= 0)
        OnTaskStartOrStop(false, m_nStartedWallId, -1, -1);
    m_nStartedWallId = -1;
    if (m_pTreeMsg != nullptr) {
        // The tree holds a pointer to the worker, so it is shut down before the worker is
        // destroyed below. Clearing the record name makes the next Init in a host window set up
        // its temporary tree again.
        m_pTree->UnInitDeviceTreeCtrl();
        m_pTreeMsg = nullptr;
        m_strTempRecord.clear();
    }
    // Only the editor's own worker is stopped and deleted. A given one belongs to whoever supplied
    // it, and since m_pGivenWorker is kept, the next Init attaches it again.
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
    // Removed while m_pPtz is still set, so the component does not go on calling a listener of an
    // editor that has let go of it. The id is reset in any case, which lets the next Init register
    // again.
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

// Switches the editing controls together when the platform goes or comes back. The names must
// match those given in BuildForm; one that is not found is passed over. The zoom buttons and the
// two that hide and show the steps are left out on purpose of the list's effect, so the wall can
// still be looked at while editing is off.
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
    // Enabling alone is not enough for this box: with no current task (id -1) it stays disabled
    // even when the other controls come back.
    if (QCheckBox* pStart = StartBox())
        pStart->setEnabled(bEnabled && m_nCurTaskId != -1);
    // From here the open lists, the overview and the lock are closed in both directions, so
    // editing starts again from a plain state when it is enabled.
    HideListArea();
    // The button is unchecked by hand so that it agrees with the overview hidden just after.
    // setChecked does not emit clicked, so OnBtnEyeClick does not run and the overview needs its
    // own hide().
    if (QPushButton* pEye = Button("m_btnEye"))
        pEye->setChecked(false);
    m_pEye->hide();
    if (QPushButton* pLock = Button("m_btnLock"); pLock != nullptr && pLock->isChecked()) {
        pLock->setChecked(false);
        // Unchecking the button from code does not trigger its click handler, so the graphic is
        // told of the unlocking here. Without this it would stay locked while the button shows it
        // unlocked.
        emit sgnLockBtnChange(false);
    }
    // The organisation went with the platform; it comes again with it.
    if (!bEnabled) {
        m_pTree->ClearTree();
    } else if (m_mode == MatrixEditorMode::HostWindow &&
               (m_strTempRecord.empty() || !m_pendingTreeChannels.isEmpty())) {
        // In a host window the tree is rebuilt here when there is no record file, or when channels
        // are still waiting to be put into it. With a record file and nothing waiting, the next
        // branch asks the worker instead.
        InitTempTree();
    } else if (m_pTreeMsg != nullptr) {
        m_pTree->RequestTree();
    }
    if (bEnabled)
        UpdateButtons();
}

// Empties the editor first and asks for the walls last. In this order an answer to the query,
// however soon it comes, meets empty lists, and no tile or id of the former walls is mixed with
// the new ones.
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
    // -1 stands for no wall and no sent task. It is set before ShowListButtonTexts, so the buttons
    // do not go on naming a wall that has just been dropped.
    m_nCurWallId = m_nSentTaskId = -1;
    ShowListButtonTexts();
    // Without a component, before Init or after a release, the reset still clears everything and
    // simply leaves the lists empty.
    if (m_pTask != nullptr)
        m_pTask->QueryTVWallList();
    UpdateButtons();
}

}  // namespace GXM
