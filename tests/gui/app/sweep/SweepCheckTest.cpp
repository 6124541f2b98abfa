// The sweep's own measures on small forms: what it must name, and what it must let pass.
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

#include "../AppTestSupport.h"
#include "SweepCheck.h"

namespace {

QString Findings(const sweep::SweepCheck& check)
{
    return check.Failures().join("\n");
}

class SweepCheckCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_form.setObjectName("form");
        m_form.setStyleSheet(
            "QWidget#form { background-color: #1e1f22; } QLabel, QPushButton { color: #e6e6e6; }"
            "QPushButton { background-color: #2b2d31; border: 1px solid #3a3d42; padding: 2px "
            "10px; }");
        m_form.resize(400, 120);
    }
    void Sweep()
    {
        m_form.show();
        ASSERT_TRUE(apptest::WaitFor([this] { return m_form.isVisible(); }));
        QCoreApplication::processEvents();
        m_check.SetPlace("form");
        m_check.Walk(&m_form);
    }

    QWidget m_form;
    sweep::SweepCheck m_check;
};

TEST_F(SweepCheckCase, AButtonNarrowedByHandIsNamedWithItsTextAndTheMissingPixels)
{
    auto* pWide = new QPushButton(QStringLiteral("Cancel"), &m_form);
    pWide->setObjectName("wide");
    pWide->setGeometry(10, 10, 120, 28);
    auto* pNarrow = new QPushButton(QStringLiteral("Cancel"), &m_form);
    pNarrow->setObjectName("narrow");
    pNarrow->setGeometry(150, 10, 40, 28);
    Sweep();
    const QString strFound = Findings(m_check);
    EXPECT_TRUE(strFound.contains(QRegularExpression("QPushButton#narrow: \"Cancel\" is cut: .*px missing")))
        << strFound.toStdString();
    EXPECT_FALSE(strFound.contains("#wide")) << strFound.toStdString();
    EXPECT_TRUE(m_check.Texts().contains("Cancel"));
}

TEST_F(SweepCheckCase, ASignClippedToThePaddingOfItsButtonIsCut)
{
    // Padded 10 px either side, a 21 px button has no room left for its "+".
    auto* pSign = new QPushButton(QStringLiteral("+"), &m_form);
    pSign->setObjectName("add");
    pSign->setGeometry(10, 10, 21, 23);
    auto* pBare = new QPushButton(QStringLiteral("+"), &m_form);
    pBare->setObjectName("bare");
    pBare->setStyleSheet("QPushButton { padding: 0; }");
    pBare->setGeometry(50, 10, 21, 23);
    Sweep();
    const QString strFound = Findings(m_check);
    EXPECT_TRUE(strFound.contains("QPushButton#add: \"+\" is cut")) << strFound.toStdString();
    EXPECT_FALSE(strFound.contains("#bare")) << strFound.toStdString();
}

TEST_F(SweepCheckCase, TextTooCloseToItsBackgroundAndALightPanelAreUnreadable)
{
    auto* pFaint = new QLabel(QStringLiteral("Alarm type"), &m_form);
    pFaint->setObjectName("faint");
    pFaint->setStyleSheet("QLabel { color: #34373c; }");
    pFaint->setGeometry(10, 10, 150, 20);
    auto* pPanel = new QFrame(&m_form);
    pPanel->setObjectName("panel");
    pPanel->setStyleSheet("QFrame#panel { background-color: #d0d0d0; }");
    pPanel->setAttribute(Qt::WA_StyledBackground);
    pPanel->setGeometry(200, 10, 150, 80);
    auto* pRead = new QLabel(QStringLiteral("Stay Time (s)"), &m_form);
    pRead->setObjectName("read");
    pRead->setGeometry(10, 60, 150, 20);
    Sweep();
    const QString strFound = Findings(m_check);
    EXPECT_TRUE(strFound.contains("QLabel#faint: \"Alarm type\" cannot be read")) << strFound.toStdString();
    EXPECT_TRUE(strFound.contains("QFrame#panel: a light panel")) << strFound.toStdString();
    EXPECT_FALSE(strFound.contains("#read")) << strFound.toStdString();
}

TEST_F(SweepCheckCase, ALabelCoveredByACheckBoxOrPastItsParentsEdgeIsNamed)
{
    auto* pStay = new QLabel(QStringLiteral("Stay Time (s)"), &m_form);
    pStay->setObjectName("stay");
    pStay->setGeometry(10, 10, 150, 20);
    auto* pBox = new QFrame(&m_form);
    pBox->setObjectName("box");
    pBox->setAutoFillBackground(true);
    pBox->setGeometry(40, 10, 30, 20);
    auto* pEdge = new QLabel(QStringLiteral("North Gate Bay"), &m_form);
    pEdge->setObjectName("edge");
    pEdge->setGeometry(360, 60, 150, 20);
    Sweep();
    const QString strFound = Findings(m_check);
    EXPECT_TRUE(strFound.contains("QLabel#stay: \"Stay Time (s)\" is covered by QFrame#box"))
        << strFound.toStdString();
    EXPECT_TRUE(strFound.contains("QLabel#edge: \"North Gate Bay\" runs past the edge of its parent"))
        << strFound.toStdString();
}

TEST_F(SweepCheckCase, ATabSqueezedByItsPageIsCutAtTheBottom)
{
    auto* pWhole = new QTabBar(&m_form);
    pWhole->setObjectName("whole");
    pWhole->addTab(QString::fromUtf8("客流统计"));
    pWhole->setGeometry(10, 10, 200, 30);
    auto* pSqueezed = new QTabBar(&m_form);
    pSqueezed->setObjectName("squeezed");
    pSqueezed->addTab(QString::fromUtf8("客流统计"));
    pSqueezed->setGeometry(10, 60, 200, 7);
    Sweep();
    const QString strFound = Findings(m_check);
    EXPECT_TRUE(
        strFound.contains(QString::fromUtf8("QTabBar#squeezed tab 0: \"客流统计\" is cut at the bottom")))
        << strFound.toStdString();
    EXPECT_FALSE(strFound.contains("#whole")) << strFound.toStdString();
}

}  // namespace

TEST_F(SweepCheckCase, AToolTipThatIsANameFromTheCodeOrUntranslatedIsNamed)
{
    struct Tip {
        const char* pszName;
        QString strTip;
        bool bChinese;
        bool bNamed;
        // What the button itself shows.
        QString strShown = QStringLiteral("OK");
    };
    const std::vector<Tip> tips = {
        {"code", QStringLiteral("Back2home"), false, true},
        {"key", QStringLiteral("BTN_TOOLBAR_LOCK"), false, true},
        {"camel", QStringLiteral("CharacterFont"), false, true},
        {"english", QStringLiteral("Back to the main window"), false, false},
        {"source", QStringLiteral("Back to the main window"), true, true},
        {"word", QStringLiteral("Close"), true, true},
        {"chinese", QStringLiteral("返回主窗口"), true, false},
        {"file", QStringLiteral("rec00.zav"), true, false},
        {"address", QStringLiteral("127.0.0.1"), true, false},
        {"code", QStringLiteral("PTZ"), true, false},
        // A tip repeating the value the widget shows (a user name) is that value, whole or cut.
        {"value", QStringLiteral("admin"), true, false, QStringLiteral("admin")},
        {"cut", QStringLiteral("administrator"), true, false, QStringLiteral("admin...")},
        {"other", QStringLiteral("admin"), true, true, QStringLiteral("root")},
    };
    for (const Tip& tip : tips) {
        SCOPED_TRACE(tip.pszName);
        sweep::SweepCheck check;
        check.ExpectChinese(tip.bChinese);
        QWidget form;
        auto* pButton = new QPushButton(tip.strShown, &form);
        pButton->setObjectName(tip.pszName);
        pButton->setToolTip(tip.strTip);
        pButton->setGeometry(10, 10, 80, 28);
        form.resize(100, 50);
        form.show();
        ASSERT_TRUE(apptest::WaitFor([&] { return form.isVisible(); }));
        check.SetPlace("form");
        check.Walk(&form);
        const QString strFound = Findings(check);
        EXPECT_EQ(tip.bNamed, strFound.contains(QString("#%1 tool tip: \"%2\"").arg(tip.pszName, tip.strTip)))
            << strFound.toStdString();
        EXPECT_TRUE(check.Tips().contains(tip.strTip));
    }
}
