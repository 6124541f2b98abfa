/*
 * Builds the bar under the live view: a box of tasks and plans with start and stop, a slider for
 * the window split, a scale box and a few buttons. User input either becomes a signal or goes to
 * m_pOwner, which starts, pauses and stops tours. Notifications arrive in OnTaskNotify and
 * OnProjNotify, which keep the box, the running and paused flags and the start button in step.
 * Tasks and plans share one box, where a task carries its id as item data and a plan carries -1.
 * The slider holds an index into kSplitCounts, not a window count.
 */
#include "gui/modules/liveview/QRealMonitorBar.h"

#include "client/components/ITaskComponent.h"
#include "client/components/TaskWndScheme.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSliderX.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"
#include "gui/modules/liveview/QRealMonitorCtrl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

// The bar's icons live in the library's resources, which a static library registers itself.
static void InitBarResources()
{
    // The macro declares an external function, so it has to be used outside any namespace; that is
    // why this helper stands before GXM.
    Q_INIT_RESOURCE(liveview);
}

namespace GXM {

// The index is the slider position: 0 is one window, 6 is 16 and 10 is 64. The limits 10 and 11
// are written out elsewhere, so a new entry means changing those too.
const int QRealMonitorBar::kSplitCounts[11] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64};

namespace {

// Shared by every bar of the process: the tip pictures go with the last bar, the icons stay.
QMap<int, QPixmap>* g_pTipMap = nullptr;
QIcon* g_pTaskIcon = nullptr;
QIcon* g_pPlanIcon = nullptr;

// Palette names ("@panel") are filled in as the sheet is set. The groups
// keep no title margin: their layout is the bar's, not the common sheet's.
const char kStyle[] =
    "QGroupBox { margin: 0px; padding: 0px; }"
    "QGroupBox#m_groupBoxBk { background-color: @panel; border: 0px; border-top: 1px solid @border;"
    " border-radius: 0px; }"
    "QGroupBox#m_groupBoxStart, QGroupBox#m_groupBoxSlip, QGroupBox#m_groupBoxTV {"
    " background-color: @window; border: 1px solid @border; border-radius: 17px; }"
    "QPushButton, QToolButton { background: transparent; border: 1px solid transparent; border-radius: 3px;"
    " padding: 0px; }"
    "QPushButton:hover, QToolButton:hover { background-color: @hover; }"
    "QPushButton:pressed, QToolButton:pressed, QPushButton:checked { background-color: @hover;"
    " border-color: @accent; }"
    "QPushButton:disabled, QToolButton:disabled { background: transparent; border-color: transparent; }";

const QSize kIconSize(18, 18);
const int kTipSide = 39;

// A bar icon: Off is the picture of the unchecked button, On (the accent) of the checked one.
void SetBarIcon(QAbstractButton* pButton, const char* pszOff, const char* pszOn = nullptr)
{
    const QString strDir = QStringLiteral(":/liveview/icons/%1.svg");
    QTintedIcon::Apply(pButton, strDir.arg(pszOff), kIconSize,
                       pszOn != nullptr ? strDir.arg(pszOn) : QString());
}

// The window layout of a slider position in miniature, for skins that ship no tip pictures.
QPixmap DrawSplitTip(int nCount)
{
    QPixmap pixmap(kTipSide, kTipSide);
    pixmap.fill(QSkinPalette::Color(QSkinPalette::Panel));
    QPainter painter(&pixmap);
    painter.setPen(QSkinPalette::Color(QSkinPalette::Border));
    painter.drawRect(0, 0, kTipSide - 1, kTipSide - 1);
    const TaskWndScheme scheme = TaskWndScheme::Preset(nCount);
    // An unusable scheme leaves just the framed background and keeps the divisions below from
    // dividing by zero.
    if (scheme.rows < 1 || scheme.cols < 1)
        return pixmap;
    const QRectF area(4, 4, kTipSide - 8, kTipSide - 8);
    const double w = area.width() / scheme.cols;
    const double h = area.height() / scheme.rows;
    painter.setPen(QPen(QSkinPalette::Color(QSkinPalette::SecondaryText), 1));
    painter.setBrush(QSkinPalette::Color(QSkinPalette::Window));
    for (int i = 0; i < scheme.rows * scheme.cols; ++i) {
        const WndSplitEntry& e = scheme.entries[i];
        if (!e.enable)
            continue;
        // Entries are given in grid units with x2 and y2 as far edges. On a grid of 2 by 2 a unit
        // is 31 / 2 = 15.5 pixels, so an entry from 0 to 1 covers 4 to 19.5.
        const QRectF cell(area.left() + e.x1 * w, area.top() + e.y1 * h, (e.x2 - e.x1) * w,
                          (e.y2 - e.y1) * h);
        // One pixel less at the right and bottom keeps the outlines of neighbouring cells apart.
        painter.drawRect(cell.adjusted(0, 0, -1, -1).toAlignedRect());
    }
    return pixmap;
}

// The tour list's item pictures: a skin's own, else our line icons, lighter on the highlighted item.
QIcon* TourIcon(const char* pszSkinFile, const char* pszName)
{
    // The path is relative, so a skin is found from the process's working directory. The caller
    // owns the returned icon.
    const QString strSkin = QString("./skin/theme/QRealMonitorCtrl/%1").arg(pszSkinFile);
    if (QFileInfo::exists(strSkin))
        return new QIcon(strSkin);
    const QString strPath = QString(":/liveview/icons/%1.svg").arg(pszName);
    const QSize size(16, 16);
    auto* pIcon = new QIcon;
    pIcon->addPixmap(
        QSkinPalette::TintedSvg(strPath, size, QSkinPalette::TintColor(QSkinPalette::TintNormal)),
        QIcon::Normal);
    // Selected and Active both get the hover tint.
    pIcon->addPixmap(QSkinPalette::TintedSvg(strPath, size, QSkinPalette::TintColor(QSkinPalette::TintHover)),
                     QIcon::Selected);
    pIcon->addPixmap(QSkinPalette::TintedSvg(strPath, size, QSkinPalette::TintColor(QSkinPalette::TintHover)),
                     QIcon::Active);
    pIcon->addPixmap(
        QSkinPalette::TintedSvg(strPath, size, QSkinPalette::TintColor(QSkinPalette::TintDisabled)),
        QIcon::Disabled);
    return pIcon;
}

QString PlanMissingText(const QString& strName)
{
    return QString("%1 %2 %3")
        .arg(QRealMonitorBar::tr("task"), strName,
             QRealMonitorBar::tr("set in this proj has been deleted already, cannot start this proj."));
}

}  // namespace

// Inverse of kSplitCounts: 16 gives 6, while a count that isn't listed, such as 5, gives -1.
int QRealMonitorBar::SplitPosOf(int nCount)
{
    for (int i = 0; i < 11; ++i) {
        if (kSplitCounts[i] == nCount)
            return i;
    }
    return -1;
}

QRealMonitorBar::QRealMonitorBar(QWidget* pParent) : QWidget(pParent)
{
    // Has to come before the icons are set further down, since their files are read from these
    // resources.
    InitBarResources();
    BuildForm();
    m_pSlider->setRange(0, 10);
    m_pSlider->setPageStep(1);
    // Set before the slider is connected, so the starting split of four windows is not announced
    // as a change. The scale box is filled before its connection for the same reason: its first
    // item moves the index from -1 to 0.
    m_pSlider->setValue(1);
    // Without this attribute Qt sends the slider no hover events, and eventFilter could not show
    // the tip.
    m_pSlider->setAttribute(Qt::WA_Hover, true);
    m_pSlider->installEventFilter(this);
    m_pCmbScale->addItem(tr("full screen"), 0);
    m_pCmbScale->addItem("1  :  1", 1);
    m_pCmbScale->addItem("4  :  3", 2);
    m_pCmbScale->addItem("3  :  4", 3);
    m_pCmbScale->addItem("5  :  4", 4);
    m_pCmbScale->addItem("4  :  5", 5);
    m_pCmbScale->addItem("16:  9", 6);
    m_pCmbScale->addItem("9  :16", 6);
    m_pCmbScale->addItem("64:  9", 8);
    // Without a parent the tip is a window of its own and can reach beyond the bar; the destructor
    // has to delete it.
    m_pTip = new QLabel(nullptr, Qt::ToolTip);
    m_pTip->resize(1, 1);
    if (g_pTipMap == nullptr) {
        g_pTipMap = new QMap<int, QPixmap>;
        for (int i = 0; i < 11; ++i) {
            // A skin's picture wins; a file that is missing or can't be read gives a null pixmap,
            // and the split is drawn instead.
            QPixmap tip(QString("./skin/theme/public/tip_%1.png").arg(kSplitCounts[i]));
            g_pTipMap->insert(i, tip.isNull() ? DrawSplitTip(kSplitCounts[i]) : tip);
        }
    }
    // The two icons are made together, so testing one is enough.
    if (g_pTaskIcon == nullptr) {
        g_pTaskIcon = TourIcon("InfoTask.png", "tour-task");
        g_pPlanIcon = TourIcon("InfoProj.png", "tour-plan");
    }
    connect(m_pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QRealMonitorBar::OnCurrentTaskChanged);
    // A checkable button flips by itself on each click, before its handler runs. That is why
    // OnStartVideoTask calls UpdateStartButton even where it does nothing else.
    m_pBtnStart->setCheckable(true);
    m_pBtnStart->setChecked(false);
    m_pBtnStart->setToolTip(tr("start"));
    m_pBtnStop->setToolTip(tr("stop"));
    connect(m_pBtnSaveTask, &QPushButton::clicked, this, &QRealMonitorBar::sgnBtnSaveTaskClicked);
    connect(m_pBtnStart, &QPushButton::clicked, this, &QRealMonitorBar::OnStartVideoTask);
    connect(m_pBtnStop, &QPushButton::clicked, this, &QRealMonitorBar::OnStopVideoTask);
    connect(m_pBtnFour, &QToolButton::clicked, this, &QRealMonitorBar::OnFourSpliteClicked);
    connect(m_pBtnSixteen, &QToolButton::clicked, this, &QRealMonitorBar::OnMaxSpliteClicked);
    connect(m_pBtnCustom, &QPushButton::clicked, this, &QRealMonitorBar::OnCustomSplitClicked);
    connect(m_pCmbScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QRealMonitorBar::sgnOnCurrentIndexChanged);
    connect(m_pBtnFullScreen, &QToolButton::clicked, this, &QRealMonitorBar::sgnDoFullScreen);
    connect(m_pBtnShare, &QToolButton::clicked, this, &QRealMonitorBar::sgnShareVideo);
    connect(m_pBtnTVWall, &QPushButton::clicked, this, &QRealMonitorBar::sgnBtnTVWallClicked);
    ConnectSplitSlider(true);
    m_pBtnSaveTask->setToolTip(tr("Save Video Task"));
    m_pBtnFour->setToolTip(tr("FourSlip"));
    m_pBtnSixteen->setToolTip(tr("SixteenSlip"));
    m_pBtnCustom->setToolTip(tr("CustomSlip"));
    m_pBtnFullScreen->setToolTip(tr("Full screen of windows"));
    m_pBtnShare->setToolTip(tr("Share Video"));
    m_pBtnTVWall->setToolTip(tr("TVWall"));
    SetBarIcon(m_pBtnSaveTask, "task-save");
    // Checked while a task or plan runs: the pause picture; unchecked (stopped or paused) the start one.
    SetBarIcon(m_pBtnStart, "task-start", "task-pause");
    SetBarIcon(m_pBtnStop, "task-stop");
    SetBarIcon(m_pBtnFour, "split-4");
    SetBarIcon(m_pBtnSixteen, "split-16");
    SetBarIcon(m_pBtnCustom, "split-custom");
    SetBarIcon(m_pBtnFullScreen, "fullscreen");
    SetBarIcon(m_pBtnShare, "share");
    SetBarIcon(m_pBtnTVWall, "tv-wall");
    // objectName() is set in BuildForm, so this can't come earlier.
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

QRealMonitorBar::~QRealMonitorBar()
{
    delete g_pTipMap;
    g_pTipMap = nullptr;
    delete m_pTip;
}

// Creates the widgets group by group. The order of creation within a group is the order on screen,
// because each helper appends to the group's layout.
void QRealMonitorBar::BuildForm()
{
    setObjectName("QRealMonitorBar");
    resize(867, 60);
    setFixedHeight(60);
    setStyleSheet(QSkinPalette::Fill(QLatin1String(kStyle)));
    auto* pRoot = new QHBoxLayout(this);
    pRoot->setContentsMargins(0, 0, 0, 0);
    m_pGroupBk = new QGroupBox(this);
    m_pGroupBk->setObjectName("m_groupBoxBk");
    m_pGroupBk->setMinimumHeight(58);
    pRoot->addWidget(m_pGroupBk);
    auto* pBk = new QHBoxLayout(m_pGroupBk);
    pBk->setContentsMargins(8, 2, 8, 2);

    auto makeGroup = [this](const char* pszName, int nWidth) {
        auto* pGroup = new QGroupBox(m_pGroupBk);
        pGroup->setObjectName(pszName);
        pGroup->setMinimumSize(nWidth, 35);
        auto* pLayout = new QHBoxLayout(pGroup);
        pLayout->setContentsMargins(8, 2, 8, 2);
        pLayout->setSpacing(4);
        return pGroup;
    };
    auto makePush = [](QWidget* pParent, const char* pszName, int w, int h) {
        auto* pButton = new QPushButton(pParent);
        pButton->setObjectName(pszName);
        pButton->setFixedSize(w, h);
        // The parent needs its layout already, so only groups from makeGroup can be passed here
        // and to makeTool.
        pParent->layout()->addWidget(pButton);
        return pButton;
    };
    auto makeTool = [](QWidget* pParent, const char* pszName, int w, int h) {
        auto* pButton = new QToolButton(pParent);
        pButton->setObjectName(pszName);
        pButton->setFixedSize(w, h);
        pParent->layout()->addWidget(pButton);
        return pButton;
    };

    m_pGroupStart = makeGroup("m_groupBoxStart", 220);
    m_pBtnSaveTask = makePush(m_pGroupStart, "m_btnSaveTask", 31, 21);
    m_pCombo = new QComboBox(m_pGroupStart);
    m_pCombo->setObjectName("comboBox");
    m_pCombo->setFixedSize(100, 24);
    m_pGroupStart->layout()->addWidget(m_pCombo);
    m_pBtnStart = makePush(m_pGroupStart, "pBtnStart", 31, 21);
    m_pBtnStop = makePush(m_pGroupStart, "pbtnOverTask", 31, 21);

    m_pGroupSlip = makeGroup("m_groupBoxSlip", 400);
    m_pBtnFour = makeTool(m_pGroupSlip, "pBtnMinSlip", 31, 22);
    m_pSlider = new QSliderX(m_pGroupSlip);
    m_pSlider->setObjectName("pSplitSlider");
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedSize(120, 22);
    m_pGroupSlip->layout()->addWidget(m_pSlider);
    m_pBtnSixteen = makeTool(m_pGroupSlip, "pBtnMaxSlip", 31, 22);
    m_pBtnCustom = makePush(m_pGroupSlip, "m_btnCustom", 30, 22);
    m_pCmbScale = new QComboBox(m_pGroupSlip);
    m_pCmbScale->setObjectName("pCmbScale");
    // At least as wide as the layout asks, and wide enough for its longest
    // item in the sheet's font, so "full screen" is not cut.
    m_pCmbScale->setMinimumWidth(65);
    m_pCmbScale->setFixedHeight(24);
    m_pCmbScale->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pCmbScale->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pGroupSlip->layout()->addWidget(m_pCmbScale);
    m_pBtnFullScreen = makeTool(m_pGroupSlip, "pBtnFullScreen", 31, 21);
    m_pBtnShare = makeTool(m_pGroupSlip, "pBtnFullShareVideo", 31, 21);

    m_pGroupTV = makeGroup("m_groupBoxTV", 46);
    m_pBtnTVWall = makePush(m_pGroupTV, "m_btnTVWall", 31, 21);

    pBk->addWidget(m_pGroupStart);
    // This stretch and the one after the middle group share the spare width equally.
    pBk->addStretch(1);
    pBk->addWidget(m_pGroupSlip);
    pBk->addStretch(1);
    pBk->addWidget(m_pGroupTV);
}

// Null is refused and keeps the earlier component. The result is 0 even when the list could not be
// loaded because there is no owner yet.
int QRealMonitorBar::SetTaskComponent(ITaskComponent* pTask)
{
    if (pTask == nullptr)
        return -1;
    m_pTask = pTask;
    ReloadTaskList();
    return 0;
}

// Refills the box with the tasks first and the plans after them. While a tour runs the choice is
// put back by its text; otherwise the first item added becomes current and is announced through
// OnCurrentTaskChanged.
int QRealMonitorBar::ReloadTaskList()
{
    if (m_pTask == nullptr || m_pOwner == nullptr)
        return -1;
    const bool bRunning = m_pOwner->IsTourRunning();
    const QString strText = m_pCombo->currentText();
    // Remembered because a task and a plan may have the same name: for a plan, the search below
    // accepts only items with data -1.
    const bool bWasPlan = m_pCombo->currentIndex() >= 0 && m_pCombo->currentData().toInt() == -1;
    // Clearing and refilling move the current index, and each move would be reported as a choice
    // in the middle of a running tour.
    if (bRunning)
        m_pCombo->blockSignals(true);
    m_pCombo->clear();
    std::map<int, std::string> tasks;
    if (m_pTask->GetTaskList(&tasks) == 0) {
        for (const auto& task : tasks)
            m_pCombo->addItem(*g_pTaskIcon, QString::fromStdString(task.second), task.first);
    }
    std::vector<std::string> plans;
    if (m_pTask->GetProjList(&plans) == 0) {
        for (const std::string& plan : plans)
            m_pCombo->addItem(*g_pPlanIcon, QString::fromStdString(plan), -1);
    }
    if (bRunning && !strText.isEmpty()) {
        int nFound = -1;
        for (int i = 0; i < m_pCombo->count() && nFound < 0; ++i) {
            if (m_pCombo->itemText(i) == strText && (!bWasPlan || m_pCombo->itemData(i).toInt() == -1))
                nFound = i;
        }
        // nFound is -1 when the running entry has gone from the lists, and the box then shows no
        // selection.
        m_pCombo->setCurrentIndex(nFound);
        m_pCombo->setToolTip(m_pCombo->currentText());
    }
    m_pCombo->blockSignals(false);
    return 0;
}

int QRealMonitorBar::FindTask(int nTaskId) const
{
    for (int i = 0; i < m_pCombo->count(); ++i) {
        if (m_pCombo->itemData(i).toInt() == nTaskId)
            return i;
    }
    return -1;
}

// The name alone is not enough, since a task may carry the same one; the item data of -1 tells
// them apart.
int QRealMonitorBar::FindPlan(const QString& strName) const
{
    for (int i = 0; i < m_pCombo->count(); ++i) {
        if (m_pCombo->itemData(i).toInt() == -1 && m_pCombo->itemText(i) == strName)
            return i;
    }
    return -1;
}

// The tool tip is set here too, because the box sends no change signal when the index stays the
// same, and OnCurrentTaskChanged returns early for -1.
void QRealMonitorBar::SelectIndex(int nIndex)
{
    m_pCombo->setCurrentIndex(nIndex);
    m_pCombo->setToolTip(m_pCombo->currentText());
}

// Applies a task notification by its kind: 0 adds, 1 renames, 2 removes, 3 and 7 reload, 4 marks
// the task running, 5 marks it stopped and 15 ends a pause. Other kinds are ignored.
void QRealMonitorBar::OnTaskNotify(int nTaskId, int nKind)
{
    if (m_pTask == nullptr)
        return;
    switch (nKind) {
        case 0:
            // The task may be in the box already, for instance after a reload, and must not appear
            // twice.
            if (FindTask(nTaskId) < 0)
                m_pCombo->addItem(*g_pTaskIcon, QString::fromStdString(m_pTask->GetTaskName(nTaskId)),
                                  nTaskId);
            // With nothing running the first entry is chosen, not the one just added.
            if (!m_bTaskRunning && !m_bPlanRunning)
                m_pCombo->setCurrentIndex(0);
            return;
        case 1: {
            const QString strName = QString::fromStdString(m_pTask->GetTaskName(nTaskId));
            for (int i = 0; i < m_pCombo->count(); ++i) {
                if (m_pCombo->itemData(i).toInt() == nTaskId)
                    m_pCombo->setItemText(i, strName);
            }
            if (m_pCombo->currentIndex() >= 0 && m_pCombo->currentData().toInt() == nTaskId)
                m_pCombo->setToolTip(m_pCombo->currentText());
            return;
        }
        case 2: {
            // Read before the removal, since Qt moves the current index by itself when the current
            // item goes.
            const bool bWasSelected =
                m_pCombo->currentIndex() >= 0 && m_pCombo->currentData().toInt() == nTaskId;
            // Runs backwards because each removal shifts the items behind it; going forwards would
            // skip the next one.
            for (int i = m_pCombo->count() - 1; i >= 0; --i) {
                if (m_pCombo->itemData(i).toInt() == nTaskId)
                    m_pCombo->removeItem(i);
            }
            if (m_pCombo->count() > 0 && !m_bTaskRunning && bWasSelected)
                m_pCombo->setCurrentIndex(0);
            return;
        }
        case 3:
        case 7:
            // The number argument carries the result of the import or reload.
            if (nTaskId == 0)
                ReloadTaskList();
            return;
        case 4:
            // The start may come from elsewhere than this bar, so the box follows the running
            // task. An id that isn't listed clears the selection.
            SelectIndex(FindTask(nTaskId));
            m_bTaskRunning = true;
            m_bTaskPaused = false;
            UpdateStartButton(true, false);
            if (m_pOwner != nullptr) {
                m_pOwner->SetTourRunning(true);
                m_pOwner->SetCellsPaused(false);
            }
            return;
        case 5:
            m_bTaskRunning = false;
            UpdateStartButton(false, m_bTaskPaused);
            if (m_pOwner != nullptr)
                m_pOwner->SetTourRunning(false);
            return;
        case 15:
            if (m_bTaskPaused) {
                m_bTaskPaused = false;
                UpdateStartButton(m_bTaskRunning, false);
            }
            return;
        default:
            return;
    }
}

// The counterpart for plans, which are known by name instead of id: 16 adds, 18 removes, 19 marks
// the plan running and 20 marks it stopped.
void QRealMonitorBar::OnProjNotify(const QString& strName, int nKind)
{
    if (m_pTask == nullptr)
        return;
    switch (nKind) {
        case 16:
            m_pCombo->addItem(*g_pPlanIcon, strName, -1);
            if (!m_bTaskRunning && !m_bPlanRunning)
                SelectIndex(0);
            return;
        case 18: {
            // A task with the same name must not count as the removed plan, hence the test of the
            // item data.
            const bool bWasSelected = m_pCombo->currentIndex() >= 0 &&
                                      m_pCombo->currentData().toInt() == -1 &&
                                      m_pCombo->currentText() == strName;
            for (int i = m_pCombo->count() - 1; i >= 0; --i) {
                if (m_pCombo->itemData(i).toInt() == -1 && m_pCombo->itemText(i) == strName)
                    m_pCombo->removeItem(i);
            }
            if (m_pCombo->count() > 0 && !m_bTaskRunning && bWasSelected)
                SelectIndex(0);
            return;
        }
        case 19:
            SelectIndex(FindPlan(strName));
            m_bPlanRunning = true;
            m_bPlanPaused = false;
            UpdateStartButton(true, false);
            if (m_pOwner != nullptr)
                m_pOwner->SetPlanRunning(true);
            return;
        case 20:
            m_bPlanRunning = false;
            UpdateStartButton(false, false);
            if (m_pOwner != nullptr)
                m_pOwner->SetPlanRunning(false);
            return;
        default:
            return;
    }
}

// Shows one of three states: stopped (unchecked, "start"), running (checked, "Pause") or paused
// (unchecked, "Resume"). bPaused has no effect when bRunning is false. setChecked does not emit
// clicked, so OnStartVideoTask is not entered again from here.
void QRealMonitorBar::UpdateStartButton(bool bRunning, bool bPaused)
{
    if (!bRunning) {
        m_pBtnStart->setToolTip(tr("start"));
        m_pBtnStart->setChecked(false);
    } else if (!bPaused) {
        m_pBtnStart->setToolTip(tr("Pause"));
        m_pBtnStart->setChecked(true);
    } else {
        m_pBtnStart->setToolTip(tr("Resume"));
        m_pBtnStart->setChecked(false);
    }
    // Neither the split nor the saved layout change while a tour runs.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pBtnFour), static_cast<QWidget*>(m_pBtnSixteen),
                             static_cast<QWidget*>(m_pSlider), static_cast<QWidget*>(m_pBtnCustom),
                             static_cast<QWidget*>(m_pBtnSaveTask)})
        pWidget->setEnabled(!bRunning);
}

// m_pTask must be set. The answer rests on the loaded list alone, so a plan that can't be loaded
// counts as one without tasks. bTell chooses whether the user is told.
bool QRealMonitorBar::PlanHasTasks(const QString& strName, bool bTell)
{
    std::list<SchemeProjectTask> items;
    int nMode = 0;
    // Kept in a variable so that the pointer from constData() stays valid during the call.
    const QByteArray name = strName.toUtf8();
    m_pTask->LoadProjToInfoList(name.constData(), &items, &nMode);
    if (!items.empty())
        return true;
    if (bTell)
        PageServicesOf(this).Tell(this, PlanMissingText(strName));
    return false;
}

// One button starts, pauses and resumes. For a task with id 7, the first click calls
// StartTaskById(7), the second PauseRunningTask and the third ResumeRunningTask; plans go through
// the same steps with their own flags.
void QRealMonitorBar::OnStartVideoTask()
{
    if (m_pTask == nullptr)
        return;
    const int nIndex = m_pCombo->currentIndex();
    if (nIndex < 0) {
        if (m_pCombo->count() == 0)
            PageServicesOf(this).Tell(this, tr("there is no task/plan"));
        // The click has already flipped the button, so it is set back to the real state.
        UpdateStartButton(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    if (m_pOwner == nullptr) {
        UpdateStartButton(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    const int nId = m_pCombo->itemData(nIndex).toInt();
    if (nId != -1) {
        if (!m_bTaskRunning) {
            m_pOwner->StartTaskById(nId);
            // Set at once, without waiting for a notification; kind 4 of OnTaskNotify sets the
            // same values.
            m_bTaskRunning = true;
            m_bTaskPaused = false;
            UpdateStartButton(true, false);
            m_pBtnStart->setChecked(true);
            return;
        }
        if (m_bTaskPaused)
            m_pOwner->ResumeRunningTask();
        else
            m_pOwner->PauseRunningTask();
        m_bTaskPaused = !m_bTaskPaused;
        m_pOwner->SetTourFlag2(m_bTaskPaused);
        UpdateStartButton(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    if (m_bPlanRunning) {
        if (m_bPlanPaused)
            m_pOwner->ResumePlan();
        else
            m_pOwner->PausePlan();
        m_bPlanPaused = !m_bPlanPaused;
        UpdateStartButton(m_bPlanRunning, m_bPlanPaused);
        return;
    }
    const QString strName = m_pCombo->itemText(nIndex);
    // Only a fresh start is checked; pausing and resuming a running plan return above.
    if (!PlanHasTasks(strName, true)) {
        UpdateStartButton(m_bPlanRunning, m_bPlanPaused);
        return;
    }
    m_pOwner->StartPlan(strName.toUtf8().toStdString());
    m_bPlanRunning = true;
    m_bPlanPaused = false;
    UpdateStartButton(true, false);
}

void QRealMonitorBar::OnStopVideoTask()
{
    if (m_pTask == nullptr)
        return;
    if (m_pCombo->count() == 0 || (!m_bTaskRunning && !m_bPlanRunning)) {
        PageServicesOf(this).Tell(this, tr("there is no running task/plan"));
        UpdateStartButton(m_bTaskRunning, m_bTaskPaused);
        return;
    }
    StopCurrentTask();
}

// The selected entry decides what is stopped: StopPlan for a plan, StopRunningTask for a task, and
// each only if its running flag is set.
void QRealMonitorBar::StopCurrentTask()
{
    const int nIndex = m_pCombo->currentIndex();
    if (nIndex >= 0 && m_pOwner != nullptr) {
        if (m_pCombo->itemData(nIndex).toInt() == -1) {
            if (m_bPlanRunning) {
                m_pOwner->StopPlan();
                m_bPlanRunning = false;
            }
        } else if (m_bTaskRunning) {
            m_pOwner->StopRunningTask();
            m_bTaskRunning = false;
            m_bTaskPaused = false;
        }
    }
    UpdateStartButton(m_bTaskRunning, m_bTaskPaused);
}

// Index -1 comes up when the box is cleared and is no choice. A plan without tasks is refused and
// the previous entry comes back; any other entry is remembered and announced, a task by its id and
// a plan by its name.
void QRealMonitorBar::OnCurrentTaskChanged(int nIndex)
{
    if (nIndex < 0)
        return;
    m_pCombo->setToolTip(m_pCombo->currentText());
    const int nId = m_pCombo->itemData(nIndex).toInt();
    if (nId != -1) {
        m_nLastIndex = nIndex;
        emit sgnOnCurrentTaskChanged(nId);
        return;
    }
    const QString strName = m_pCombo->itemText(nIndex);
    if (m_pTask != nullptr && !PlanHasTasks(strName, false)) {
        // Blocked so that going back does not enter this slot again and announce the old entry a
        // second time. The tool tip then has to be set by hand.
        m_pCombo->blockSignals(true);
        m_pCombo->setCurrentIndex(m_nLastIndex);
        m_pCombo->blockSignals(false);
        m_pCombo->setToolTip(m_pCombo->currentText());
        PageServicesOf(this).Tell(this, PlanMissingText(strName));
        return;
    }
    // Updated for accepted entries only, so it stays a valid target for the way back.
    m_nLastIndex = nIndex;
    emit sgnOnCurrentProjChanged(strName);
}

// Turns the slider position into a window count: position 3 is announced as 8.
void QRealMonitorBar::OnSplitValueChanged(int nPos)
{
    if (nPos >= 0 && nPos <= 10)
        emit sgnOnSplitValueChanged(kSplitCounts[nPos]);
}

// Position 1 is four windows. The change goes out through the slider's own signal, so nothing is
// sent when it stands there already.
void QRealMonitorBar::OnFourSpliteClicked()
{
    m_pSlider->setValue(1);
}

// Position 6 is 16 windows, not the end of the slider, which is 64 at position 10.
void QRealMonitorBar::OnMaxSpliteClicked()
{
    m_pSlider->setValue(6);
}

void QRealMonitorBar::OnCustomSplitClicked()
{
    emit sgnCustomSplit();
}

// Takes a window count: 9 moves the slider to position 4, and an unlisted count falls back to
// position 0, a single window.
void QRealMonitorBar::SetSplitNum(int nCount)
{
    const int nPos = qMax(0, SplitPosOf(nCount));
    if (m_pOwner != nullptr && (m_pOwner->SplitOrigin() == -1 || m_pOwner->SplitOrigin() == 1)) {
        // Done before the slider moves, so a handler of the split change finds the new origin.
        m_pOwner->SetSplitOrigin(1);
        emit sgnRealPlaySliderChange();
    }
    m_pSlider->setValue(nPos);
}

// Falls back to 1 for a position outside the table.
int QRealMonitorBar::SplitNum() const
{
    const int nPos = GetSplitPos();
    return nPos >= 0 && nPos <= 10 ? kSplitCounts[nPos] : 1;
}

int QRealMonitorBar::GetSplitPos() const
{
    return m_pSlider != nullptr ? m_pSlider->value() : 0;
}

// Lets a caller move the slider without a split change being announced. The flag makes repeated
// calls harmless: connecting twice would deliver each change twice.
void QRealMonitorBar::ConnectSplitSlider(bool bConnect)
{
    if (bConnect == m_bSliderConnected)
        return;
    m_bSliderConnected = bConnect;
    if (bConnect)
        connect(m_pSlider, &QSlider::valueChanged, this, &QRealMonitorBar::OnSplitValueChanged);
    else
        disconnect(m_pSlider, &QSlider::valueChanged, this, &QRealMonitorBar::OnSplitValueChanged);
}

// The full screen button is left out and keeps its state. UpdateStartButton sets some of the same
// widgets, so whichever call comes later wins.
void QRealMonitorBar::SetControlsEnabled(bool bEnabled)
{
    const QList<QWidget*> controls = {m_pBtnSaveTask, m_pCombo,    m_pBtnStart,   m_pBtnStop,
                                      m_pBtnFour,     m_pSlider,   m_pBtnSixteen, m_pBtnCustom,
                                      m_pCmbScale,    m_pBtnShare, m_pBtnTVWall};
    for (QWidget* pWidget : controls)
        pWidget->setEnabled(bEnabled);
}

void QRealMonitorBar::HideTaskGroup()
{
    m_pCombo->hide();
    m_pBtnStart->hide();
    m_pGroupStart->hide();
}

void QRealMonitorBar::HideTVWallGroup()
{
    m_pBtnTVWall->hide();
    m_pGroupTV->hide();
}

void QRealMonitorBar::HideShareVideoButton()
{
    m_pBtnShare->hide();
}

QRect QRealMonitorBar::GetSplitGroupRect() const
{
    return m_pGroupSlip->geometry();
}

// geometry() in GetSplitGroupRect is relative to the group's parent, the background box; this one
// is mapped to the bar itself.
QRect QRealMonitorBar::SplitGroupRectInBar() const
{
    return QRect(m_pGroupSlip->mapTo(this, QPoint(0, 0)), m_pGroupSlip->size());
}

// Position under x at half the slider's height. Anywhere on the handle counts as the current
// value: if the slider is at 4 and the handle's edge maps to 5, the result is 4, so grabbing it
// off centre does not move it.
int QRealMonitorBar::SliderPosAt(int x) const
{
    const int nPos = m_pSlider->PixelToValue(x, m_pSlider->height() / 2);
    if (nPos != m_pSlider->value() && m_pSlider->IsOnHandle(QPoint(x, m_pSlider->height() / 2)))
        return m_pSlider->value();
    return nPos;
}

bool QRealMonitorBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A disabled slider, as during a running tour, gets neither tips nor jumps.
    if (pWatched != m_pSlider || !m_pSlider->isEnabled())
        return QWidget::eventFilter(pWatched, pEvent);
    switch (pEvent->type()) {
        case QEvent::HoverLeave:
            m_pTip->resize(0, 0);
            m_pTip->hide();
            break;
        case QEvent::HoverMove: {
            const int x = static_cast<QHoverEvent*>(pEvent)->pos().x();
            if (x < 0 || x > m_pSlider->width()) {
                m_pTip->resize(0, 0);
                m_pTip->hide();
                // Returning true ends the event here, so the slider doesn't see it.
                return true;
            }
            const int nPos = SliderPosAt(x);
            // The map is shared by the bars and may be null, so it is tested before each use.
            if (nPos >= m_pSlider->minimum() && nPos <= m_pSlider->maximum() && g_pTipMap != nullptr &&
                g_pTipMap->contains(nPos)) {
                m_pTip->resize(39, 39);
                m_pTip->setPixmap(g_pTipMap->value(nPos));
                const QPoint top = m_pSlider->mapToGlobal(QPoint(x, 0));
                // Centres the 39 pixel tip over the pointer with its lower edge at the slider's
                // top: for a pointer at screen x 100 it starts at 100 - 19 = 81.
                m_pTip->move(top.x() - 39 / 2, top.y() - 39);
                m_pTip->show();
                m_pTip->raise();
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
            if (x < 0 || x > m_pSlider->width())
                return true;
            // The slider jumps straight to the clicked position instead of moving by a page step.
            // The press is then passed on, so a drag can start from there.
            const int nPos = SliderPosAt(x);
            if (nPos != m_pSlider->value())
                m_pSlider->setValue(nPos);
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

}  // namespace GXM
