/*
 * Runs the tab bar of a window: tabs that share a row, wait in a drop-down menu when the row is
 * full, change places by dragging, or leave for another window. m_tabs holds them in bar order,
 * the shown ones first, and a hidden button means its tab is in m_menu. A tab that changes window,
 * or is brought out of the menu, goes through the window's QContainManager with RemoveTab and
 * AddTab. A drag shares a ButtonDragRecord between the bar it started from and the bar it is
 * dropped on.
 */
#include "gui/app/QKVAToolBar.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>

#include "gui/app/QContainManager.h"
#include "gui/app/QKVAClientApp.h"
#include "gui/app/QSingleMainDlg.h"
#include "gui/app/QUnlockDlg.h"
#include "gui/common/IPageServices.h"
#include "gui/common/PixmapButtonEx.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QTintedIcon.h"
#include "wbl/log/DPrintLog.h"

// The tab bar's icons live in the library's resources, which a static library registers itself.
static void InitShellResources()
{
    // The macro declares a function of the global namespace, so this helper must stay outside GXM.
    Q_INIT_RESOURCE(shell);
}

namespace GXM {

const char* const QKVAToolBar::kDragFormat = "QKVAToolBar/Button-Drag";

namespace {
// The payload of a tab drag, alive only while its drag runs.
struct ButtonDragRecord {
    QWidget* pModule = nullptr;
    PixmapButtonEx* pButton = nullptr;
    // Set by a tab bar that took the drop, even if it could not place the tab; StartButtonDrag
    // reads it when the drag is over.
    unsigned char nDropped = 0;
    // 0xFF means the tab has no new place yet, 0 that it has one.
    unsigned char nPlaced = 0xFF;
};
// Records of the drags running now: a drop names one by its address, and
// only an address found here is read.
QSet<quintptr>& LiveRecords()
{
    // One set for all tool bars of the process, so a bar in another window finds the record too.
    // It has no lock and belongs to the GUI thread.
    static QSet<quintptr> s_records;
    return s_records;
}

// The live record a drag's data names, or null.
ButtonDragRecord* RecordOf(const QMimeData* pMime)
{
    if (!pMime || !pMime->hasFormat(QKVAToolBar::kDragFormat))
        return nullptr;
    bool bOk = false;
    // The address travels as decimal text. Text that is no number, or a number not in the set,
    // gives null and is not dereferenced.
    const quintptr address = quintptr(pMime->data(QKVAToolBar::kDragFormat).toULongLong(&bOk));
    if (!bOk || !LiveRecords().contains(address))
        return nullptr;
    return reinterpret_cast<ButtonDragRecord*>(address);
}

const char* const kModuleTabNames[] = {
    "BTN_TOOLBAR_REALPLAY",
    "BTN_TOOLBAR_PLAYBACK",
    "BTN_TOOLBAR_TVWALL",
    "BTN_TOOLBAR_ALARMSCHEME",
    "BTN_TOOLBAR_ALARMMANAGE",
    "BTN_TOOLBAR_EMAP",
    "BTN_TOOLBAR_TASK",
    "BTN_TOOLBAR_LOCALRESMGR",
    "BTN_TOOLBAR_QUERYTAG",
    "BTN_TOOLBAR_RECORDLOCK",
    "BTN_TOOLBAR_TALKMONITOR",
    "BTN_TOOLBAR_IVSF",
    "BTN_TOOLBAR_IVSB",
    "BTN_TOOLBAR_IVSD",
    "BTN_TOOLBAR_IVSPC",
    "BTN_TOOLBAR_IVSM",
    "BTN_TOOLBAR_ALARMHOST",
    "BTN_TOOLBAR_DOOR",
    "BTN_TOOLBAR_ANPRMONITOR",
    "BTN_TOOLBAR_ANPRCARQUERY",
    "BTN_TOOLBAR_LOCALCONFIG",
    "BTN_TOOLBAR_VIDEODIAGNOSE",
    "BTN_TOOLBAR_DYNAMICENVIRONMENT",
};

// Tells MenuAction whether a tab's icon in the menu has a file name of its own.
bool IsModuleTabName(const QString& strName)
{
    for (const char* pszName : kModuleTabNames)
        if (strName == QLatin1String(pszName))
            return true;
    return false;
}

// A style sheet looks at dynamic properties such as "current" when a widget is polished, so a
// changed property shows only after this.
void Repolish(QWidget* pWidget)
{
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
    pWidget->update();
}
}  // namespace

// The main window gets lock and minimise buttons, another window a button back to the main one.
// The pointers of the buttons not made stay null, and resizeEvent tests them.
QKVAToolBar::QKVAToolBar(QSingleMainDlg* pWindow, bool bMainWindow)
    : QWidget(pWindow), m_pWindow(pWindow), m_bMainWindow(bMainWindow)
{
    setObjectName("QKVAToolBar");
    setAttribute(Qt::WA_StyledBackground, true);
    setAcceptDrops(true);
    setFixedHeight(kHeight);
    if (bMainWindow) {
        m_pLock = WindowButton("BTN_LOCK", tr("Lock"));
        connect(m_pLock, &QPushButton::clicked, this, &QKVAToolBar::OnBtnLock);
        m_pMini = WindowButton("BTN_MINI", tr("Min"));
        connect(m_pMini, &QPushButton::clicked, this, &QKVAToolBar::OnBtnMinimize);
    } else {
        m_pBack = WindowButton("BTN_BACK", tr("Back2home"));
        connect(m_pBack, &QPushButton::clicked, this, &QKVAToolBar::OnBtnBack2Home);
    }
    m_pMax = WindowButton("BTN_MAX", tr("Max"));
    connect(m_pMax, &QPushButton::clicked, this, &QKVAToolBar::OnBtnMax);
    m_pClose = WindowButton("BTN_CLOSE", tr("Close"));
    connect(m_pClose, &QPushButton::clicked, this, &QKVAToolBar::sgnWantToClose);
    m_pHelp = WindowButton("BTN_HELP", tr("Help"));
    connect(m_pHelp, &QPushButton::clicked, this, &QKVAToolBar::OnBtnShowHelp);
    m_pDrop = new QPushButton(QString::fromUtf8("\u00bb"), this);
    m_pDrop->setObjectName("BTN_DROP");
    m_pDrop->setFixedSize(18, kTabHeight);
    m_pDrop->setFocusPolicy(Qt::NoFocus);
    m_pDrop->hide();
    connect(m_pDrop, &QPushButton::clicked, this, &QKVAToolBar::OnDropMenuClicked);
}

QKVAToolBar::~QKVAToolBar() = default;

QPushButton* QKVAToolBar::WindowButton(const char* pszName, const QString& strTip)
{
    auto* pButton = new QPushButton(this);
    pButton->setObjectName(pszName);
    pButton->setToolTip(strTip);
    pButton->setFixedSize(17, 16);
    pButton->setFocusPolicy(Qt::NoFocus);
    // Window buttons show a character as their picture; a name missing from this table gives a
    // button without text.
    static const struct {
        const char* pszName;
        const char* pszGlyph;
    } kGlyphs[] = {{"BTN_LOCK", "\u2616"}, {"BTN_MINI", "_"},       {"BTN_BACK", "\u21a9"},
                   {"BTN_MAX", "\u25a1"},  {"BTN_CLOSE", "\u2715"}, {"BTN_HELP", "?"}};
    for (const auto& glyph : kGlyphs)
        if (qstrcmp(glyph.pszName, pszName) == 0)
            pButton->setText(QString::fromUtf8(glyph.pszGlyph));
    return pButton;
}

PixmapButtonEx* QKVAToolBar::Button(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_tabs.size() ? m_tabs[nIndex].pButton : nullptr;
}

QWidget* QKVAToolBar::Module(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_tabs.size() ? m_tabs[nIndex].module.data() : nullptr;
}

int QKVAToolBar::EntryX(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_tabs.size() ? m_tabs[nIndex].x : -1;
}

int QKVAToolBar::IndexOfButton(const PixmapButtonEx* pButton) const
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].pButton == pButton)
            return i;
    return -1;
}

int QKVAToolBar::IndexOfModule(const QWidget* pModule) const
{
    // The null test matters: a tab whose module was destroyed holds null too, and would otherwise
    // match a null argument.
    for (int i = 0; i < m_tabs.size(); ++i)
        if (pModule && m_tabs[i].module == pModule)
            return i;
    return -1;
}

QWidget* QKVAToolBar::CurrentModule() const
{
    // Without a current tab the index is -1, and Module turns that into null.
    return Module(IndexOfButton(m_pCurrent));
}

bool QKVAToolBar::IsHomeModule(const QWidget* pModule) const
{
    return pModule && pModule->inherits("GXM::QKVAHomePage");
}

void QKVAToolBar::ConnectTab(PixmapButtonEx* pButton, bool bConnect)
{
    if (!bConnect) {
        // Cuts all signals from the tab to this bar at once. The close button is a sender of its
        // own and is not affected.
        disconnect(pButton, nullptr, this, nullptr);
        return;
    }
    connect(pButton, &PixmapButtonEx::sgnEnter, this, &QKVAToolBar::OnBtnEnter);
    connect(pButton, &PixmapButtonEx::sgnLeave, this, &QKVAToolBar::OnBtnLeave);
    connect(pButton, &PixmapButtonEx::sgnLeftClicked, this, &QKVAToolBar::OnBtnPressed);
    connect(pButton, &PixmapButtonEx::sgnReleased, this, &QKVAToolBar::OnBtnReleased);
    connect(pButton, &PixmapButtonEx::sgnMove, this, &QKVAToolBar::OnBtnMove);
}

void QKVAToolBar::ReapplyStyle()
{
    for (const Entry& entry : m_tabs)
        Repolish(entry.pButton);
}

// Switches the selection and hides the module shown before. The new module is not shown here: that
// is left to whoever receives sgnCurrentChanged. Choosing the current tab again hides nothing but
// still sends the signal.
void QKVAToolBar::MakeCurrent(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_tabs.size())
        return;
    const int nOld = IndexOfButton(m_pCurrent);
    if (nOld >= 0 && nOld != nIndex) {
        m_tabs[nOld].pButton->SetSelected(false);
        m_tabs[nOld].pButton->setProperty("current", false);
        if (m_tabs[nOld].module)
            m_tabs[nOld].module->hide();
    }
    m_pCurrent = m_tabs[nIndex].pButton;
    m_pCurrent->SetSelected(true);
    m_pCurrent->setProperty("current", true);
    // Needed after the property changes above, or the old and new tab would keep their former
    // look.
    ReapplyStyle();
    emit sgnCurrentChanged(m_tabs[nIndex].module.data());
}

QAction* QKVAToolBar::MenuAction(PixmapButtonEx* pButton)
{
    auto* pAction = new QAction(pButton->FullText(), &m_menu);
    // The button's address links the action to its tab; RemoveMenuAction and ChooseMenuAction find
    // the tab by it.
    pAction->setData(QVariant::fromValue(quintptr(pButton)));
    QString strName = pButton->objectName();
    // For example, a tab named BTN_TOOLBAR_EMAP takes BTN_TOOLBAR_EMAP_MENU.png, while a name
    // outside the table is used without the suffix.
    if (IsModuleTabName(strName)) {
        pAction->setObjectName(strName);
        strName += "_MENU";
    }
    pAction->setIcon(
        QIcon(QAppPaths::ProgramFile("skin/theme/QKVAClient/public/toolbar/" + strName + ".png")));
    return pAction;
}

void QKVAToolBar::RemoveMenuAction(PixmapButtonEx* pButton)
{
    for (QAction* pAction : m_menu.actions())
        if (pAction->data().value<quintptr>() == quintptr(pButton)) {
            m_menu.removeAction(pAction);
            delete pAction;
            return;
        }
}

// As wide as the full text plus padding, but not under kSlotWidth. Positions in the bar are sums
// of this value, so text or font changes need a new layout.
int QKVAToolBar::TabWidth(const PixmapButtonEx* pButton)
{
    return qMax<int>(kSlotWidth, pButton->fontMetrics().horizontalAdvance(pButton->FullText()) + kTabPadding);
}

// The left edge of a slot, from the widths of the tabs before it. Hidden tabs count as well, and a
// slot past the last tab gives the end of the row.
int QKVAToolBar::SlotX(int nSlot) const
{
    int x = kFirstSlot;
    for (int i = 0; i < nSlot && i < m_tabs.size(); ++i)
        x += TabWidth(m_tabs[i].pButton);
    return x;
}

// Sends the shown tabs from nFrom on to the front of the menu. With tabs 3 and 4 shown and 5 in
// the menu, a call for 3 leaves the menu as 3, 4, 5, the order of the bar.
void QKVAToolBar::MoveToMenu(int nFrom, int x)
{
    // Null for an empty menu, and insertAction then appends.
    QAction* pBefore = m_menu.actions().value(0);
    for (int i = nFrom; i < m_tabs.size(); ++i) {
        Entry& e = m_tabs[i];
        // The tabs after the first hidden one are in the menu already.
        if (i > nFrom && e.pButton->isHidden())
            break;
        e.pButton->hide();
        e.x = x;
        m_menu.insertAction(pBefore, MenuAction(e.pButton));
    }
    m_pDrop->move(x, 1);
    m_pDrop->show();
}

void QKVAToolBar::PlaceButton(PixmapButtonEx* pButton, int x, bool bAnimate)
{
    // A button that is not visible, or is already there, is placed at once; an animation would
    // have nothing to show.
    if (!bAnimate || pButton->x() == x || !pButton->isVisible()) {
        pButton->setGeometry(x, 1, TabWidth(pButton), kTabHeight);
        return;
    }
    pButton->resize(TabWidth(pButton), kTabHeight);
    // The button owns the animation, so one still running goes away with its button.
    auto* pAnimation = new QPropertyAnimation(pButton, "pos", pButton);
    pAnimation->setDuration(200);
    pAnimation->setStartValue(QPoint(pButton->x(), 1));
    pAnimation->setEndValue(QPoint(x, 1));
    pAnimation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Takes the button as a child of the bar, makes its tab current and lays out the row from there to
// the right. The result is 0 even when the tab itself ended up in the menu, and -1 only for a null
// argument.
int QKVAToolBar::AddModuleButton(PixmapButtonEx* pButton, QWidget* pModule, int nIndex)
{
    if (!pButton || !pModule)
        return -1;
    pButton->SetKeepSelectedOnHover(false);
    pButton->SetTextColor(Qt::white);
    pButton->SetTextPosition(3);
    pButton->setProperty("moduleTab", true);
    pButton->setFocusPolicy(Qt::NoFocus);
    Entry entry;
    entry.pButton = pButton;
    entry.module = pModule;
    if (IsHomeModule(pModule)) {
        // Connected by name because pModule is a plain QWidget here. The unique flag covers a home
        // page that is added again.
        connect(pModule, SIGNAL(sgnWant2ExchangeUser()), this, SLOT(OnExchangeUser()), Qt::UniqueConnection);
    } else {
        entry.pClose = new PixmapButtonEx(pButton);
        entry.pClose->setObjectName("BTN_TOOLBAR_TOP_CLOSE");
        InitShellResources();
        QTintedIcon::Apply(entry.pClose, QStringLiteral(":/shell/icons/tab-close.svg"), QSize(11, 11));
        entry.pClose->setToolTip(tr("Close"));
        // Parked outside the tab, where it cannot be seen; OnBtnEnter brings it in and OnBtnLeave
        // puts it back.
        entry.pClose->setGeometry(-13, -13, 13, 13);
        entry.pClose->setFocusPolicy(Qt::NoFocus);
        connect(entry.pClose, &QPushButton::clicked, this, &QKVAToolBar::OnCloseSubWidget);
    }
    ConnectTab(pButton, true);
    // A change of parent hides a widget, so the loop below has to show the button again.
    pButton->setParent(this);
    if (m_bMainWindow && !m_tabs.isEmpty() && nIndex == 0)
        nIndex = 1;  // the home tab stays first
    // Out-of-range positions are pulled in: with 3 tabs, 9 becomes 3 and -1 becomes 0.
    const int p = qBound(0, nIndex, m_tabs.size());
    m_tabs.insert(p, entry);
    MakeCurrent(p);
    int x = SlotX(p);
    // Tabs left of p keep their places; those from p on move right by the new tab's width until
    // one no longer fits.
    for (int i = p; i < m_tabs.size(); ++i) {
        Entry& e = m_tabs[i];
        const int w = TabWidth(e.pButton);
        if (IsSlotUsable(x, w)) {
            PlaceButton(e.pButton, x, false);
            e.pButton->show();
            e.x = x;
            x += w;
            continue;
        }
        // A wider tab may push more than one out.
        MoveToMenu(i, x);
        break;
    }
    return 0;
}

// Takes a tab out and closes the gap. Returns the number of tabs left, or -1 if the button is not
// in this bar; callers take 0 as the sign that the window is empty. A button that is not deleted
// is left without a parent, for the caller or the container to place again.
int QKVAToolBar::RemoveModule(PixmapButtonEx* pButton, bool bForGood, bool bAnimate)
{
    const int nIndex = IndexOfButton(pButton);
    if (nIndex < 0)
        return -1;
    // A copy, as the entry in the list is removed while its values are still needed.
    Entry entry = m_tabs[nIndex];
    int x = entry.x;
    if (pButton->isHidden())
        RemoveMenuAction(pButton);
    QWidget* pMain = m_pWindow->Container() ? m_pWindow->Container()->MainWindow() : nullptr;
    const QString strClass = QContainManager::ClassOf(entry.module.data());
    ConnectTab(pButton, false);
    // Closed for good, a tab is first offered to the container; a result other than 0, or no
    // container at all, means that nobody keeps the button and it is deleted.
    if (bForGood && (!m_pWindow->Container() ||
                     m_pWindow->Container()->KeepForReuse(strClass, pButton, entry.module.data()) != 0)) {
        // Its own close button may be asking: both go once the click is over.
        if (entry.pClose)
            entry.pClose->deleteLater();
        pButton->hide();
        pButton->deleteLater();
    } else {
        if (entry.pClose)
            entry.pClose->deleteLater();
        pButton->hide();
        pButton->setParent(nullptr);
    }
    if (entry.module) {
        entry.module->hide();
        // Back under the main window, so that the module is not destroyed together with the window
        // it leaves.
        if (pMain && pMain != entry.module->parentWidget())
            entry.module->setParent(pMain);
    }
    m_tabs.removeAt(nIndex);
    const bool bWasCurrent = m_pCurrent == pButton;
    if (bWasCurrent)
        m_pCurrent = nullptr;
    if (m_tabs.isEmpty()) {
        m_pDrop->hide();
        return 0;
    }
    if (bWasCurrent)
        MakeCurrent(qMin(nIndex, m_tabs.size() - 1));
    // x starts at the left edge of the removed tab and grows by each shown tab, so the row closes
    // up without touching the tabs to its left.
    for (int i = nIndex; i < m_tabs.size(); ++i) {
        Entry& e = m_tabs[i];
        if (!e.pButton->isHidden()) {
            PlaceButton(e.pButton, x, bAnimate);
            e.x = x;
            x += TabWidth(e.pButton);
            continue;
        }
        // The loop ends with the first hidden tab whether it fits or not, so one removal brings
        // back at most one tab.
        if (IsSlotUsable(x, TabWidth(e.pButton))) {
            // The first tab waiting in the menu comes back.
            RemoveMenuAction(e.pButton);
            e.pButton->show();
            PlaceButton(e.pButton, x, false);
            e.x = x;
            x += TabWidth(e.pButton);
        }
        // The tabs left in the menu, and its button, follow the last shown tab.
        for (int j = i; j < m_tabs.size(); ++j)
            if (m_tabs[j].pButton->isHidden())
                m_tabs[j].x = x;
        if (!m_menu.isEmpty())
            m_pDrop->move(x, 1);
        break;
    }
    if (m_menu.isEmpty())
        m_pDrop->hide();
    return m_tabs.size();
}

// A tab in the menu is taken out and added again at the front, since it has to get a place in the
// row before it can be current; AddModuleButton turns position 0 into 1 in a main window that has
// tabs.
void QKVAToolBar::SelectEntry(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_tabs.size())
        return;
    // Copied because RemoveTab changes m_tabs while the button and module are still needed for
    // AddTab.
    Entry entry = m_tabs[nIndex];
    if (entry.pButton->isHidden()) {
        if (QContainManager* pContainer = m_pWindow->Container()) {
            if (pContainer->RemoveTab(m_pWindow, entry.pButton, entry.module.data(), false, false) >= 0)
                pContainer->AddTab(m_pWindow, entry.pButton, entry.module.data(), 0);
        }
        return;
    }
    if (entry.pButton != m_pCurrent)
        MakeCurrent(nIndex);
}

int QKVAToolBar::SelectByClassName(const QString& strClass)
{
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs[i].module && strClass == QContainManager::ClassOf(m_tabs[i].module.data())) {
            SelectEntry(i);
            return 0;
        }
    return -1;
}

int QKVAToolBar::SelectByWidget(QWidget* pModule)
{
    const int nIndex = IndexOfModule(pModule);
    if (nIndex < 0)
        return -1;
    SelectEntry(nIndex);
    return 0;
}

void QKVAToolBar::CloseCurrentTab()
{
    const int nIndex = IndexOfButton(m_pCurrent);
    // The home page has no close button and is not closed from here either.
    if (nIndex < 0 || IsHomeModule(Module(nIndex)) || !m_pWindow->Container())
        return;
    // No tab is left, so the window itself asks to close.
    if (m_pWindow->Container()->RemoveTab(m_pWindow, m_pCurrent, Module(nIndex), true, true) == 0)
        emit sgnWantToClose();
}

void QKVAToolBar::OnCloseSubWidget()
{
    auto* pClose = qobject_cast<QWidget*>(sender());
    // The close button is a child of its tab, so the sender's parent names the tab to remove.
    auto* pButton = pClose ? qobject_cast<PixmapButtonEx*>(pClose->parentWidget()) : nullptr;
    const int nIndex = IndexOfButton(pButton);
    if (nIndex < 0 || !m_pWindow->Container())
        return;
    if (m_pWindow->Container()->RemoveTab(m_pWindow, pButton, Module(nIndex), true, true) == 0)
        emit sgnWantToClose();
}

// Places the window buttons from the right edge and lays out all tabs anew. For a main window 1000
// wide, close is at 977, maximise at 952, minimise at 927, lock at 902 and help at 877.
void QKVAToolBar::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const int w = width();
    if (m_pLock)
        m_pLock->move(w - 98, 8);
    m_pHelp->move(m_pLock ? w - 123 : w - 98, 8);
    if (m_pMini)
        m_pMini->move(w - 73, 8);
    if (m_pBack)
        m_pBack->move(w - 73, 8);
    m_pMax->move(w - 48, 8);
    m_pClose->move(w - 23, 8);
    // The menu is rebuilt from nothing, so the actions are deleted first; the loop makes new ones
    // for the tabs that do not fit.
    qDeleteAll(m_menu.actions());
    m_menu.clear();
    m_pDrop->hide();
    int x = kFirstSlot;
    bool bFull = false;
    for (Entry& e : m_tabs) {
        const int w = TabWidth(e.pButton);
        // Once one tab does not fit, the rest go to the menu too: the shown tabs stay the first ones.
        bFull = bFull || !IsSlotUsable(x, w);
        if (!bFull) {
            e.pButton->move(x, e.pButton->y());
            e.pButton->resize(w, kTabHeight);
            e.pButton->show();
            e.x = x;
            x += w;
            continue;
        }
        e.pButton->hide();
        // Tabs in the menu all keep the x where the row ended, which is also where the drop-down
        // button stands.
        e.x = x;
        if (m_pDrop->isHidden()) {
            m_pDrop->move(x, 1);
            m_pDrop->show();
        }
        m_menu.addAction(MenuAction(e.pButton));
    }
}

void QKVAToolBar::OnBtnEnter()
{
    const int nIndex = IndexOfButton(qobject_cast<PixmapButtonEx*>(sender()));
    if (nIndex >= 0 && m_tabs[nIndex].pClose)
        m_tabs[nIndex].pClose->move(m_tabs[nIndex].pButton->width() - 14, 1);
}

void QKVAToolBar::OnBtnLeave()
{
    const int nIndex = IndexOfButton(qobject_cast<PixmapButtonEx*>(sender()));
    if (nIndex >= 0 && m_tabs[nIndex].pClose)
        m_tabs[nIndex].pClose->move(-13, -13);
}

void QKVAToolBar::OnBtnPressed(QMouseEvent* pEvent)
{
    // Kept in screen coordinates, because the button moves along with the pointer and positions
    // inside it would shift.
    if (pEvent)
        m_nPressX = pEvent->globalPos().x();
    if (auto* pButton = qobject_cast<QWidget*>(sender()))
        pButton->raise();
}

void QKVAToolBar::OnBtnMove(QMouseEvent* pEvent)
{
    auto* pButton = qobject_cast<PixmapButtonEx*>(sender());
    const int nIndex = IndexOfButton(pButton);
    if (nIndex < 0 || !pEvent || IsHomeModule(Module(nIndex)))
        return;
    const int y = pEvent->pos().y();
    // Within the height of the bar the tab changes places; above or below it the tab is torn off
    // and a real drag starts.
    if (y >= 0 && y <= height())
        MoveButtonInBar(nIndex, pEvent->globalPos().x());
    else
        StartButtonDrag(nIndex);
}

// Moves the button by the pointer's way since the last event and swaps it with a neighbour once
// its leading edge is past the neighbour's middle. With a right neighbour at x 200, 100 wide, that
// is when the dragged right edge exceeds 250. Home tabs and tabs in the menu are not swapped.
void QKVAToolBar::MoveButtonInBar(int nIndex, int nGlobalX)
{
    if (nIndex < 0 || nIndex >= m_tabs.size() || IsHomeModule(Module(nIndex)))
        return;
    PixmapButtonEx* pButton = m_tabs[nIndex].pButton;
    pButton->move(pButton->x() + nGlobalX - m_nPressX, pButton->y());
    if (m_nPressX < nGlobalX) {
        if (nIndex + 1 < m_tabs.size() && !m_tabs[nIndex + 1].pButton->isHidden() &&
            m_tabs[nIndex + 1].x + TabWidth(m_tabs[nIndex + 1].pButton) / 2 < pButton->x() + pButton->width())
            SwapEntries(nIndex, nIndex + 1);
    } else if (nIndex > 0 && !IsHomeModule(Module(nIndex - 1)) &&
               pButton->x() < m_tabs[nIndex - 1].x + TabWidth(m_tabs[nIndex - 1].pButton) / 2) {
        SwapEntries(nIndex, nIndex - 1);
    }
    // The next event measures from here; without this the whole distance would be added each time.
    m_nPressX = nGlobalX;
}

// The contents change places while each x stays with its position. With the left place at 100 and
// a tab 120 wide moving into it, the right place becomes 220.
void QKVAToolBar::SwapEntries(int nDragged, int nOther)
{
    Entry& a = m_tabs[nDragged];
    Entry& b = m_tabs[nOther];
    std::swap(a.pButton, b.pButton);
    std::swap(a.pClose, b.pClose);
    std::swap(a.module, b.module);
    // Tabs differ in width: the right one of the two starts where the left one now ends.
    const int nLeft = qMin(nDragged, nOther);
    m_tabs[nLeft + 1].x = m_tabs[nLeft].x + TabWidth(m_tabs[nLeft].pButton);
    // The neighbour slides into the place the dragged tab left.
    PlaceButton(a.pButton, a.x, true);
}

void QKVAToolBar::OnBtnReleased()
{
    const int nIndex = IndexOfButton(qobject_cast<PixmapButtonEx*>(sender()));
    if (nIndex < 0)
        return;
    PixmapButtonEx* pButton = m_tabs[nIndex].pButton;
    // Snaps a button that was dragged, but not far enough for another swap, back to the place its
    // entry has.
    if (pButton->x() != m_tabs[nIndex].x)
        PlaceButton(pButton, m_tabs[nIndex].x, false);
    // A tab is selected on release, not on press, so one torn off by a drag is not made current
    // first.
    if (pButton == m_pCurrent)
        return;
    MakeCurrent(nIndex);
    // A live view brought forward is the one the sharing service shares from.
    if (QKVAClientApp* pApp = QKVAClientApp::Get())
        pApp->SetAlarmSendSource(Module(nIndex));
}

// Takes the tab out of its window, runs the drag, and then finds the tab a home: the bar it was
// dropped on, a new window at the pointer, or its old place. The home tab stays where it is.
void QKVAToolBar::StartButtonDrag(int nIndex)
{
    QContainManager* pContainer = m_pWindow->Container();
    if (!pContainer || nIndex < 0 || nIndex >= m_tabs.size() || IsHomeModule(Module(nIndex)))
        return;
    PixmapButtonEx* pButton = m_tabs[nIndex].pButton;
    QWidget* pModule = m_tabs[nIndex].module.data();
    QSingleMainDlg* pWindow = m_pWindow;
    const int nLeft = pContainer->RemoveTab(pWindow, pButton, pModule, false, true);
    if (nLeft < 0)
        return;
    if (nLeft == 0)
        pWindow->hide();
    // The record lives on this stack frame, so its address must be in the set before exec and out
    // of it before this method returns.
    ButtonDragRecord record;
    record.pModule = pModule;
    record.pButton = pButton;
    LiveRecords().insert(quintptr(&record));
    auto* pDrag = new QDrag(pButton);
    auto* pMime = new QMimeData;
    pMime->setData(kDragFormat, QByteArray::number(qulonglong(quintptr(&record))));
    pDrag->setMimeData(pMime);
    if (pModule)
        pDrag->setPixmap(pModule->grab().scaled(300, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pDrag->setHotSpot(QPoint(0, -5));
    // Blocks until the drag ends. A dropEvent of a bar in this process runs meanwhile and writes
    // its outcome into the record.
    pDrag->exec(Qt::MoveAction);
    pDrag->deleteLater();
    LiveRecords().remove(quintptr(&record));
    // No bar took it, so the tab gets a window of its own where the pointer is.
    if (!record.nDropped) {
        if (QSingleMainDlg* pNew = pContainer->AddModule(pButton, pModule)) {
            record.nPlaced = 0;
            pNew->move(QCursor::pos());
        }
    }
    // Neither a bar nor a new window took the tab: it returns to its old index, and its window,
    // perhaps hidden above, is shown again.
    if (record.nPlaced == 0xFF) {
        pContainer->AddTab(pWindow, pButton, pModule, nIndex);
        pWindow->show();
    } else if (nLeft == 0) {
        emit sgnWantToClose();
    }
}

// Counts the shown tabs whose middle lies left of x. With tabs at 10 and 110, each 100 wide, the
// middles are 60 and 160, so x 100 gives slot 1. In the main window the result of this count is at
// least 1, to stay behind the home tab.
int QKVAToolBar::DropSlotAt(int x) const
{
    int b = 0;
    for (const Entry& e : m_tabs)
        if (!e.pButton->isHidden() && e.x + TabWidth(e.pButton) / 2 < x)
            ++b;
    if (b == 0 && m_bMainWindow)
        b = 1;
    // With no room left at that slot, the one before it is offered.
    if (!IsSlotUsable(SlotX(b)))
        --b;
    return b;
}

void QKVAToolBar::RepaintSlotMarker(int nSlot)
{
    // The same three-pixel strip that paintEvent fills; the two must agree or traces of the marker
    // remain.
    if (nSlot >= 0)
        update(QRect(SlotX(nSlot), 0, 3, height()));
}

void QKVAToolBar::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (!RecordOf(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
}

void QKVAToolBar::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (!RecordOf(pEvent->mimeData())) {
        pEvent->ignore();
        return;
    }
    pEvent->acceptProposedAction();
    const int b = DropSlotAt(pEvent->pos().x());
    // Repaints only when the slot changes: first the old strip, to clear it, then the new one.
    if (b != m_nDropSlot) {
        RepaintSlotMarker(m_nDropSlot);
        RepaintSlotMarker(b);
        m_nDropSlot = b;
    }
}

void QKVAToolBar::dragLeaveEvent(QDragLeaveEvent* pEvent)
{
    QWidget::dragLeaveEvent(pEvent);
    if (m_nDropSlot != -1) {
        RepaintSlotMarker(m_nDropSlot);
        m_nDropSlot = -1;
    }
}

void QKVAToolBar::dropEvent(QDropEvent* pEvent)
{
    // Only a drag of this process names a live record: others are ignored.
    ButtonDragRecord* pRecord = RecordOf(pEvent->mimeData());
    if (!pRecord || !pRecord->pButton) {
        pEvent->ignore();
        return;
    }
    // Set before AddTab is tried: if that fails, StartButtonDrag puts the tab back instead of
    // opening a new window for it.
    pRecord->nDropped = 1;
    // The slot shown by the marker is used, so the tab lands where the user saw it; without a
    // marker it is worked out from the pointer.
    const int nSlot = m_nDropSlot >= 0 ? m_nDropSlot : DropSlotAt(pEvent->pos().x());
    if (m_pWindow->Container() &&
        m_pWindow->Container()->AddTab(m_pWindow, pRecord->pButton, pRecord->pModule, nSlot) == 0)
        pRecord->nPlaced = 0;
    pEvent->acceptProposedAction();
    RepaintSlotMarker(m_nDropSlot);
    m_nDropSlot = -1;
}

void QKVAToolBar::paintEvent(QPaintEvent* pEvent)
{
    QWidget::paintEvent(pEvent);
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A subclass of QWidget has to draw this itself for the style sheet's background and border to
    // appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (m_nDropSlot != -1)
        painter.fillRect(QRect(SlotX(m_nDropSlot), 0, 3, height()), QColor(84, 217, 255));
}

void QKVAToolBar::OnDropMenuClicked()
{
    // Gives null when the menu is dismissed, which ChooseMenuAction accepts.
    QAction* pAction = m_menu.exec(m_pDrop->mapToGlobal(m_pDrop->rect().bottomLeft()));
    ChooseMenuAction(pAction);
}

void QKVAToolBar::ChooseMenuAction(QAction* pAction)
{
    if (!pAction || !m_pWindow->Container())
        return;
    // The stored address is merely compared with the buttons in m_tabs; an action whose tab is
    // gone finds no index and does nothing.
    const int nIndex = IndexOfButton(reinterpret_cast<PixmapButtonEx*>(pAction->data().value<quintptr>()));
    if (nIndex < 0)
        return;
    PixmapButtonEx* pButton = m_tabs[nIndex].pButton;
    QWidget* pModule = m_tabs[nIndex].module.data();
    if (m_pWindow->Container()->RemoveTab(m_pWindow, pButton, pModule, false, false) >= 1 && pModule)
        m_pWindow->Container()->AddTab(m_pWindow, pButton, pModule, 0);
}

void QKVAToolBar::OnBtnMinimize()
{
    m_pWindow->showMinimized();
}

void QKVAToolBar::OnBtnMax()
{
    if (m_pWindow->isMaximized()) {
        m_pWindow->showNormal();
        // The tip names what the next click does, not the present state.
        m_pMax->setToolTip(tr("Max"));
    } else {
        m_pWindow->showMaximized();
        m_pMax->setToolTip(tr("Normal"));
    }
}

void QKVAToolBar::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton)
        return;
    if (m_pWindow->isMaximized())
        m_pWindow->showNormal();
    else
        m_pWindow->showMaximized();
}

// Pressing and moving on the bar's background moves its window.
void QKVAToolBar::mousePressEvent(QMouseEvent* pEvent)
{
    m_bDraggingWindow = pEvent->button() == Qt::LeftButton && !m_pWindow->isMaximized();
    // The pointer's distance from the window's corner, which mouseMoveEvent holds constant:
    // pressed at (500, 300) on a window at (400, 280) it is (100, 20), and a pointer at (520, 310)
    // puts the window at (420, 290).
    m_windowDrag = pEvent->globalPos() - m_pWindow->frameGeometry().topLeft();
}

void QKVAToolBar::mouseMoveEvent(QMouseEvent* pEvent)
{
    // The flag is not cleared on release, so the button state is tested as well.
    if (m_bDraggingWindow && (pEvent->buttons() & Qt::LeftButton))
        m_pWindow->move(pEvent->globalPos() - m_windowDrag);
}

// Sends the current tab of a secondary window to the main window, right behind the home tab. When
// it was the last one, the window is hidden at once and asked to close after the tab has arrived.
void QKVAToolBar::OnBtnBack2Home()
{
    QContainManager* pContainer = m_pWindow->Container();
    QSingleMainDlg* pMain = pContainer ? pContainer->MainWindow() : nullptr;
    const int nIndex = IndexOfButton(m_pCurrent);
    if (nIndex < 0 || !pMain || pMain == m_pWindow)
        return;
    PixmapButtonEx* pButton = m_pCurrent;
    QWidget* pModule = Module(nIndex);
    const int nLeft = pContainer->RemoveTab(m_pWindow, pButton, pModule, false, true);
    if (nLeft < 0)
        return;
    if (nLeft == 0)
        m_pWindow->hide();
    pContainer->AddTab(pMain, pButton, pModule, 1);
    if (nLeft == 0)
        emit sgnWantToClose();
}

void QKVAToolBar::OnExchangeUser()
{
    if (!PageServicesOf(m_pWindow).Confirm(m_pWindow,
                                           tr("Are you sure to exit the system and exchange user?")))
        return;
    if (QKVAClientApp* pApp = QKVAClientApp::Get())
        pApp->RequestExchangeUser(true);
    emit sgnWantToClose();
}

void QKVAToolBar::OnBtnLock()
{
    // Without a log-in no password could open it again; a second press while shown is the lock's.
    if (!m_pClientInit || m_bLockShown)
        return;
    // exec below runs an event loop of its own, so this slot can be entered again while the dialog
    // is up; the flag stops a second dialog.
    m_bLockShown = true;
    emit sgnLockDlg(true);
    {
        // The inner block destroys the dialog before the flag is cleared and sgnLockDlg(false)
        // goes out.
        QUnlockDlg dlg(m_pClientInit, this);
        dlg.exec();
    }
    m_bLockShown = false;
    emit sgnLockDlg(false);
}

void QKVAToolBar::OnBtnShowHelp()
{
    QString strLanguage;
    {
        QIniSettings ini(QAppPaths::SettingsFile());
        strLanguage = ini.ReadString("Language", "type", "1");
    }
    QString strFile;
    // Text that is no number converts to 0 and so opens the Chinese help; numbers other than 0, 1
    // and 2 open nothing.
    switch (strLanguage.toInt()) {
        case 0:
        case 1:
            strFile = "/Help/Language_zh/KVAClient_help.pdf";
            break;
        case 2:
            strFile = "/Help/Language_en/KVAClient_help.pdf";
            break;
        default:
            return;
    }
    // Taken from the working directory, so the result depends on where the process runs.
    const QString strPath = QDir::currentPath() + strFile;
    if (!QFile::exists(strPath)) {
        ShowHelpFailure(tr("The help file %1 is missing.").arg(QDir::toNativeSeparators(strPath)));
        return;
    }
    // The desktop's own opener picks the user's PDF viewer; it fails when there is none.
    auto* pOpener = new QProcess(this);
    const QString strFailure = tr("The help %1 could not be opened: no program for PDF files is installed.")
                                   .arg(QDir::toNativeSeparators(strPath));
    // Two connections are needed: a program that cannot be started sends errorOccurred but not
    // finished, and one that ran reports through finished.
    connect(pOpener, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, pOpener, strFailure](int nCode, QProcess::ExitStatus eStatus) {
                pOpener->deleteLater();
                if (eStatus != QProcess::NormalExit || nCode != 0)
                    ShowHelpFailure(strFailure);
            });
    connect(pOpener, &QProcess::errorOccurred, this,
            [this, pOpener, strFailure](QProcess::ProcessError eError) {
                // Other errors, such as a crash, are also followed by finished, which frees the
                // process and reports; handling them here would show the message twice.
                if (eError != QProcess::FailedToStart)
                    return;
                pOpener->deleteLater();
                ShowHelpFailure(strFailure);
            });
    // The opener's output is discarded and does not mix with the client's own.
    pOpener->setStandardOutputFile(QProcess::nullDevice());
    pOpener->setStandardErrorFile(QProcess::nullDevice());
    pOpener->start(QStringLiteral("xdg-open"), {strPath});
}

// Both the log and the user get the same text. It is passed as an argument to "%s", because a path
// may contain a percent sign.
void QKVAToolBar::ShowHelpFailure(const QString& strText)
{
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "%s", strText.toUtf8().constData());
    PageServicesOf(m_pWindow).Tell(m_pWindow, strText);
}

}  // namespace GXM
