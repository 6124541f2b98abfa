// The bay tree's context menu: which items a node's flags give, which of them
// are disabled, and that a dismissed menu runs nothing.
#include <gtest/gtest.h>

#include <QAction>

#include "gui/modules/anpr/QANPRDevTreeMenu.h"

namespace {

using GXM::QANPRDevTreeMenu;

// Lists the object names in menu order. An action without a name, such as a separator, would add
// an empty string, so comparing with the expected list also shows that the menu holds no stray
// entries.
QStringList Shown(const QANPRDevTreeMenu& menu, bool bEnabledOnly)
{
    QStringList names;
    for (QAction* pAction : menu.actions())
        if (!bEnabledOnly || pAction->isEnabled())
            names << pAction->objectName();
    return names;
}

TEST(AnprTreeMenu, FlagsGiveTheirItemsInOrderAndTheStateDisablesThem)
{
    // Seven flags for the seven names in order; 0x40 is left out because the first case shows it
    // adds no item.
    const int all = 0x1 | 0x80 | 0x100 | 0x400 | 0x800 | 0x1000 | 0x2000;
    struct Case {
        const char* what;
        QANPRDevTreeMenu::ItemSet items;
        QStringList shown;
        QStringList enabled;
    };
    const QStringList order = {"MENU_SHOW_IVSDEV",   "MENU_SHOW_IVSCHNL", "MENU_CLOSE_BAY",
                               "MENU_SHOW_DEV",      "MENU_HIDE_DEV",     "MENU_OPEN_ALL_BAYS",
                               "MENU_CLOSE_ALL_BAYS"};
    const Case cases[] = {
        {"only 0x40 adds nothing", {true, 0x40, true}, {}, {}},
        {"everything on line and shown", {true, all, true}, order, order},
        {"a bay not shown",
         {false, 0x1 | 0x80, true},
         {"MENU_CLOSE_BAY", "MENU_OPEN_ALL_BAYS"},
         {"MENU_OPEN_ALL_BAYS"}},
        {"off line", {true, all, false}, order, {"MENU_CLOSE_BAY", "MENU_SHOW_DEV", "MENU_HIDE_DEV"}},
    };
    QANPRDevTreeMenu menu(nullptr, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each build starts from an empty menu.
        menu.BuildMenu(c.items);
        EXPECT_EQ(c.shown, Shown(menu, false));
        EXPECT_EQ(c.enabled, Shown(menu, true));
        // ExecMenuCommand answers 0 when nothing runs, so an item carrying 0 could not be told
        // from a dismissed menu.
        for (QAction* pAction : menu.actions())
            EXPECT_NE(0, pAction->data().toInt());
    }
    // The menu still holds the off-line case's items, so value(0) below is MENU_SHOW_IVSDEV:
    // disabled, though its data is not 0.
    EXPECT_EQ(0, menu.ExecMenuCommand(nullptr)) << "a dismissed menu";
    EXPECT_EQ(0, menu.ExecMenuCommand(menu.actions().value(0)));
}

}  // namespace
