// The scheme module without a platform: the platform going away and coming
// back, and a finished wizard whose save cannot be sent.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <vector>

#include "gui/common/IPageServices.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"
#include "gui/support/TestPageServices.h"

namespace {

using namespace GXM;

// Every test starts with a module of its own, wired to test services, and with QuestionLog's
// record of the message boxes, which Boxes() reads and ClearBoxes() empties.
class SchemeModuleTest : public ::testing::Test, protected guitest::QuestionLog {
protected:
    void SetUp() override
    {
        AttachPageServices(&m_module, m_services);
        m_module.resize(1024, 768);
        // isVisible() is true for a child only while its ancestors are shown, so the list and
        // wizard checks need the module on screen.
        m_module.show();
    }
    QAlarmSchemeMainDlg m_module;
};

TEST_F(SchemeModuleTest, OfflineClosesTheWizardAndDisablesTheListUntilBack)
{
    QAlarmSchemeListDlg* list = m_module.List();
    QAlarmSchemeConfigDlg* wizard = m_module.Wizard();
    EXPECT_EQ(0, m_module.Enable()) << "enable without a disable does nothing";
    EXPECT_FALSE(m_module.IsDisabled());
    QTest::mouseClick(list->Button("m_btnAdd"), Qt::LeftButton);
    ASSERT_TRUE(wizard->isVisible());
    ASSERT_NE(nullptr, list->Book()->CurrentScheme());

    // Disabled twice on purpose: repeats must not stack, as the single Enable() below has to bring
    // everything back.
    m_module.Disable();
    m_module.Disable();
    EXPECT_TRUE(m_module.IsDisabled());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->Table()->isEnabled());
    EXPECT_FALSE(list->Button("m_btnAdd")->isEnabled());
    EXPECT_FALSE(wizard->NextButton()->isEnabled());
    EXPECT_EQ(nullptr, list->Book()->CurrentScheme()) << "the scheme being edited is dropped";

    m_module.Enable();
    EXPECT_FALSE(m_module.IsDisabled());
    EXPECT_TRUE(list->Table()->isEnabled());
    EXPECT_TRUE(list->Button("m_btnAdd")->isEnabled());
    EXPECT_TRUE(wizard->NextButton()->isEnabled());
}

TEST_F(SchemeModuleTest, AFinishedSchemeThatCannotBeSentIsSaidAndTheListComesBack)
{
    QAlarmSchemeListDlg* list = m_module.List();
    QAlarmSchemeConfigDlg* wizard = m_module.Wizard();
    QTest::mouseClick(list->Button("m_btnAdd"), Qt::LeftButton);
    // The wizard is moved off page 0 by hand, so that the page check after the save proves a reset
    // and not just the starting value.
    wizard->m_nCurPage = 1;
    wizard->ShowCurrentPage();
    // No platform: the save goes nowhere, which the operator is told.
    emit wizard->sgnSaveDone();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(QStringLiteral("Failed save scheme"), Boxes().back());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(0, wizard->m_nCurPage);

    // An answer that never comes ends the wait with a message.
    ClearBoxes();
    // The timer slot is called directly instead of waiting for its interval. The failed send has
    // not ended the wait, so this one call still gives its message and drops the edited scheme.
    list->OnTimer();
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(QStringLiteral("Too long no saving."), Boxes()[0]);
    EXPECT_EQ(nullptr, list->Book()->CurrentScheme());
}

}  // namespace
