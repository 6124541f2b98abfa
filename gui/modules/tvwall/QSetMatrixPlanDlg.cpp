// The plan editor of a wall and its plan tiles.
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QTextRoom.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QThumbContainer.h"
#include "gui/common/QCommonCtrl/QThumbWidget.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <map>

namespace GXM {

namespace {
// Builds and runs the plan screens of one wall: a tile widget for a single plan, and a dialog
// holding the tiles on page 0 and the two plan editors on pages 1 and 2. A tile changes no plan
// itself; its buttons emit an operation number or a kind, and the dialog turns that into a page
// change or a call on the task component. Kind 1 is fixed time and kind 2 relative time, and these
// numbers equal the editors' page indexes. The component has to be set before plans are loaded,
// and the dialog tracks the tile shown as running.
QPushButton* TileButton(QWidget* pParent, const char* pszName, int nWidth, int nHeight)
{
    auto* pButton = new QPushButton(pParent);
    pButton->setObjectName(QLatin1String(pszName));
    pButton->setFixedSize(nWidth, nHeight);
    return pButton;
}
}  // namespace

// --- plan tile ------------------------------------------------------------

QTVPlanThumbnail::QTVPlanThumbnail(QWidget* pParent, int nKind) : QWidget(pParent), m_nKind(nKind)
{
    // Child lookup and the style sheet both work by object name, so the names given in this
    // constructor are more than labels: renaming one breaks Button() callers and sheet rules that
    // use it.
    setObjectName(QStringLiteral("QTVTaskThumbnail"));
    setWindowTitle(tr("QTVTaskThumbnail"));
    setFixedSize(120, 180);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* pFrame = new QFrame(this);
    pFrame->setObjectName(QStringLiteral("wgtTvTaskBk"));
    pFrame->setMaximumSize(120, 180);
    pFrame->setFrameShape(QFrame::StyledPanel);
    pMain->addWidget(pFrame);
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(4, 4, 4, 4);
    auto* pStacked = new QStackedWidget(pFrame);
    pStacked->setObjectName(QStringLiteral("stackedWidget"));
    pFrameLayout->addWidget(pStacked);

    auto* pDefault = new QWidget(pStacked);
    pDefault->setObjectName(QStringLiteral("pgDefault"));
    auto* pDefaultLayout = new QVBoxLayout(pDefault);
    // The choices' names ("By time of day") take the tile's whole width.
    pDefaultLayout->setContentsMargins(0, 0, 0, 0);
    m_pLabAdd = new QLabel(QStringLiteral("+"), pDefault);
    m_pLabAdd->setObjectName(QStringLiteral("labAdd"));
    m_pLabAdd->setFixedSize(68, 67);
    m_pLabAdd->setAlignment(Qt::AlignCenter);
    // The add tile reads as one: a large cross in the accent colour and what it does.
    m_pLabAdd->setStyleSheet(
        QSkinPalette::Fill(QStringLiteral("QLabel#labAdd { color: @accent; font-size: 48px; border: 1px "
                                          "solid @accent; border-radius: 4px; }")));
    m_pLabAdd->setToolTip(tr("Add plan"));
    pDefaultLayout->addStretch(1);
    pDefaultLayout->addWidget(m_pLabAdd, 0, Qt::AlignCenter);
    m_pLabAddText = new QLabel(tr("Add plan"), pDefault);
    m_pLabAddText->setObjectName(QStringLiteral("labAddText"));
    m_pLabAddText->setAlignment(Qt::AlignCenter);
    m_pLabAddText->setWordWrap(true);
    pDefaultLayout->addWidget(m_pLabAddText, 0, Qt::AlignCenter);
    m_pWgtFixed = new QWidget(pDefault);
    m_pWgtFixed->setObjectName(QStringLiteral("wgtFixed"));
    auto* pFixedLayout = new QVBoxLayout(m_pWgtFixed);
    pFixedLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton* pFixed = TileButton(m_pWgtFixed, "m_btnFixedTime", 42, 42);
    pFixed->setText(QStringLiteral("F"));
    pFixed->setToolTip(tr("add fixed time task"));
    pFixedLayout->addWidget(pFixed, 0, Qt::AlignCenter);
    pFixedLayout->addWidget(new QLabel(tr("FixedTime"), m_pWgtFixed), 0, Qt::AlignCenter);
    m_pWgtRelative = new QWidget(pDefault);
    m_pWgtRelative->setObjectName(QStringLiteral("wgtRelative"));
    auto* pRelativeLayout = new QVBoxLayout(m_pWgtRelative);
    pRelativeLayout->setContentsMargins(0, 0, 0, 0);
    QPushButton* pRelative = TileButton(m_pWgtRelative, "m_btnRelativeTime", 42, 42);
    pRelative->setText(QStringLiteral("R"));
    pRelative->setToolTip(tr("add relative time task"));
    pRelativeLayout->addWidget(pRelative, 0, Qt::AlignCenter);
    pRelativeLayout->addWidget(new QLabel(tr("RelativeTime"), m_pWgtRelative), 0, Qt::AlignCenter);
    pDefaultLayout->addWidget(m_pWgtFixed);
    pDefaultLayout->addWidget(m_pWgtRelative);
    // Together with the stretch above the cross, this keeps whichever widgets are visible centred
    // in the height, so the tile stays balanced when the cross gives way to the two choices.
    pDefaultLayout->addStretch(1);
    // Added first, so this page has index 0 and the plan page below gets index 1; the choice by
    // kind at the end of the constructor relies on that order.
    pStacked->addWidget(pDefault);

    auto* pInfo = new QWidget(pStacked);
    pInfo->setObjectName(QStringLiteral("pgInfo"));
    auto* pInfoLayout = new QVBoxLayout(pInfo);
    pInfoLayout->setContentsMargins(0, 0, 0, 0);
    auto* pTop = new QHBoxLayout;
    QPushButton* pDel = TileButton(pInfo, "m_btnDel", 24, 24);
    pDel->setText(QStringLiteral("\u00d7"));
    pDel->setToolTip(tr("Delete"));
    auto* pIconFixed = new QLabel(QStringLiteral("F"), pInfo);
    pIconFixed->setObjectName(QStringLiteral("labIcon_Fixed"));
    pIconFixed->setFixedSize(24, 24);
    pIconFixed->setAlignment(Qt::AlignCenter);
    // At most one of the two icons is visible: F for kind 1, R for kind 2, and neither on the add
    // tile.
    pIconFixed->setVisible(nKind == 1);
    auto* pIconRelative = new QLabel(QStringLiteral("R"), pInfo);
    pIconRelative->setObjectName(QStringLiteral("labIcon_Relative"));
    pIconRelative->setFixedSize(24, 24);
    pIconRelative->setAlignment(Qt::AlignCenter);
    pIconRelative->setVisible(nKind == 2);
    QPushButton* pSet = TileButton(pInfo, "m_btnSet", 24, 24);
    pSet->setText(QStringLiteral("\u270e"));
    pSet->setToolTip(tr("Modify"));
    pTop->addWidget(pDel);
    pTop->addStretch();
    pTop->addWidget(pIconFixed);
    pTop->addWidget(pIconRelative);
    pTop->addStretch();
    pTop->addWidget(pSet);
    pInfoLayout->addLayout(pTop);
    m_pLabTitle = new QLabel(pInfo);
    m_pLabTitle->setObjectName(QStringLiteral("labTitle"));
    m_pLabTitle->setAlignment(Qt::AlignCenter);
    // Plan names are user text, and a label left on automatic format would render a name that
    // looks like markup instead of showing it letter by letter.
    m_pLabTitle->setTextFormat(Qt::PlainText);
    pInfoLayout->addWidget(m_pLabTitle);
    auto* pLabInfo = new QLabel(pInfo);
    pLabInfo->setObjectName(QStringLiteral("labInfo"));
    pInfoLayout->addWidget(pLabInfo, 1);
    m_pBtnSwitch = TileButton(pInfo, "m_btnSwitchEx", 59, 22);
    m_pBtnSwitch->setCheckable(true);
    m_pBtnSwitch->setToolTip(tr("Close"));
    // Wide enough for either of its words, the designed width the least.
    m_pBtnSwitch->setText(tr("Running"));
    // Polishing applies the widget's style and font now; a button not yet shown could otherwise be
    // measured with a different font from the one it is drawn with.
    m_pBtnSwitch->ensurePolished();
    // The width only grows: if the text needs 70 pixels the button becomes 70 wide, if it needs 40
    // it stays at the 59 it was created with.
    m_pBtnSwitch->setFixedWidth(qMax(m_pBtnSwitch->width(), TextWidthNeeded(m_pBtnSwitch)));
    m_pBtnSwitch->setText(tr("Run"));
    pInfoLayout->addWidget(m_pBtnSwitch, 0, Qt::AlignCenter);
    pStacked->addWidget(pInfo);

    // On the add tile the two choices start hidden and appear when the pointer enters, in
    // enterEvent.
    if (nKind == 0) {
        pStacked->setCurrentIndex(0);
        m_pLabAdd->show();
        m_pWgtFixed->hide();
        m_pWgtRelative->hide();
    } else {
        pStacked->setCurrentIndex(1);
        // A provisional title by kind, which stands until SetPlanName puts the plan's own name
        // there.
        m_pLabTitle->setText(nKind == 1 ? tr("fixed time task") : tr("relative time task"));
    }
    connect(pFixed, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnFixedTimeClick);
    connect(pRelative, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnRelativeTimeClick);
    connect(pSet, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnSetClick);
    connect(pDel, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnDelClick);
    // Bound to clicked and not toggled, so only a click starts or stops a plan; setting the check
    // state from code, as SetRunning does, sends no operation.
    connect(m_pBtnSwitch, &QPushButton::clicked, this, &QTVPlanThumbnail::OnBtnSwitchClick);
    // The sheet's file name is taken from the object name, so this has to come after
    // setObjectName.
    LoadTVWallSheet(this);
}

// Searches the tile's whole child tree by object name, for example "m_btnDel", and returns null
// when no push button has that name. Names repeat from tile to tile, but the search stays inside
// this one.
QPushButton* QTVPlanThumbnail::Button(const char* pszObjectName) const
{
    return findChild<QPushButton*>(QLatin1String(pszObjectName));
}

// Brings the switch into line with a state decided elsewhere: check mark, tool tip and text change
// together, while the blocker holds back the button's signals so that no listener takes it for a
// user action.
void QTVPlanThumbnail::SetRunning(bool bRunning)
{
    const QSignalBlocker blocker(m_pBtnSwitch);
    m_pBtnSwitch->setChecked(bRunning);
    m_pBtnSwitch->setToolTip(bRunning ? tr("Open") : tr("Close"));
    m_pBtnSwitch->setText(bRunning ? tr("Running") : tr("Run"));
}

// The button's check state is the tile's only record of running, so there is no second flag to
// keep in step.
bool QTVPlanThumbnail::IsRunning() const
{
    return m_pBtnSwitch->isChecked();
}

// Shortens the name to the width the title label has at this moment and keeps the full name aside.
// The tool tip is set only when something was cut, and GetPlanName uses that as its sign of a
// shortened title.
void QTVPlanThumbnail::SetPlanName(const QString& strName)
{
    QString strShown;
    ElideText(m_pLabTitle->fontMetrics(), m_pLabTitle->width(), strName, strShown);
    m_pLabTitle->setText(strShown);
    // The tool tip holds a display form that may be escaped, so it must not be read back as the
    // plan's name.
    m_pLabTitle->setToolTip(strShown != strName ? TVWallToolTip(strName) : QString());
    m_strPlanName = strName;
}

// Returns the full name, which the dialog uses as the key for the component. An empty tool tip
// means the label holds the name uncut; otherwise the label has only a shortened form and the
// stored name is returned. Before any SetPlanName this yields the provisional title.
QString QTVPlanThumbnail::GetPlanName() const
{
    return m_pLabTitle->toolTip().isEmpty() ? m_pLabTitle->text() : m_strPlanName;
}

void QTVPlanThumbnail::OnBtnFixedTimeClick()
{
    emit sgnAddTask(1);
}

void QTVPlanThumbnail::OnBtnRelativeTimeClick()
{
    emit sgnAddTask(2);
}

// Asks for operation 0, edit, but a running plan is refused here with a message and the dialog
// never hears of it.
void QTVPlanThumbnail::OnBtnSetClick()
{
    if (IsRunning()) {
        PageServicesOf(this).Tell(this, tr("TV Plan is running,can not modify!"));
        return;
    }
    emit sgnOperator(0, m_nKind, this);
}

// Asks for operation 1, delete, after two gates: the plan must not be running, and the user must
// confirm.
void QTVPlanThumbnail::OnBtnDelClick()
{
    if (IsRunning()) {
        PageServicesOf(this).Tell(this, tr("TV Plan is running,can not delete!"));
        return;
    }
    if (PageServicesOf(this).Confirm(this, tr("Are you sure to delete?")))
        emit sgnOperator(1, m_nKind, this);
}

// By the time clicked arrives the button has already flipped, so checked here means the user wants
// the plan to start: operation 2. Unchecked means stop, operation 3.
void QTVPlanThumbnail::OnBtnSwitchClick()
{
    m_pBtnSwitch->setText(m_pBtnSwitch->isChecked() ? tr("Running") : tr("Run"));
    if (m_pBtnSwitch->isChecked()) {
        m_pBtnSwitch->setToolTip(tr("Open"));
        emit sgnOperator(2, m_nKind, this);
    } else {
        m_pBtnSwitch->setToolTip(tr("Close"));
        emit sgnOperator(3, m_nKind, this);
    }
}

// Swaps the cross for the two choices. On a plan tile the same widgets sit on the page that is not
// current, so nothing visible changes there.
void QTVPlanThumbnail::enterEvent(QEvent* pEvent)
{
    QWidget::enterEvent(pEvent);
    m_pWgtFixed->show();
    m_pWgtRelative->show();
    m_pLabAdd->hide();
    m_pLabAddText->hide();
}

void QTVPlanThumbnail::leaveEvent(QEvent* pEvent)
{
    QWidget::leaveEvent(pEvent);
    m_pWgtFixed->hide();
    m_pWgtRelative->hide();
    m_pLabAdd->show();
    m_pLabAddText->show();
}

// --- plan editor ----------------------------------------------------------

QSetMatrixPlanDlg::QSetMatrixPlanDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    // Adds the dialog flag to those already set, which makes this a window of its own even when it
    // has a parent.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName(QStringLiteral("QSetMatrixPlanDlg"));
    setWindowTitle(tr("QSetMatrixPlanDlg"));
    // The skin's panel under the page's light texts, its lists and bars too.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(
        QSkinPalette::Fill(QStringLiteral("#QSetMatrixPlanDlg, QScrollArea, QWidget#qt_scrollarea_viewport, "
                                          "QWidget#scrollAreaWidgetContents, QFrame#wgtTvTaskBk, "
                                          "QWidget#widget_9 { background-color: @panel; } "
                                          "#QSetMatrixPlanDlg QLabel { color: @text; }")));
    resize(772, 647);
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(7, 5, 7, 5);
    pMain->setSpacing(0);

    auto* pTitle = new QWidget(this);
    pTitle->setObjectName(QStringLiteral("wgtTitle"));
    pTitle->setFixedHeight(30);
    auto* pTitleLayout = new QHBoxLayout(pTitle);
    pTitleLayout->setContentsMargins(4, 0, 4, 0);
    auto* pIcon = new QLabel(pTitle);
    pIcon->setObjectName(QStringLiteral("labTVWall"));
    pIcon->setFixedSize(24, 24);
    pTitleLayout->addWidget(pIcon);
    m_pLabTitle = new QLabel(tr("TVWall Plan"), pTitle);
    m_pLabTitle->setObjectName(QStringLiteral("labTitle"));
    m_pLabTitle->setTextFormat(Qt::PlainText);
    pTitleLayout->addWidget(m_pLabTitle, 1);
    m_pBtnClose = new QPushButton(QStringLiteral("\u00d7"), pTitle);
    m_pBtnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_pBtnClose->setFixedSize(20, 20);
    m_pBtnClose->setFocusPolicy(Qt::NoFocus);
    m_pBtnClose->setToolTip(tr("Close"));
    pTitleLayout->addWidget(m_pBtnClose);
    pMain->addWidget(pTitle);

    auto* pBody = new QWidget(this);
    pBody->setObjectName(QStringLiteral("wgtBg"));
    auto* pBodyLayout = new QVBoxLayout(pBody);
    pBodyLayout->setContentsMargins(0, 0, 0, 0);
    m_pStacked = new QStackedWidget(pBody);
    m_pStacked->setObjectName(QStringLiteral("stackedWidget"));
    pBodyLayout->addWidget(m_pStacked);
    pMain->addWidget(pBody, 1);

    auto* pPgMain = new QWidget(m_pStacked);
    pPgMain->setObjectName(QStringLiteral("pgMain"));
    auto* pPgMainLayout = new QVBoxLayout(pPgMain);
    m_pThumbContainer = new QThumbContainer(pPgMain, 2);
    m_pThumbContainer->setObjectName(QStringLiteral("m_pThumbContainer"));
    pPgMainLayout->addWidget(m_pThumbContainer);
    // Pages are added in the order tiles, fixed time, relative time, giving indexes 0, 1 and 2.
    // ShowPage, SetWallName, UpdateTaskList and the close check all use these numbers, so a new
    // page belongs at the end.
    m_pStacked->addWidget(pPgMain);
    auto* pPgFixed = new QWidget(m_pStacked);
    pPgFixed->setObjectName(QStringLiteral("pgFixedTime"));
    auto* pPgFixedLayout = new QVBoxLayout(pPgFixed);
    m_pFixedTimeDlg = new QTVPlanFixedTimeDlg(pPgFixed);
    m_pFixedTimeDlg->setObjectName(QStringLiteral("m_pFixedTimeDlg"));
    pPgFixedLayout->addWidget(m_pFixedTimeDlg);
    m_pStacked->addWidget(pPgFixed);
    auto* pPgRelative = new QWidget(m_pStacked);
    pPgRelative->setObjectName(QStringLiteral("pgRelativeTime"));
    auto* pPgRelativeLayout = new QVBoxLayout(pPgRelative);
    m_pRelativeTimeDlg = new QTVPlanRelativeTimeDlg(pPgRelative);
    m_pRelativeTimeDlg->setObjectName(QStringLiteral("m_pRelativeTimeDlg"));
    pPgRelativeLayout->addWidget(m_pRelativeTimeDlg);
    m_pStacked->addWidget(pPgRelative);

    connect(m_pFixedTimeDlg, &QTVPlanFixedTimeDlg::sgnFixedTimeCancel, this,
            &QSetMatrixPlanDlg::OnTvPlanCancel);
    connect(m_pRelativeTimeDlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeCancel, this,
            &QSetMatrixPlanDlg::OnTvPlanCancel);
    connect(m_pFixedTimeDlg, &QTVPlanFixedTimeDlg::sgnFixedTimeSave, this, &QSetMatrixPlanDlg::OnTvPlanSave);
    connect(m_pRelativeTimeDlg, &QTVPlanRelativeTimeDlg::sgnRelativeTimeSave, this,
            &QSetMatrixPlanDlg::OnTvPlanSave);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QSetMatrixPlanDlg::OnBtnCloseClick);

    m_pStacked->setCurrentIndex(0);
    m_pThumbContainer->SetScrollMode(2);
    // The add tile goes in as item 0 and is connected only to sgnAddTask; plan tiles, made in
    // NewPlanThumbnail, are connected only to sgnOperator.
    m_pAddThumb = new QTVPlanThumbnail(m_pThumbContainer->GetThumbWidget(), 0);
    connect(m_pAddThumb, &QTVPlanThumbnail::sgnAddTask, this, &QSetMatrixPlanDlg::OnTvTaskThumbAddTask);
    m_pThumbContainer->AddItem(m_pAddThumb);
    m_pAddThumb->show();
    LoadTVWallSheet(this);
}

// Hands the component to both editors as well. A null is ignored here; detaching goes through
// ReleaseComponent.
void QSetMatrixPlanDlg::SetComponent(ITVMatrixTaskComponent* pTask)
{
    if (pTask == nullptr)
        return;
    m_pTask = pTask;
    m_pFixedTimeDlg->SetComponent(pTask);
    m_pRelativeTimeDlg->SetComponent(pTask);
}

// Clears the pointer here and in both editors, so that none of the three goes on using a component
// that is going away. LoadPlans does nothing from then on until a new one is set.
void QSetMatrixPlanDlg::ReleaseComponent()
{
    m_pTask = nullptr;
    m_pFixedTimeDlg->SetComponent(nullptr);
    m_pRelativeTimeDlg->SetComponent(nullptr);
}

int QSetMatrixPlanDlg::CurrentPage() const
{
    return m_pStacked->currentIndex();
}

QString QSetMatrixPlanDlg::Title() const
{
    return m_pLabTitle->text();
}

QList<QTVPlanThumbnail*> QSetMatrixPlanDlg::PlanThumbnails() const
{
    QList<QTVPlanThumbnail*> tiles;
    // Counting starts at 1 because item 0 is the add tile, which is not a plan.
    for (int i = 1; i < m_pThumbContainer->GetItemCount(); ++i)
        if (auto* pTile = qobject_cast<QTVPlanThumbnail*>(m_pThumbContainer->GetThumbItem(i)))
            tiles.append(pTile);
    return tiles;
}

void QSetMatrixPlanDlg::ShowPage(int nPage)
{
    m_pStacked->setCurrentIndex(nPage);
    // The title depends on the current page, so it is rebuilt after the switch; the other way
    // round it would carry the heading of the page being left.
    SetWallName(m_strWallName);
}

// Stores the name for later page changes and writes the title for the page now showing. For a wall
// called Lobby, page 1 gives "Fixed Time Plan-Lobby" and page 0 "TVWall Plan-Lobby", before
// translation.
void QSetMatrixPlanDlg::SetWallName(const QString& strWallName)
{
    m_strWallName = strWallName;
    switch (m_pStacked->currentIndex()) {
        case 1:
            m_pLabTitle->setText(tr("Fixed Time Plan-%1").arg(strWallName));
            break;
        case 2:
            m_pLabTitle->setText(tr("Relative Time Plan-%1").arg(strWallName));
            break;
        default:
            m_pLabTitle->setText(tr("TVWall Plan-%1").arg(strWallName));
            break;
    }
}

QTVPlanThumbnail* QSetMatrixPlanDlg::NewPlanThumbnail(int nKind, const QString& strName)
{
    auto* pTile = new QTVPlanThumbnail(m_pThumbContainer->GetThumbWidget(), nKind);
    connect(pTile, &QTVPlanThumbnail::sgnOperator, this, &QSetMatrixPlanDlg::OnTvTaskThumbOperator);
    m_pThumbContainer->AddItem(pTile);
    pTile->show();
    // The name is set last because SetPlanName cuts it to the label's current width, and a tile
    // not yet added and shown may not have its laid-out width.
    pTile->SetPlanName(strName);
    return pTile;
}

// Rebuilds the tiles for a wall from the component's plan names and marks the one it reports as
// running. Without a component it returns before touching anything, so the old tiles, name and
// wall id remain.
void QSetMatrixPlanDlg::LoadPlans(int nWallId, const QString& strWallName, const TVPlanTaskList& tasks)
{
    if (m_pTask == nullptr)
        return;
    m_pThumbContainer->ClearItems(true);
    // The pointer refers to one of the tiles just cleared, so it must be dropped before anything
    // can use it.
    m_pRunning = nullptr;
    m_strWallName = strWallName;
    m_tasks = tasks;
    m_nWallId = nWallId;
    std::string running;
    m_pTask->GetRunningProjectName(nWallId, &running);
    std::map<std::string, int> plans;
    m_pTask->GetProjectNames(&plans);
    for (const auto& p : plans) {
        // The component counts plan types from 0 and tiles from 1, where 0 is the add tile: type 0
        // becomes kind 1, fixed time, and type 1 becomes kind 2, relative time.
        QTVPlanThumbnail* pTile = NewPlanThumbnail(p.second + 1, QString::fromUtf8(p.first.c_str()));
        // An empty running name means no plan is running, and the first test keeps it from
        // matching a plan whose name is empty.
        if (!running.empty() && running == p.first) {
            pTile->SetRunning(true);
            m_pRunning = pTile;
        }
    }
    ShowPage(0);
}

// Keeps the list for the next time an editor opens and passes it on at once only to the editor on
// screen. On the tile page it is just stored.
void QSetMatrixPlanDlg::UpdateTaskList(const TVPlanTaskList& tasks)
{
    m_tasks = tasks;
    if (m_pStacked->currentIndex() == 1)
        m_pFixedTimeDlg->SetTaskList(tasks);
    else if (m_pStacked->currentIndex() == 2)
        m_pRelativeTimeDlg->SetTaskList(tasks);
}

// Opens the editor of the chosen kind for a new plan: the fields are reset and new mode set before
// the current tasks are handed over. Other kinds do nothing.
void QSetMatrixPlanDlg::OnTvTaskThumbAddTask(int nKind)
{
    if (nKind == 1) {
        ShowPage(1);
        m_pFixedTimeDlg->Reset();
        m_pFixedTimeDlg->SetNewMode();
        m_pFixedTimeDlg->SetTaskList(m_tasks);
    } else if (nKind == 2) {
        ShowPage(2);
        m_pRelativeTimeDlg->Reset();
        m_pRelativeTimeDlg->SetNewMode();
        m_pRelativeTimeDlg->SetTaskList(m_tasks);
    }
}

// Carries out what a plan tile asks: 0 edits, 1 deletes, 2 starts and 3 stops being the tracked
// running tile. The sender is cast back to a tile, and anything else, null included, is ignored.
void QSetMatrixPlanDlg::OnTvTaskThumbOperator(int nOperation, int nKind, QWidget* pThumb)
{
    auto* pTile = qobject_cast<QTVPlanThumbnail*>(pThumb);
    if (pTile == nullptr)
        return;
    const QString strName = pTile->GetPlanName();
    // The calls below take a plain character pointer into this array, so it has to live until the
    // switch ends.
    const QByteArray name = strName.toUtf8();
    switch (nOperation) {
        case 0: {
            if (m_pTask == nullptr)
                return;
            std::vector<TVWallProjectItem> items;
            m_pTask->GetProjectItems(name.constData(), &items);
            if (nKind == 1) {
                ShowPage(1);
                m_pFixedTimeDlg->Reset();
                // The tasks go in before the plan, so the editor already has the current list when
                // LoadPlan fills it with the plan's items.
                m_pFixedTimeDlg->SetTaskList(m_tasks);
                m_pFixedTimeDlg->LoadPlan(strName, items);
            } else if (nKind == 2) {
                ShowPage(2);
                m_pRelativeTimeDlg->Reset();
                m_pRelativeTimeDlg->SetTaskList(m_tasks);
                m_pRelativeTimeDlg->LoadPlan(strName, items);
            }
            break;
        }
        case 1:
            if (m_pTask != nullptr)
                m_pTask->DeleteProject(name.constData());
            // Forget the tile before it leaves the container, or the next start would call
            // SetRunning on a removed widget.
            if (pTile == m_pRunning)
                m_pRunning = nullptr;
            m_pThumbContainer->RemoveItem(pTile);
            break;
        case 2: {
            if (m_pTask == nullptr)
                return;
            // Only one tile is shown as running, so the previous one is switched off. SetRunning
            // sends no operation, so this does not come back here as a stop.
            if (m_pRunning != nullptr && m_pRunning != pTile)
                m_pRunning->SetRunning(false);
            m_pRunning = pTile;
            std::vector<TVWallProjectItem> items;
            m_pTask->GetProjectItems(name.constData(), &items);
            if (items.empty())
                break;
            MatrixRunRequest request;
            request.type = 0;
            // The wall is the one given to the last LoadPlans; the plan is identified by its UTF-8
            // name.
            request.tvWallId = m_nWallId;
            request.projName = name.toStdString();
            // The plain form marks the tile running whatever the result; a start the
            // decoders refuse is told and not shown as running, a failure never passing for success.
            if (m_pTask->RunProject(&request) < 0) {
                // The click has already checked the button, so a negative result has to undo that
                // by hand.
                pTile->SetRunning(false);
                m_pRunning = nullptr;
                emit sgnShowNotify(tr("Fail to start the plan"));
            }
            break;
        }
        case 3:
            if (pTile == m_pRunning)
                m_pRunning = nullptr;
            break;
        default:
            break;
    }
}

// Mode 0 is a newly made plan and gets a tile of its own; in any other mode no tile is added. Both
// cases then return to the tile page.
void QSetMatrixPlanDlg::OnTvPlanSave(int nMode, int nKind, QString strName)
{
    if (nMode == 0)
        NewPlanThumbnail(nKind, strName);
    OnTvPlanCancel(nKind);
}

// Both editors share this slot, and the kind is ignored since either one leads back to page 0.
void QSetMatrixPlanDlg::OnTvPlanCancel(int)
{
    ShowPage(0);
}

// Asks before giving up changes, but only for the editor on screen; the tile page has nothing to
// lose and closes at once. Declining leaves page and edits as they were.
void QSetMatrixPlanDlg::OnBtnCloseClick()
{
    const int nPage = m_pStacked->currentIndex();
    const bool bModified =
        (nPage == 1 && m_pFixedTimeDlg->IsModified()) || (nPage == 2 && m_pRelativeTimeDlg->IsModified());
    if (bModified && !PageServicesOf(this).Confirm(this, tr("Plan has been modified,give up or not?")))
        return;
    // Returning to the tiles before hiding means the dialog, which is only hidden here, does not
    // reopen on an abandoned editor.
    ShowPage(0);
    hide();
}

}  // namespace GXM
