// The log-in panel's clock and log-in time in the 12- and 24-hour displays.
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <cstdlib>
#include <ctime>

#include "AppTestSupport.h"
#include "gui/app/QHomeLoginInfo.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/QSkinPalette.h"

using namespace GXM;

namespace {

TEST(LoginInfo, TimeFormats)
{
    const struct {
        int nLanguage;
        int nFormat;
        const char* pszLogin;
        const char* pszMonth;  // null: the date line is hidden
        const char* pszClock;
    } cases[] = {
        {1, 24, "^\\d\\d:\\d\\d \\d{4}-\\d\\d-\\d\\d$", nullptr, "^\\d\\d:\\d\\d:\\d\\d$"},
        // Chinese names the half of the day in Chinese.
        {1, 12, "^\\d\\d:\\d\\d (上午|下午)$", "^\\d{4}-\\d\\d-\\d\\d$", "^\\d\\d:\\d\\d (上午|下午)$"},
        {2, 24, "^\\d\\d:\\d\\d$", "^[A-Z][a-z]{2} \\d\\d?, \\d{4}$", "^\\d\\d:\\d\\d:\\d\\d$"},
        {2, 12, "^\\d\\d:\\d\\d (AM|PM)$", "^[A-Z][a-z]{2} \\d\\d?, \\d{4}$", "^\\d\\d:\\d\\d (AM|PM)$"},
        // Any format but 12 is the 24-hour one.
        {1, 0, "^\\d\\d:\\d\\d \\d{4}-\\d\\d-\\d\\d$", nullptr, "^\\d\\d:\\d\\d:\\d\\d$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("language %1, format %2").arg(c.nLanguage).arg(c.nFormat).toStdString());
        apptest::ProgramDir dir;
        {
            QIniSettings ini(dir.ConfigFile("Localcfg.ini"));
            ini.WriteString("Language", "type", QString::number(c.nLanguage));
        }
        QHomeLoginInfo panel;
        panel.SetLoginInfo("admin", "10.0.0.1", QString());
        panel.SetTimeFormat(c.nFormat);
        EXPECT_EQ(c.nFormat == 12 ? 12 : 24, panel.TimeFormat());
        EXPECT_TRUE(QRegularExpression(c.pszLogin).match(panel.LoginTimeText()).hasMatch())
            << panel.LoginTimeText().toStdString();
        EXPECT_TRUE(QRegularExpression(c.pszClock).match(panel.ClockText()).hasMatch())
            << panel.ClockText().toStdString();
        auto* pMonth = panel.findChild<QLabel*>("lbLoginMonth");
        ASSERT_NE(nullptr, pMonth);
        EXPECT_EQ(c.pszMonth == nullptr, pMonth->isHidden());
        if (c.pszMonth) {
            EXPECT_TRUE(QRegularExpression(c.pszMonth).match(pMonth->text()).hasMatch())
                << pMonth->text().toStdString();
        }
        // Rights applied later name the user again without a new log-in time.
        const QString strLogin = panel.LoginTimeText();
        panel.SetLoginInfo("admin", "10.0.0.1", QString());
        EXPECT_EQ("admin", panel.UserText());
        EXPECT_TRUE(QRegularExpression(c.pszLogin).match(strLogin).hasMatch());
    }
}

// Each value has its caption before it; a name longer than its label is cut, and the tool tip
// holds all of it.
// In a zone where daylight saving is in force (here all year), the log-in time leaves the hour
// out, as the program's other times do, unless the settings keep daylight saving; the clock
// shows the wall time either way.
TEST(LoginInfo, TheLoginTimeLeavesTheDaylightSavingHourOut)
{
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "EST5EDT,0/0,J365/25");
    tzset();
    for (bool bKeepDst : {false, true}) {
        SCOPED_TRACE(bKeepDst ? "daylight saving kept" : "daylight saving left out");
        apptest::ProgramDir dir;
        {
            QIniSettings ini(dir.ConfigFile("Localcfg.ini"));
            ini.WriteString("Language", "type", "1");
            ini.WriteBool("DST", "enable", bKeepDst);
        }
        ReloadDstSwitch();
        const QDateTime before = QDateTime::currentDateTime();
        QHomeLoginInfo panel;
        panel.SetLoginInfo("admin", "10.0.0.1", QString());
        panel.SetTimeFormat(24);
        const QDateTime after = QDateTime::currentDateTime();
        const int nShift = bKeepDst ? 0 : -3600;
        QStringList expected;
        for (const QDateTime& at : {before, after})
            expected << at.addSecs(nShift).toString("hh:mm yyyy-MM-dd");
        EXPECT_TRUE(expected.contains(panel.LoginTimeText()))
            << panel.LoginTimeText().toStdString() << " is none of " << expected.join(", ").toStdString();
    }
    if (oldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    tzset();
    ReloadDstSwitch();
}

TEST(LoginInfo, CaptionsAndALongUserName)
{
    apptest::ProgramDir dir;
    QHomeLoginInfo panel;
    panel.resize(208, 160);
    panel.show();
    const struct {
        const char* pszName;
        const char* pszText;
    } captions[] = {{"label", "User Name:"}, {"label_2", "Server IP:"}, {"label_3", "Login Time:"}};
    for (const auto& c : captions) {
        auto* pLabel = panel.findChild<QLabel*>(c.pszName);
        ASSERT_NE(nullptr, pLabel) << c.pszName;
        EXPECT_EQ(c.pszText, pLabel->text());
        EXPECT_TRUE(pLabel->alignment() & Qt::AlignRight);
        EXPECT_GE(pLabel->width(), 67);
        EXPECT_TRUE(pLabel->isVisible());
    }
    EXPECT_EQ("ChanUser", panel.findChild<QPushButton*>("btnChangeUser")->text());
    EXPECT_EQ("ModifPas", panel.findChild<QPushButton*>("btnModifyPassw")->text());
    const QString strLong = QString("operator-of-the-night-shift-").repeated(4);
    panel.SetLoginInfo(strLong, "10.0.0.1", QString());
    auto* pUser = panel.findChild<QLabel*>("lbUserName");
    EXPECT_NE(strLong, pUser->text());
    EXPECT_TRUE(pUser->text().contains("...")) << pUser->text().toStdString();
    EXPECT_LE(pUser->fontMetrics().horizontalAdvance(pUser->text()), pUser->width());
    EXPECT_EQ(strLong, pUser->toolTip());
    panel.SetLoginInfo("admin", "10.0.0.1", QString());
    EXPECT_EQ("admin", pUser->text());
    EXPECT_EQ("admin", pUser->toolTip());
}

// The two buttons' pictures follow the mouse: entering shows the hover picture, a press and a
// move with the left button held the pressed one, a move without it the hover one, a release
// and leaving the normal one.
TEST(LoginInfo, TheButtonPicturesFollowTheMouse)
{
    apptest::ProgramDir dir;
    QHomeLoginInfo panel;
    panel.show();
    const QSize size(20, 20);
    const struct {
        const char* pszButton;
        const char* pszIcon;
    } buttons[] = {{"btnChangeUser", ":/shell/icons/exchange-user.svg"},
                   {"btnModifyPassw", ":/shell/icons/change-password.svg"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.pszButton);
        auto* pButton = panel.findChild<QPushButton*>(b.pszButton);
        ASSERT_NE(nullptr, pButton);
        const auto picture = [&](QSkinPalette::Tint tint) {
            return QSkinPalette::TintedSvg(b.pszIcon, size, QSkinPalette::TintColor(tint)).toImage();
        };
        const auto shown = [&] { return pButton->icon().pixmap(size).toImage(); };
        const QPoint at(2, 2);
        struct Step {
            QEvent::Type type;
            Qt::MouseButtons held;
            QSkinPalette::Tint tint;
        };
        const Step steps[] = {
            {QEvent::Enter, Qt::NoButton, QSkinPalette::TintHover},
            {QEvent::MouseButtonPress, Qt::LeftButton, QSkinPalette::TintActive},
            {QEvent::MouseMove, Qt::NoButton, QSkinPalette::TintHover},
            {QEvent::MouseMove, Qt::LeftButton, QSkinPalette::TintActive},
            {QEvent::MouseButtonRelease, Qt::NoButton, QSkinPalette::TintNormal},
            {QEvent::Enter, Qt::NoButton, QSkinPalette::TintHover},
            {QEvent::Leave, Qt::NoButton, QSkinPalette::TintNormal},
        };
        for (const Step& step : steps) {
            if (step.type == QEvent::Enter || step.type == QEvent::Leave) {
                QEvent event(step.type);
                QCoreApplication::sendEvent(pButton, &event);
            } else {
                QMouseEvent event(step.type, at, pButton->mapToGlobal(at),
                                  step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, step.held,
                                  Qt::NoModifier);
                QCoreApplication::sendEvent(pButton, &event);
            }
            EXPECT_EQ(picture(step.tint), shown())
                << "event " << int(step.type) << ", held " << int(step.held);
        }
    }
}

// The server button opens the platform's web address, or without one the server's own over http;
// anything else than an http(s) address with a host opens nothing.
TEST(LoginInfo, TheServerLinkFallsBackToTheServersAddress)
{
    apptest::ProgramDir dir;
    QHomeLoginInfo panel;
    const struct {
        const char* pszServer;
        const char* pszWebUrl;
        const char* pszLink;
    } cases[] = {
        {"10.0.0.1", "", "http://10.0.0.1"},
        {"10.0.0.1", "https://portal.example/web", "https://portal.example/web"},
        {"10.0.0.1", "file:///etc/passwd", ""},
        {"", "", ""},
        {"a b", "", ""},
    };
    for (const auto& c : cases) {
        panel.SetLoginInfo("admin", c.pszServer, c.pszWebUrl);
        EXPECT_EQ(QString(c.pszLink), panel.ServerLink().toString()) << c.pszServer << " " << c.pszWebUrl;
    }
}

}  // namespace
