// The users' tree of the sharing dialogs built from the central server's
// user-organisation document, its online states and the receivers ticked.
#include <gtest/gtest.h>

#include "gui/common/share/QRealMonitorUserNotify.h"
#include "gui/common/share/QUserOrgTree.h"

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

const char kDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><UserOrgTree>"
    "<Organization Name=\"Head office\" Coding=\"001\">"
    "<User loginName=\"admin\" id=\"100\" status=\"1\"/>"
    "<Organization Name=\"North gate\" Coding=\"001001\">"
    "<User loginName=\"operator\" id=\"101\" status=\"0\"/>"
    "<User loginName=\"&lt;b&gt;guard&lt;/b&gt;\" id=\"102\" status=\"1\"/>"
    "</Organization>"
    "<Organization Name=\"South gate\" Coding=\"001002\">"
    "<User loginName=\"night\" id=\"103\" status=\"1\"/>"
    "</Organization>"
    "</Organization>"
    "<Organization Name=\"Ignored\" Coding=\"002\"><User loginName=\"x\" id=\"900\" "
    "status=\"1\"/></Organization>"
    "</UserOrgTree>";

// The tree as indented lines: "  name [user id, on/off, ticked]".
QStringList Lines(const GXM::QUserOrgTree& tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator it(const_cast<GXM::QUserOrgTree*>(&tree)); *it != nullptr; ++it) {
        int nDepth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p != nullptr; p = p->parent())
            ++nDepth;
        QString line = QString(nDepth * 2, ' ') + (*it)->text(0);
        if ((*it)->data(0, GXM::QUserOrgTree::Role_Kind).toInt() == GXM::QUserOrgTree::Node_User) {
            const int nId = (*it)->data(0, GXM::QUserOrgTree::Role_UserId).toInt();
            line += QString(" [%1 %2%3]")
                        .arg(nId)
                        .arg((*it)->flags() & Qt::ItemIsUserCheckable ? "on" : "off")
                        .arg((*it)->checkState(0) == Qt::Checked ? " ticked" : "");
        }
        lines << line;
    }
    return lines;
}

TEST(UserOrgTree, TheDocumentsOrganisationsNestWithTheirUsersAndTheirStates)
{
    GXM::QUserOrgTree tree;
    ASSERT_TRUE(tree.SetUserOrgInfo(kDocument)) << tree.LastError().toStdString();
    EXPECT_EQ(Lines(tree),
              (QStringList{"Head office", "  admin [100 on]", "  North gate", "    operator [101 off]",
                           "    <b>guard</b> [102 on]", "  South gate", "    night [103 on]"}))
        << "the top organisation only, markup in a name kept as text";
    EXPECT_EQ(tree.UserCount(), 4);
    EXPECT_FALSE(tree.UserItem(101)->flags() & Qt::ItemIsUserCheckable) << "an offline user cannot be ticked";
    EXPECT_TRUE(tree.UserItem(102)->flags() & Qt::ItemIsUserCheckable);

    tree.UserItem(102)->setCheckState(0, Qt::Checked);
    tree.UserItem(103)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(tree.CheckedUsers(), (QVector<int>{102, 103}));
    // Login and logout notices; a logout drops the tick, an unknown user changes nothing.
    EXPECT_TRUE(tree.SetUserState(101, 1));
    EXPECT_TRUE(tree.SetUserState(103, 0));
    EXPECT_FALSE(tree.SetUserState(555, 1));
    EXPECT_TRUE(tree.IsOnline(101));
    EXPECT_FALSE(tree.IsOnline(103));
    EXPECT_EQ(tree.CheckedUsers(), (QVector<int>{102}));
    // A login notice unticks too: the operator picks again after it.
    EXPECT_TRUE(tree.SetUserState(102, 1));
    EXPECT_TRUE(tree.CheckedUsers().isEmpty());
    EXPECT_TRUE(tree.IsOnline(102));
    EXPECT_EQ(tree.UserItem(102)->toolTip(0), "<b>guard</b>") << "the name as its tip";
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->toolTip(0), "North gate");
    tree.resize(240, 320);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    tree.grab().save(QString(KVA_ARTEFACT_DIR) + "/share-user-tree.png");
}

TEST(UserOrgTree, ADocumentThatIsNoUserTreeLeavesItEmptyWithTheReason)
{
    struct Case {
        const char* pszWhy;
        const char* pszDocument;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not XML", "users: admin, operator"},
        {"cut short", "<UserOrgTree><Organization Name=\"A\"><User loginName=\"a\" id=\"1\" status=\"1\"/>"},
        {"another root", "<Users><Organization Name=\"A\"/></Users>"},
        {"nothing in it", "<UserOrgTree></UserOrgTree>"},
        {"crossed elements", "<UserOrgTree><Organization Name=\"A\"></UserOrgTree></Organization>"},
    };
    GXM::QUserOrgTree tree;
    for (const Case& c : cases) {
        ASSERT_TRUE(tree.SetUserOrgInfo(kDocument));
        EXPECT_FALSE(tree.SetUserOrgInfo(c.pszDocument)) << c.pszWhy;
        EXPECT_FALSE(tree.LastError().isEmpty()) << c.pszWhy;
        EXPECT_EQ(tree.topLevelItemCount(), 0) << c.pszWhy;
        EXPECT_EQ(tree.UserCount(), 0) << c.pszWhy;
        EXPECT_FALSE(tree.SetUserState(100, 1)) << c.pszWhy << ": no user of the old tree is left";
    }
    // Ids that are no numbers are left out.
    ASSERT_TRUE(
        tree.SetUserOrgInfo("<UserOrgTree><Organization Name=\"A\">"
                            "<User loginName=\"nobody\" id=\"seven\" status=\"1\"/>"
                            "</Organization></UserOrgTree>"));
    EXPECT_EQ(Lines(tree), QStringList{"A"});
}

// A user of two organisations shows under both, each item with its own record; a notice
// reaches both, and ticked twice the user receives the share once. What a user element
// holds shows below it.
TEST(UserOrgTree, AUserOfTwoOrganisationsShowsUnderBoth)
{
    GXM::QUserOrgTree tree;
    ASSERT_TRUE(
        tree.SetUserOrgInfo("<UserOrgTree><Organization Name=\"A\">"
                            "<User loginName=\"first\" id=\"7\" status=\"1\"/>"
                            "<Organization Name=\"B\"><User loginName=\"again\" id=\"7\" status=\"1\">"
                            "<User loginName=\"inner\" id=\"8\" status=\"0\"/></User>"
                            "</Organization></Organization></UserOrgTree>"))
        << tree.LastError().toStdString();
    EXPECT_EQ(Lines(tree),
              (QStringList{"A", "  first [7 on]", "  B", "    again [7 on]", "      inner [8 off]"}));
    EXPECT_EQ(tree.UserCount(), 2);
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
        if ((*it)->data(0, GXM::QUserOrgTree::Role_UserId).toInt() == 7)
            (*it)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(tree.CheckedUsers(), QVector<int>{7});
    EXPECT_TRUE(tree.SetUserState(7, 0));
    EXPECT_EQ(Lines(tree),
              (QStringList{"A", "  first [7 off]", "  B", "    again [7 off]", "      inner [8 off]"}));
    EXPECT_TRUE(tree.CheckedUsers().isEmpty()) << "gone offline, ticked nowhere";
    EXPECT_TRUE(tree.SetUserState(8, 1));
    EXPECT_TRUE(tree.IsOnline(8));
}

// The first element stands for the root, titled only when it is an organisation;
// a nested user tree shows under its element's name, and an element of another
// name shows nothing of what it holds.
TEST(UserOrgTree, TheFirstElementIsTheRootWhateverItIsAndUnknownElementsHideWhatTheyHold)
{
    GXM::QUserOrgTree tree;
    ASSERT_TRUE(
        tree.SetUserOrgInfo("<UserOrgTree><Department Name=\"D\">"
                            "<User loginName=\"a\" id=\"1\" status=\"1\"/>"
                            "<UserOrgTree><User loginName=\"b\" id=\"2\" status=\"1\"/></UserOrgTree>"
                            "<Team><User loginName=\"hidden\" id=\"3\" status=\"1\"/>"
                            "<Organization Name=\"Below\"/></Team>"
                            "<Organization Name=\"O\"><User loginName=\"c\" id=\"4\" status=\"0\"/>"
                            "</Organization></Department>"
                            "<Organization Name=\"Sibling\"/></UserOrgTree>"))
        << tree.LastError().toStdString();
    EXPECT_EQ(Lines(tree),
              (QStringList{"", "  a [1 on]", "  UserOrgTree", "    b [2 on]", "  O", "    c [4 off]"}));
    EXPECT_EQ(tree.UserCount(), 3);
    EXPECT_FALSE(tree.SetUserState(3, 1)) << "a hidden user is not in the tree";
    ASSERT_TRUE(
        tree.SetUserOrgInfo("<UserOrgTree><User loginName=\"a\" id=\"1\" status=\"1\"/></UserOrgTree>"));
    EXPECT_EQ(Lines(tree), QStringList{""}) << "a user as the first element is the untitled root";
}

// Deep organisations and a long name make the tree wider than its 221 pixels: it scrolls
// sideways, and a click on a user leaves the sideways place where the operator had it.
TEST(UserNotifyDialog, AClickedUserKeepsTheTreesSidewaysPlace)
{
    QString strDocument = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><UserOrgTree>";
    for (int i = 0; i < 6; ++i)
        strDocument += QString("<Organization Name=\"Level %1\" Coding=\"%1\">").arg(i);
    strDocument +=
        "<User loginName=\"a-very-long-operator-name-of-the-night-shift\" id=\"7\" status=\"1\"/>"
        "<User loginName=\"b\" id=\"8\" status=\"1\"/>";
    for (int i = 0; i < 6; ++i)
        strDocument += "</Organization>";
    strDocument += "</UserOrgTree>";
    GXM::QRealMonitorUserNotify dialog;
    dialog.SetUserOrgInfo(strDocument);
    dialog.Tree()->expandAll();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QScrollBar* pBar = dialog.Tree()->horizontalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar->maximum() > 40; })) << "the tree scrolls sideways";
    pBar->setValue(pBar->maximum() / 2);
    const int nPlace = pBar->value();
    QTreeWidgetItem* pUser = dialog.Tree()->UserItem(8);
    ASSERT_NE(pUser, nullptr);
    const QRect rect = dialog.Tree()->visualItemRect(pUser);
    QTest::mouseClick(dialog.Tree()->viewport(), Qt::LeftButton, {},
                      QPoint(qMax(2, rect.left() + 2), rect.center().y()));
    // The view's own scroll to the clicked item, which it makes once the double-click time
    // is past, made here at once.
    dialog.Tree()->scrollToItem(pUser);
    EXPECT_EQ(pBar->value(), nPlace);
    // Later scrolls are the operator's.
    pBar->setValue(0);
    EXPECT_EQ(pBar->value(), 0);
    QDir().mkpath(KVA_ARTEFACT_DIR);
    dialog.grab().save(QString(KVA_ARTEFACT_DIR) + "/share-dialog-wide-tree.png");
}

}  // namespace
