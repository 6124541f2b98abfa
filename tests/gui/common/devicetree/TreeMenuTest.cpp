// The right-click menus of the device trees and the action that runs them:
// the menu per tree and node kind, the alarm outputs of a device read through
// the device information of an organisation served by the simulator, and the
// entries turned into operations and signals by id.
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

#include "../GuiTestSupport.h"
#include "SimLoginTest.h"
#include "gui/common/devicetree/QDevTreeMenu.h"
#include "gui/common/devicetree/QDevTreeRClickAction.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/devicetree/TreeItem.h"

using namespace GXM;
using namespace GXM::DeviceTree;

namespace devicetree_test {

namespace {

// The visible entries, "|" for a separator, "*" checked, "-" disabled, a submenu in brackets.
QString Describe(const QMenu* pMenu)
{
    // Suffixes are added in a fixed order: "*", then "-", then the submenu, which is described by
    // the same function. A disabled entry with a submenu of two therefore reads "Exchange
    // Stream-[Main Stream, Assist Stream]".
    QStringList parts;
    for (const QAction* pAction : pMenu->actions()) {
        // This test comes before the separator test, so a hidden separator leaves no "|" in the
        // text. A test that cares about hidden separators has to count the actions themselves.
        if (!pAction->isVisible())
            continue;
        if (pAction->isSeparator()) {
            parts << QStringLiteral("|");
            continue;
        }
        QString strPart = pAction->text();
        if (pAction->isChecked())
            strPart += QLatin1Char('*');
        if (!pAction->isEnabled())
            strPart += QLatin1Char('-');
        if (pAction->menu() != nullptr)
            strPart += QStringLiteral("[") + Describe(pAction->menu()) + QStringLiteral("]");
        parts << strPart;
    }
    return parts.join(QStringLiteral(", "));
}

// Searches depth first and returns null when nothing matches. Neither visibility nor the enabled
// state is looked at, so a test can also pick an entry the user could not click.
QAction* FindEntry(const QMenu* pMenu, int nId, int nNth = 0)
{
    for (QAction* pAction : pMenu->actions()) {
        // The decrement runs only after the id has matched. With nNth 1 the first match compares 1
        // with 0 and is passed over, leaving 0, and the next match is returned.
        if (QDevTreeMenu::EntryId(pAction) == nId && nNth-- == 0)
            return pAction;
        if (pAction->menu() != nullptr)
            if (QAction* pFound = FindEntry(pAction->menu(), nId, nNth))
                return pFound;
    }
    return nullptr;
}

// Stands in for the organisation, favourites and history windows alike. Each command is written to
// m_calls as a short text, so one list comparison checks the calls, their arguments and their
// order, and also that nothing else was called.
class FakeWnd : public IDevTreeActionWnd {
public:
    QDeviceTreeCtrl* GetTreeCtrl() const override { return m_pCtrl; }
    // A bool is printed as 1 or 0, so switching the addresses on is recorded as "ip 1".
    void SetShowIp(bool b) override { m_calls << QStringLiteral("ip %1").arg(b); }
    void SetSortOrder(int n) override { m_calls << QStringLiteral("sort %1").arg(n); }
    void RefreshTree(bool b) override { m_calls << QStringLiteral("refresh %1").arg(b); }
    void AddToFavourite(const TreeItemType& type, const QString& strName, const std::string& strId,
                        int nStatus) override
    {
        // The fields are whether the type is exactly a directory, the name, the id and the status.
        // A new folder named "New Directory" with id "0" and status 0 gives "add 1 New Directory 0
        // 0". Name and id go into one arg call, so a "%3" inside the name is not replaced by the
        // id.
        m_calls << QStringLiteral("add %1 %2 %3 %4")
                       .arg(type == TREE_TYPE_DIRECTORY)
                       .arg(strName, QString::fromStdString(strId))
                       .arg(nStatus);
    }
    void DeleteCurrentItem() override { m_calls << QStringLiteral("delete"); }
    void EditItem(TreeItem* pItem) override
    {
        // Reads the id through the pointer, so the item must still exist when the action makes
        // this call.
        m_calls << QStringLiteral("edit ") + QString::fromStdString(pItem->GetId());
    }
    void AddItemsToFavourite(const QList<std::string>& ids) override
    {
        // Only the number of ids is kept, which is enough to tell an empty selection from one
        // channel.
        m_calls << QStringLiteral("dialog %1").arg(ids.size());
    }
    void FavouriteFile(int nEntry) override { m_calls << QStringLiteral("file %1").arg(nEntry); }
    // The action compares a click's source widget with this one to find the window it belongs to.
    // It stays null unless a test sets it.
    const QWidget* GetWnd() const override { return m_pWidget; }

    QDeviceTreeCtrl* m_pCtrl = nullptr;
    const QWidget* m_pWidget = nullptr;
    QStringList m_calls;
};

// The two grid states that decide which streams can be chosen. Both start false, which leaves all
// three streams enabled for an online channel.
class FakeGrid : public IDevTreeGridState {
public:
    bool IsStreamLocked() const override { return m_bLocked; }
    bool IsMainStreamOnly() const override { return m_bMainOnly; }
    bool m_bLocked = false;
    bool m_bMainOnly = false;
};

// Picks an entry by id in place of the user; -1 dismisses the menu.
class PickingAction : public QDevTreeRClickAction {
public:
    using QDevTreeRClickAction::QDevTreeRClickAction;
    int m_nPick = -1;
    // Which match to take when several entries carry the same id; 0 is the first.
    int m_nNth = 0;
    // Tells a click that never got as far as a menu from one whose menu was dismissed, since
    // neither leaves any other trace.
    int m_nRuns = 0;
    // Runs when the menu is filled but nothing is picked yet, to imitate changes that happen while
    // the user is still looking at it, such as the clicked item being freed.
    std::function<void()> m_whileOpen;

protected:
    // Replaces the step that waits for the user. A null result counts as a dismissed menu, and the
    // same null comes back when the menu built for this click does not hold the wanted id.
    QAction* RunMenu() override
    {
        ++m_nRuns;
        if (m_whileOpen)
            m_whileOpen();
        return m_nPick < 0 ? nullptr : FindEntry(GetMenu(), m_nPick, m_nNth);
    }
};

// A control with no worker: only the display state the menus read.
class TreeMenuFixture : public ::testing::Test {
protected:
    // The history window gets no control, and the action gets no grid. Channel and device menus
    // are not shown without a grid, so a test that needs them must call SetRealMonitorWnd first.
    void SetUp() override
    {
        m_org.m_pCtrl = &m_ctrl;
        m_fav.m_pCtrl = &m_favCtrl;
        m_action.SetActionContext(&m_org, &m_fav, &m_his);
    }
    // Makes an item that belongs to the given control but is not inserted in its tree. The fixture
    // owns it, so the returned pointer is valid until m_items is cleared or the test ends. The
    // serial number follows from the id: "dev-7" gets "SN-dev-7".
    TreeItem* Item(QDeviceTreeCtrl& ctrl, const TreeItemType& type, const std::string& strId, int nStatus)
    {
        auto* pItem = new TreeItem(&ctrl, nullptr);
        m_items.emplace_back(pItem);
        pItem->SetType(type);
        pItem->SetId(strId);
        pItem->SetStatus(nStatus);
        pItem->SetSn("SN-" + strId);
        return pItem;
    }

    QDeviceTreeCtrl m_ctrl;
    QDeviceTreeCtrl m_favCtrl;
    FakeWnd m_org, m_fav, m_his;
    FakeGrid m_grid;
    // Declared after the windows and the grid it is given pointers to, so it is destroyed before
    // them.
    PickingAction m_action;
    // Must stay the last member. Members are destroyed in reverse order, so the items go first,
    // while the controls they were built with still exist.
    std::vector<std::unique_ptr<TreeItem>> m_items;
};

}  // namespace

TEST_F(TreeMenuFixture, AWindowsRightClickReachesTheActionStraight)
{
    QDeviceTreeWndOrg wnd;
    QDeviceTreeWndOrg stranger;
    // Only this window is tied to the action's context. The stranger is connected to the same slot
    // but is not known to the action.
    m_org.m_pWidget = &wnd;
    // The casts give the list one element type and reach the signal in the common base. QOverload
    // is needed because the slot has a second overload, used by the other tests, that takes one of
    // the action's windows instead of a widget.
    for (QDeviceTreeWnd* pWnd : {static_cast<QDeviceTreeWnd*>(&wnd), static_cast<QDeviceTreeWnd*>(&stranger)})
        QObject::connect(pWnd, &QDeviceTreeWnd::sgnItemRClicked, &m_action,
                         QOverload<TreeItem*, QWidget*>::of(&GXM::QDevTreeRClickAction::OnDevTreeItemRc));
    m_action.m_nPick = MenuId::kShowIp;
    // The item is of the same kind as in the click that works below, so the sending window alone
    // makes the difference.
    stranger.OnItemRClicked(Item(m_ctrl, TREE_TYPE_ROOT, "r", 0));
    EXPECT_EQ(0, m_action.m_nRuns) << "a window the page did not give the action";
    wnd.OnItemRClicked(Item(m_ctrl, TREE_TYPE_ROOT, "r", 0));
    EXPECT_EQ(1, m_action.m_nRuns);
    // Show Ip is off in a fresh control, so picking it asks for on.
    EXPECT_EQ((QStringList{"ip 1"}), m_org.m_calls);
}

TEST_F(TreeMenuFixture, TheAddEntryHandsTheFavouritesWindowTheChosenChannels)
{
    // Without a grid a channel click shows no menu, and there would be no entry to pick.
    m_action.SetRealMonitorWnd(&m_grid);
    TreeItem* pChannel = Item(m_ctrl, TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO, "ch-5", 1);
    // The null in the selection must be skipped: two list elements reach the favourites window as
    // one id.
    m_action.SetSelectedItems(QList<TreeItem*>{pChannel, nullptr});
    m_action.m_nPick = MenuId::kAddFavourite;
    m_action.OnDevTreeItemRc(pChannel, &m_org);
    EXPECT_EQ((QStringList{"dialog 1"}), m_fav.m_calls);
    // With nothing selected the dialog is still asked for, with zero ids. The clicked channel is
    // not put in place of the selection.
    m_action.SetSelectedItems(QList<TreeItem*>());
    m_action.OnDevTreeItemRc(pChannel, &m_org);
    EXPECT_EQ((QStringList{"dialog 1", "dialog 0"}), m_fav.m_calls);
}

TEST_F(TreeMenuFixture, MenuPerTreeAndNodeKind)
{
    // One row per click: the window, the item, the grid and display settings, then the expected
    // text. A null menu means BuildMenu returns false, while "" means it returns true with no
    // visible entry, so the two must not be swapped.
    struct Case {
        const char* name;
        FakeWnd* wnd;
        TreeItemType type;
        int status;
        bool grid, locked, mainOnly, displayMenu;
        const char* menu;  // null: no menu shown
    };
    const TreeItemType video = TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO;
    // The rows also fix precedence. An item that is both root and department gets the display
    // menu, while a plain department gets none. A locked grid disables the whole stream submenu,
    // whereas main stream only disables just the second and third entries inside it.
    const Case cases[] = {
        {"org root", &m_org, TREE_TYPE_ROOT | TREE_TYPE_DEPARTMENT, 0, false, false, false, true,
         "Show Title*, Show Ip, |, Sort Up, Sort Down, Sort Default*, Hide Device"},
        {"org root, display menu off", &m_org, TREE_TYPE_ROOT, 0, true, false, false, false, nullptr},
        {"org department", &m_org, TREE_TYPE_DEPARTMENT, 0, true, false, false, true, nullptr},
        {"org offline channel", &m_org, video, 0, true, false, false, true,
         "Exchange Stream-[Main Stream, Assist Stream, Third Stream], Add to Favourite"},
        {"org online channel, main only", &m_org, video, 1, true, false, true, true,
         "Exchange Stream[Main Stream, Assist Stream-, Third Stream-], Add to Favourite"},
        {"org online channel, locked", &m_org, video, 1, true, true, false, true,
         "Exchange Stream-[Main Stream, Assist Stream, Third Stream], Add to Favourite"},
        {"org channel, no grid", &m_org, video, 1, false, false, false, true, nullptr},
        {"org offline device", &m_org, TREE_TYPE_DEVICE, 0, true, false, false, true, ""},
        {"org online device, no encoder unit", &m_org, TREE_TYPE_DEVICE, 2, true, false, false, true,
         "Multi video preview-"},
        {"org device, no grid", &m_org, TREE_TYPE_DEVICE, 2, false, false, false, true, nullptr},
        {"org other kind", &m_org, TREE_TYPE_FAVOURITE, 0, true, false, false, true, ""},
        {"org empty kind", &m_org, TreeItemType(), 0, true, false, false, true, nullptr},
        {"fav root", &m_fav, TREE_TYPE_FAVOURITE, 0, false, false, false, true, "New"},
        {"fav folder", &m_fav, TREE_TYPE_DIRECTORY, 0, false, false, false, true, "New, Delete, |, Rename"},
        {"fav channel", &m_fav, video, 1, true, false, false, true,
         "Exchange Stream[Main Stream, Assist Stream, Third Stream]"},
        {"fav channel, no grid", &m_fav, video, 1, false, false, false, true, nullptr},
        {"fav device", &m_fav, TREE_TYPE_DEVICE, 1, true, false, false, true, ""},
        {"history channel", &m_his, video, 1, true, false, false, true,
         "Exchange Stream[Main Stream, Assist Stream, Third Stream], Add to Favourite"},
        {"history channel, no grid", &m_his, video, 1, false, false, false, true, nullptr},
        {"history root", &m_his, TREE_TYPE_ROOT, 0, true, false, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new action for each row, because the grid is only ever set here and a row without one
        // would otherwise inherit it from the row before. The fake grid itself is shared, so both
        // its flags are written every time.
        PickingAction action;
        action.SetActionContext(&m_org, &m_fav, &m_his);
        m_grid.m_bLocked = c.locked;
        m_grid.m_bMainOnly = c.mainOnly;
        if (c.grid)
            action.SetRealMonitorWnd(&m_grid);
        action.SetShowDisplayMenu(c.displayMenu);
        // Leftovers of an earlier click must never show.
        action.GetMenu()->CreateLockRecMenu();
        // The item has to come from the control of the window that was clicked, hence the
        // favourites control for favourites rows.
        const bool bShown =
            action.BuildMenu(Item(c.wnd == &m_fav ? m_favCtrl : m_ctrl, c.type, "x", c.status), c.wnd);
        EXPECT_EQ(c.menu != nullptr, bShown);
        // When no menu is to be shown its content does not matter and is not compared.
        if (c.menu != nullptr) {
            EXPECT_EQ(QString::fromUtf8(c.menu), Describe(action.GetMenu()));
        }
    }
}

TEST_F(TreeMenuFixture, DisplayMenuFollowsTheTreeState)
{
    struct Case {
        int showIp, sort;
        bool devices;
        const char* menu;
    };
    // Sort 0 checks the default, 1 down and 2 up; an unknown value such as 7 falls back to the
    // default. Without devices in the tree the title and address entries go, together with their
    // separator, and Hide Device turns into Show Device.
    const Case cases[] = {
        {0, 0, true, "Show Title*, Show Ip, |, Sort Up, Sort Down, Sort Default*, Hide Device"},
        {1, 1, true, "Show Title, Show Ip*, |, Sort Up, Sort Down*, Sort Default, Hide Device"},
        {0, 2, false, "Sort Up*, Sort Down, Sort Default, Show Device"},
        {0, 7, false, "Sort Up, Sort Down, Sort Default*, Show Device"},
    };
    // One menu serves all rows, so each filling must also replace the entries of the one before.
    QDevTreeMenu menu;
    for (const Case& c : cases) {
        menu.CreateDisplayMenu(c.showIp, c.sort, false, c.devices);
        EXPECT_EQ(QString::fromUtf8(c.menu), Describe(&menu));
        int nSeparators = 0;
        // Counts separators among all actions, hidden ones included, which Describe would leave
        // out. Each true adds 1.
        for (const QAction* pAction : menu.actions())
            nSeparators += pAction->isSeparator();
        EXPECT_EQ(c.devices ? 1 : 0, nSeparators);
    }
    // Suppressed: the last filling stays.
    menu.CreateDisplayMenu(1, 1, true, true);
    // The suppressed call would have given "Show Ip*" and "Sort Down*". Instead the text of the
    // last row is still there, so the menu was not even cleared.
    EXPECT_EQ(QString::fromUtf8(cases[3].menu), Describe(&menu));
    menu.CreateLockRecMenu();
    // The raw number of actions is checked, so an old entry that was merely hidden would fail
    // here.
    ASSERT_EQ(1, menu.actions().size());
    EXPECT_EQ(QStringLiteral("LockRec_Force"), menu.actions()[0]->objectName());
    // Submenus of an earlier filling go with it.
    menu.CreateStreamMenu(true, false, false);
    menu.CreateDirMenu(true, false, true);
    // No event loop runs between the fillings, so a submenu only marked for later deletion would
    // still be found as a child.
    EXPECT_TRUE(menu.findChildren<QMenu*>().isEmpty());
}

TEST_F(TreeMenuFixture, EntriesRunByIdAndTheClickedItemLookedUpAgain)
{
    m_action.SetRealMonitorWnd(&m_grid);
    // The spies are connected before the first click, so their counts cover the whole test.
    QSignalSpy assist(&m_action, &QDevTreeRClickAction::sgnExchangAssistStream);
    QSignalSpy zero(&m_action, &QDevTreeRClickAction::sgnDeviceZeroEncode);
    QSignalSpy more(&m_action, &QDevTreeRClickAction::sgnAlarmLinkActionMore);

    TreeItem* pDev = Item(m_ctrl, TREE_TYPE_DEVICE, "dev-1", 1);
    m_action.OnDevTreeItemRc(pDev, &m_org);
    // No entry was picked here, as m_nPick is still -1. The device is remembered by the click
    // itself, not by a command.
    EXPECT_EQ(QStringLiteral("SN-dev-1"), m_action.GetDevSn());
    // A channel click keeps the device of the earlier click.
    m_action.m_nPick = MenuId::kAssistStream;
    m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO, "ch-1", 1), &m_org);
    ASSERT_EQ(1, assist.size());
    EXPECT_EQ(QStringLiteral("ch-1"), assist[0][0].toString());
    EXPECT_EQ(QStringLiteral("dev-1"), m_action.GetDevId());

    // Dismissing emits nothing.
    m_action.m_nPick = -1;
    m_action.OnDevTreeItemRc(pDev, &m_org);
    EXPECT_EQ(0, zero.size());

    // Display entries reach the organisation window.
    m_action.m_nPick = MenuId::kShowIp;
    m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_ROOT, "r", 0), &m_org);
    m_action.m_nPick = MenuId::kSortUp;
    m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_ROOT, "r", 0), &m_org);
    m_action.m_nPick = MenuId::kHideDevice;
    m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_ROOT, "r", 0), &m_org);
    // The numbers match the display menu: Sort Up is 2, and hiding the devices is a refresh with
    // false. The list is checked after all three picks, so the order counts too.
    EXPECT_EQ((QStringList{"ip 1", "sort 2", "refresh 0"}), m_org.m_calls);

    // Favourites entries, and rename of an item gone while the menu was open.
    m_action.m_nPick = MenuId::kNewDir;
    m_action.OnDevTreeItemRc(Item(m_favCtrl, TREE_TYPE_FAVOURITE, "fav", 0), &m_fav);
    m_action.m_nPick = MenuId::kRename;
    m_action.OnDevTreeItemRc(Item(m_favCtrl, TREE_TYPE_DIRECTORY, "dir-9", 0), &m_fav);
    // Frees every item made so far, not just the clicked one, so pDev must not be used after this
    // click.
    m_action.m_whileOpen = [this] { m_items.clear(); };
    m_action.OnDevTreeItemRc(Item(m_favCtrl, TREE_TYPE_DIRECTORY, "dir-9", 0), &m_fav);
    // Left in place, the hook would free the items of any later click as well.
    m_action.m_whileOpen = nullptr;
    // The complete list is compared, so neither rename may reach EditItem, not even the one whose
    // item still exists.
    EXPECT_EQ((QStringList{"add 1 New Directory 0 0"}), m_fav.m_calls);

    // Dispatch without a menu run: an unknown id and one with its window missing.
    PickingAction bare;
    QSignalSpy bareZero(&bare, &QDevTreeRClickAction::sgnDeviceZeroEncode);
    // A null item ends the click before any menu is run.
    bare.OnDevTreeItemRc(nullptr, &m_org);
    EXPECT_EQ(0, bare.m_nRuns);
    // An action outside any menu is enough, because Dispatch goes by the id kept in its data.
    QAction stray(nullptr);
    stray.setData(99);
    bare.Dispatch(&stray);
    stray.setData(MenuId::kShowIp);
    bare.Dispatch(&stray);
    stray.setData(MenuId::kZeroEncode);
    bare.Dispatch(&stray);
    // The zero encode entry needs no window, so its signal comes through even here. The one signal
    // also shows that the two dispatches before it emitted nothing of this kind.
    EXPECT_EQ(1, bareZero.size());
    EXPECT_EQ(0, more.size());
}

// A page that handles the information and maintenance signals: its entries
// follow the builders' own, and each reaches its signal with the clicked ids.
TEST_F(TreeMenuFixture, PageCommandsFollowTheTreeEntries)
{
    const TreeItemType video = TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO;
    // The full text for an online device once the page commands are on: the entry of the plain
    // device menu, then the added groups, each after a separator.
    const QString kDevice = QStringLiteral(
        "Multi video preview-, |, Device Info, Device Status, |, Reboot Device, Start Manual Recording, "
        "Stop Manual Recording, Device Recovery, Stop Recovery, Alarm Reset");
    struct Case {
        const char* name;
        FakeWnd* wnd;
        TreeItemType type;
        int status;
        bool commands, tool;
        QString menu;
    };
    // The last rows show what the commands depend on. An offline device gets none even when
    // switched on with the tool present, and the tool alone adds nothing while the commands are
    // switched off.
    const Case cases[] = {
        {"org channel", &m_org, video, 1, true, false,
         "Exchange Stream[Main Stream, Assist Stream, Third Stream], Add to Favourite, |, Channel Info"},
        {"fav channel", &m_fav, video, 1, true, false,
         "Exchange Stream[Main Stream, Assist Stream, Third Stream], |, Channel Info"},
        {"history channel", &m_his, video, 0, true, false,
         "Exchange Stream-[Main Stream, Assist Stream, Third Stream], Add to Favourite, |, Channel Info"},
        {"online device", &m_org, TREE_TYPE_DEVICE, 2, true, false, kDevice},
        {"online device, tool there", &m_org, TREE_TYPE_DEVICE, 2, true, true,
         kDevice + ", Device Configuration"},
        {"offline device", &m_org, TREE_TYPE_DEVICE, 0, true, true, ""},
        {"switched off", &m_org, TREE_TYPE_DEVICE, 2, false, true, "Multi video preview-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PickingAction action;
        action.SetActionContext(&m_org, &m_fav, &m_his);
        action.SetRealMonitorWnd(&m_grid);
        action.SetDeviceCommands(c.commands);
        const bool bTool = c.tool;
        action.SetConfigToolCheck([bTool] { return bTool; });
        // The offline device passes this too: its menu is empty, but BuildMenu still reports it as
        // shown.
        ASSERT_TRUE(
            action.BuildMenu(Item(c.wnd == &m_fav ? m_favCtrl : m_ctrl, c.type, "x", c.status), c.wnd));
        EXPECT_EQ(c.menu, Describe(action.GetMenu()));
    }

    m_action.SetRealMonitorWnd(&m_grid);
    m_action.SetDeviceCommands(true);
    m_action.SetConfigToolCheck([] { return true; });
    // Signals are named by text so that those with one and with two arguments fit in one table.
    // The names are checked only at run time: a misspelt one leaves its spy without a connection,
    // and the count below stays 0.
    const struct {
        int nId;
        const char* pszSignal;
    } entries[] = {
        {MenuId::kDeviceInfo, SIGNAL(sgnDeviceInfoQuery(QString, QString))},
        {MenuId::kDeviceStatus, SIGNAL(sgnDeviceStatusQuery(QString, QString))},
        {MenuId::kReboot, SIGNAL(sgnDeviceReboot(QString, QString))},
        {MenuId::kStartRecording, SIGNAL(sgnOpenManualKinescope(QString, QString))},
        {MenuId::kStopRecording, SIGNAL(sgnCloseManualKinescope(QString, QString))},
        {MenuId::kRecovery, SIGNAL(sgnOpenDeviceContral(QString, QString))},
        {MenuId::kStopRecovery, SIGNAL(sgnCloseDeviceContral(QString, QString))},
        {MenuId::kAlarmReset, SIGNAL(sgnDeviceAlarmReset(QString, QString))},
        {MenuId::kConfigTool, SIGNAL(sgnShowSysConfig(QString))},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.pszSignal);
        QSignalSpy spy(&m_action, entry.pszSignal);
        m_action.m_nPick = entry.nId;
        // Status 1 is used here and 2 in the table above; both count as online, or the entries
        // would be missing from this menu.
        m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_DEVICE, "dev-7", 1), &m_org);
        // Has to stop the test on failure, since the next lines read the first emission.
        ASSERT_EQ(1, spy.size());
        EXPECT_EQ(QStringLiteral("dev-7"), spy[0][0].toString());
        // The configuration tool's signal carries the id alone, so there is no second argument to
        // compare.
        if (spy[0].size() > 1) {
            EXPECT_EQ(QStringLiteral("SN-dev-7"), spy[0][1].toString())
                << "the device's serial number goes along";
        }
    }
    // The favourites root with the file entries: each reaches the favourites window.
    PickingAction files;
    files.SetActionContext(&m_org, &m_fav, &m_his);
    files.SetFavouriteFiles(true);
    ASSERT_TRUE(files.BuildMenu(Item(m_favCtrl, TREE_TYPE_FAVOURITE, "fav", 0), &m_fav));
    EXPECT_EQ(QStringLiteral("New, |, Export, Import, Export to Excel"), Describe(files.GetMenu()));
    for (int nId : {MenuId::kExport, MenuId::kImport, MenuId::kExportExcel}) {
        files.m_nPick = nId;
        files.OnDevTreeItemRc(Item(m_favCtrl, TREE_TYPE_FAVOURITE, "fav", 0), &m_fav);
    }
    // Export, Import and Export to Excel arrive as 10, 11 and 12, in the order of the loop.
    EXPECT_EQ((QStringList{"file 10", "file 11", "file 12"}), m_fav.m_calls);

    QSignalSpy info(&m_action, &QDevTreeRClickAction::sgnShowChnlInfo);
    m_action.m_nPick = MenuId::kChannelInfo;
    // The click comes from the history window, which has no tree control in this fixture; the
    // channel id is taken from the clicked item.
    m_action.OnDevTreeItemRc(Item(m_ctrl, TREE_TYPE_CHANNEL | TREE_TYPE_VIDEO, "ch-7", 1), &m_his);
    ASSERT_EQ(1, info.size());
    EXPECT_EQ(QStringLiteral("ch-7"), info[0][0].toString());
}

TEST(TreeLockMenu, ForceUnlockOnlyForItsEntry)
{
    // value(0) gives null for an empty menu instead of failing, which then counts as a dismissal.
    struct Picking : QTreeWndRClickAction {
        bool m_bPick = false;
        QAction* RunMenu() override { return m_bPick ? GetMenu()->actions().value(0) : nullptr; }
    } action;
    QSignalSpy unlock(&action, &QTreeWndRClickAction::sgnForceUnlockRec);
    action.OnLockTreeWndRC();
    EXPECT_EQ(0, unlock.size());
    action.m_bPick = true;
    action.OnLockTreeWndRC();
    // The spy has seen both clicks, so a count of one means the dismissed menu emitted nothing.
    EXPECT_EQ(1, unlock.size());
    EXPECT_EQ(QStringLiteral("Force Unlock"), Describe(action.GetMenu()));
}

}  // namespace devicetree_test

namespace devicetree_test {

TEST(TreeMenuTexts, ShownInChinese)
{
    QTranslator chinese;
    // Without the translation file the comparisons below would only show untranslated text, so the
    // test stops here.
    ASSERT_TRUE(chinese.load(QString(KVA_TRANSLATIONS_DIR) + QStringLiteral("/guicommon_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    QDevTreeMenu menu;
    menu.CreateDisplayMenu(0, 0, false, false);
    // The texts are copied while the translator is installed, and it is removed before the
    // comparisons so that other tests see the untranslated texts again.
    const QString strDisplay = Describe(&menu);
    menu.CreateLockRecMenu();
    const QString strLock = Describe(&menu);
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_EQ(QStringLiteral("升序, 降序, 默认排序*, 显示设备"), strDisplay);
    EXPECT_EQ(QStringLiteral("强制解锁"), strLock);
}

}  // namespace devicetree_test
