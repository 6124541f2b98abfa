// The two plan pages' forms: the rows they share carry each page's own names,
// and the name field comes first in the focus order.
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "gui/common/QCommonCtrl/QZRLineEdit.h"
#include "gui/modules/tvwall/QTVPlanPages.h"

namespace {

struct FormCase {
    const char* pszPage;
    const char* pszTop;
    const char* pszNameBox;
    const char* pszNameEdit;
};

void ExpectSharedRows(QWidget& page, const GXM::QZRLineEdit* pEdit, const FormCase& c)
{
    SCOPED_TRACE(c.pszPage);
    auto* pTop = page.findChild<QWidget*>(c.pszTop, Qt::FindDirectChildrenOnly);
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(pTop->minimumHeight(), 45);
    EXPECT_EQ(pTop->maximumHeight(), 45);
    auto* pBox = pTop->findChild<QWidget*>(c.pszNameBox, Qt::FindDirectChildrenOnly);
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->maximumWidth(), 200);
    EXPECT_EQ(pEdit->objectName(), c.pszNameEdit);
    EXPECT_EQ(pEdit->parentWidget(), pBox);
    auto* pLabel = pBox->findChild<QLabel*>("label_2");
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ(pLabel->text(), "plan name");
    auto* pIcon = pBox->findChild<QLabel*>("labIcon");
    ASSERT_NE(pIcon, nullptr);
    EXPECT_EQ(pIcon->size(), QSize(24, 24));
    auto* pMiddle = page.findChild<QWidget*>("wgtContainer", Qt::FindDirectChildrenOnly);
    ASSERT_NE(pMiddle, nullptr);
    // Top row over the middle row over the bottom row.
    page.show();
    EXPECT_LT(pTop->geometry().bottom(), pMiddle->geometry().top());
    EXPECT_GT(pMiddle->height(), page.height() / 2);
    // The name field is the page's first stop for the keyboard.
    QWidget* pFirst = page.nextInFocusChain();
    while (pFirst != &page && !(pFirst->focusPolicy() & Qt::TabFocus))
        pFirst = pFirst->nextInFocusChain();
    EXPECT_EQ(pFirst, pEdit);
}

TEST(TVPlanPages, BothPagesShareTheirNameRowAndMiddleRowUnderTheirOwnNames)
{
    {
        GXM::QTVPlanRelativeTimeDlg page;
        ExpectSharedRows(page, page.NameEdit(), {"relative", "widget_2", "widget_3", "editTaskName"});
    }
    {
        GXM::QTVPlanFixedTimeDlg page;
        ExpectSharedRows(page, page.NameEdit(), {"fixed", "widget_3", "widget_4", "editPlanName"});
    }
}

}  // namespace
