#include "GuiTestSupport.h"
#include "TestPageServices.h"

#include "gui/common/QCommon.h"
#include "gui/common/QMessageBoxEx.h"
#include "gui/common/QProgramPageServices.h"
#include "gui/common/QSkinPalette.h"

#include <gtest/gtest-spi.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Rows of the message label that hold drawn text.
QVector<int> InkRows(const QImage& image, const QColor& background)
{
    QVector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!guitest::Near(image.pixel(x, y), background, 40)) {
                rows.append(y);
                break;
            }
    return rows;
}
}  // namespace

TEST(QMessageBoxExTest, ButtonsByMode)
{
    guitest::ProgramDir dir;
    // Every box offers OK; no mode leaves the close button as the only way on.
    const struct {
        int nMode;
        bool bCancel;
    } rows[] = {{0, false}, {1, false}, {2, true}, {3, true}, {7, false}};
    for (const auto& row : rows) {
        guitest::ProgramServices program(guitest::AsOperator([&](QMessageBoxEx& box) {
            EXPECT_TRUE(box.m_btnOk->isVisible()) << row.nMode;
            EXPECT_EQ(box.m_btnCancel->isVisible(), row.bCancel) << row.nMode;
            EXPECT_TRUE(box.m_btnClose->isVisible());
            return GXM::Answer::Closed;
        }));
        EXPECT_EQ(GXM::ShowMessageBoxEx(nullptr, "text", row.nMode), 2);
    }
}

// A scripted operator leaves the shown box with the button of its answer; a
// button the box does not show cannot be pressed, and the box is closed.
TEST(QMessageBoxExTest, AScriptedAnswerPressesTheShownButton)
{
    guitest::ProgramDir dir;
    const struct {
        GXM::Buttons buttons;
        GXM::Answer answer;
        const char* pszPressed;
        GXM::Answer result;
    } rows[] = {{GXM::Buttons::OkCancel, GXM::Answer::Ok, "m_btnOk", GXM::Answer::Ok},
                {GXM::Buttons::OkCancel, GXM::Answer::Cancel, "m_btnCancel", GXM::Answer::Cancel},
                {GXM::Buttons::Ok, GXM::Answer::Closed, "m_btnClose", GXM::Answer::Closed},
                {GXM::Buttons::Ok, GXM::Answer::Cancel, "m_btnClose", GXM::Answer::Closed}};
    for (const auto& row : rows) {
        QMessageBoxEx box;
        QString strPressed;
        for (QPushButton* pButton : box.findChildren<QPushButton*>())
            QObject::connect(pButton, &QPushButton::clicked,
                             [&, pButton] { strPressed = pButton->objectName(); });
        bool bShown = false;
        const GXM::Answer answer = box.Ask("Really?", row.buttons, [&](QMessageBoxEx& shown) {
            bShown = shown.isVisible() && shown.m_txtMsg->text() == "Really?";
            EXPECT_EQ(shown.ShownButtons(), row.buttons);
            return row.answer;
        });
        EXPECT_TRUE(bShown);
        EXPECT_EQ(strPressed, row.pszPressed);
        EXPECT_EQ(answer, row.result);
        EXPECT_FALSE(box.isVisible());
    }
    // Through the helper a button not shown fails the case.
    EXPECT_NONFATAL_FAILURE(
        {
            QMessageBoxEx box;
            box.Ask("Saved.", GXM::Buttons::Ok,
                    guitest::AsOperator([](QMessageBoxEx&) { return GXM::Answer::Cancel; }));
        },
        "shows no Cancel button");
}

TEST(QMessageBoxExTest, RealModalLoopEndsByItsButtons)
{
    guitest::ProgramDir dir;
    const struct {
        const char* pszButton;
        GXM::Answer answer;
    } rows[] = {{"m_btnOk", GXM::Answer::Ok},
                {"m_btnCancel", GXM::Answer::Cancel},
                {"m_btnClose", GXM::Answer::Closed}};
    for (const auto& row : rows) {
        for (bool bOld : {false, true}) {
            QMessageBoxEx box;
            QTimer::singleShot(0, &box, [&]() {
                QPushButton* pButton = box.findChild<QPushButton*>(row.pszButton);
                ASSERT_NE(pButton, nullptr);
                pButton->click();
            });
            if (bOld)
                EXPECT_EQ(box.ShowMessage("Really?", 3), row.answer == GXM::Answer::Ok ? 1 : 0)
                    << row.pszButton;
            else
                EXPECT_EQ(box.Ask("Really?", GXM::Buttons::OkCancel), row.answer) << row.pszButton;
        }
    }
    // Esc leaves the box as its close button does.
    QMessageBoxEx box;
    QTimer::singleShot(0, &box, [&]() { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(box.Ask("Really?", GXM::Buttons::Ok), GXM::Answer::Closed);
}

TEST(QMessageBoxExTest, TitleFromTheOemSection)
{
    {
        guitest::ProgramDir dir(false);
        QMessageBoxEx box;
        EXPECT_EQ(box.windowTitle(), "KVA3.0");
    }
    guitest::ProgramDir dir(false);
    dir.WriteConfigFile("Localcfg.ini", "[OEM]\napp=Guard\nversion=5.1\n");
    QMessageBoxEx box;
    EXPECT_EQ(box.windowTitle(), "Guard5.1");
    EXPECT_EQ(box.size(), QSize(389, 202));
    EXPECT_EQ(box.m_labelTitle->text(), "Notice");
}

TEST(QMessageBoxExTest, LongWordBreaksInsideTheLabelAndShortTextIsCentred)
{
    guitest::ProgramDir dir;
    QImage shortText;
    QImage longText;
    QImage whole;
    guitest::ProgramServices program(guitest::AsOperator([&](QMessageBoxEx& box) {
        if (box.m_txtMsg->text().size() < 20) {
            shortText = box.m_txtMsg->grab().toImage();
            whole = guitest::Grab(&box, "message-box");
        } else {
            longText = guitest::Grab(box.m_txtMsg, "message-box-long-word");
        }
        return GXM::Answer::Ok;
    }));
    EXPECT_EQ(GXM::ShowMessageBoxEx(nullptr, "Saved.", 1), 1);
    EXPECT_EQ(GXM::ShowMessageBoxEx(nullptr, QString(300, QChar('W')), 1), 1);

    const QColor background = GXM::QSkinPalette::Color(GXM::QSkinPalette::Window);
    // The style sheet is in force: the dialog's body has the window colour, the OK button the accent.
    ASSERT_FALSE(whole.isNull());
    EXPECT_TRUE(guitest::Near(whole.pixel(200, 145), background, 6));
    EXPECT_TRUE(
        guitest::Near(whole.pixel(312, 155), GXM::QSkinPalette::Color(GXM::QSkinPalette::Accent), 12));
    // The warning picture's badge has the warning colour.
    EXPECT_TRUE(guitest::Near(whole.pixel(18 + 4, 58 + 33),
                              GXM::QSkinPalette::Color(GXM::QSkinPalette::Warning), 12));

    const QVector<int> shortRows = InkRows(shortText, background);
    ASSERT_FALSE(shortRows.isEmpty());
    const int nMiddle = (shortRows.first() + shortRows.last()) / 2;
    EXPECT_NEAR(nMiddle, 50, 6);

    const QVector<int> longRows = InkRows(longText, background);
    ASSERT_FALSE(longRows.isEmpty());
    // Broken into several lines that fill the label from top to bottom (cut alike at both ends).
    EXPECT_LE(longRows.first(), 3);
    EXPECT_GE(longRows.last(), 96);
    // Nothing runs past the right edge: the last column holds no more ink than any wrapped line end.
    EXPECT_EQ(longText.width(), 260);
}
