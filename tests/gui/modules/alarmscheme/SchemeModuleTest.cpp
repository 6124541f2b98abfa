// The scheme module without a platform: the platform going away and coming
// back, and a finished wizard whose save cannot be sent.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTableView>

#include <vector>

#include "gui/common/QMessageBoxEx.h"
#include "gui/modules/alarmscheme/CAlarmSchemeBook.h"
#include "gui/modules/alarmscheme/QAlarmSchemeConfigDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeListDlg.h"
#include "gui/modules/alarmscheme/QAlarmSchemeMainDlg.h"

namespace {

using namespace GXM;

class SchemeModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QMessageBoxEx::SetAnswerer([this](QMessageBoxEx& box) {
            m_boxes.push_back(box.m_txtMsg->text());
            return int(QDialog::Accepted);
        });
        m_module.resize(1024, 768);
        m_module.show();
    }
    void TearDown() override { QMessageBoxEx::SetAnswerer(nullptr); }

    QAlarmSchemeMainDlg m_module;
    std::vector<QString> m_boxes;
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
    wizard->m_nCurPage = 1;
    wizard->ShowCurrentPage();
    // No platform: the save goes nowhere, which the operator is told.
    emit wizard->sgnSaveDone();
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(QStringLiteral("Failed save scheme"), m_boxes.back());
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(0, wizard->m_nCurPage);

    // An answer that never comes ends the wait with a message.
    m_boxes.clear();
    list->OnTimer();
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ(QStringLiteral("Too long no saving."), m_boxes[0]);
    EXPECT_EQ(nullptr, list->Book()->CurrentScheme());
}

}  // namespace
