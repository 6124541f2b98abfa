/*
 * Runs the log-in panel of the home page. A one-second timer refreshes the clock and date, while
 * SetLoginInfo fills in the user, server and log-in time. The language setting is read once in the
 * constructor and, with the 12 or 24-hour format, decides how every time and date is written.
 * Clicks leave as signals, open the password dialog or open the server's web page, and an event
 * filter recolours the icons of the two action buttons.
 */
#include "gui/app/QHomeLoginInfo.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "gui/app/QInputNewPasswdDlg.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

namespace {
const int kIconSize = 20;
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A 12-hour clock names the half of the day in the operator's language.
QString TwelveHourText(const QTime& time, int nLanguage)
{
    // With AP in the pattern, hh counts to twelve: 15:05 is shown as 03:05 and 00:05 as 12:05,
    // with the half of the day after it.
    return nLanguage == 2 ? time.toString("hh:mm AP")
                          : QLocale(QLocale::Chinese, QLocale::China).toString(time, "hh:mm AP");
}

// Language 2 gets month name, day and year with the day unpadded; other languages get digits. The
// date must be valid, because QDate reports month 0 for an invalid one and the table starts with
// month 1 at index 0.
QString DateText(const QDate& date, int nLanguage)
{
    if (nLanguage == 2)
        return QString("%1 %2, %3")
            .arg(QLatin1String(kMonths[date.month() - 1]))
            .arg(date.day())
            .arg(date.year());
    return date.toString("yyyy-MM-dd");
}

// Plain text format keeps a user name or other outside text that contains markup from being
// rendered as rich text.
QLabel* PlainLabel(const char* pszName, QWidget* pParent)
{
    auto* pLabel = new QLabel(pParent);
    pLabel->setObjectName(pszName);
    pLabel->setTextFormat(Qt::PlainText);
    return pLabel;
}
}  // namespace

QHomeLoginInfo::QHomeLoginInfo(QWidget* pParent) : QDialog(pParent, Qt::FramelessWindowHint)
{
    // A child panel of the home page, not a window of its own.
    setWindowFlags(Qt::Widget | Qt::FramelessWindowHint);
    setObjectName("QHomeLoginInfo");
    setAttribute(Qt::WA_StyledBackground, true);
    QIniSettings ini(QAppPaths::SettingsFile());
    m_nLanguage = ini.ReadString("Language", "type", "1").toInt();
    auto* pGrid = new QGridLayout(this);
    pGrid->setContentsMargins(10, 6, 10, 6);
    m_pTime = PlainLabel("HomeLoginTime", this);
    m_pDate = PlainLabel("HomeLoginDate", this);
    m_pUserName = PlainLabel("lbUserName", this);
    m_pServerIP = new QPushButton(this);
    m_pServerIP->setObjectName("btnServerIP");
    m_pServerIP->setCursor(Qt::PointingHandCursor);
    m_pServerIP->setFlat(true);
    m_pLoginDt = PlainLabel("lbLoginDt", this);
    m_pLoginMonth = PlainLabel("lbLoginMonth", this);
    m_pChangeUser = new QPushButton(tr("ChanUser"), this);
    m_pChangeUser->setObjectName("btnChangeUser");
    m_pModifyPassw = new QPushButton(tr("ModifPas"), this);
    m_pModifyPassw->setObjectName("btnModifyPassw");
    // What each value is, right-aligned before it.
    auto caption = [this](const char* pszName, const QString& strText) {
        QLabel* pLabel = PlainLabel(pszName, this);
        pLabel->setText(strText);
        pLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pLabel->setMinimumWidth(67);
        return pLabel;
    };
    pGrid->addWidget(m_pTime, 0, 0, 1, 2);
    pGrid->addWidget(m_pDate, 0, 2);
    pGrid->addWidget(caption("label", tr("User Name:")), 1, 0);
    pGrid->addWidget(m_pUserName, 1, 1, 1, 2);
    pGrid->addWidget(caption("label_2", tr("Server IP:")), 2, 0);
    pGrid->addWidget(m_pServerIP, 2, 1, 1, 2);
    pGrid->addWidget(caption("label_3", tr("Login Time:")), 3, 0);
    pGrid->addWidget(m_pLoginDt, 3, 1);
    pGrid->addWidget(m_pLoginMonth, 3, 2);
    pGrid->addWidget(m_pChangeUser, 4, 0, 1, 2);
    pGrid->addWidget(m_pModifyPassw, 4, 2);
    for (QPushButton* pButton : {m_pChangeUser, m_pModifyPassw}) {
        pButton->setIconSize(QSize(kIconSize, kIconSize));
        ShowIcon(pButton, QSkinPalette::TintNormal);
        // Moves without a button reach the filter too: they bring the hover picture back.
        pButton->setMouseTracking(true);
        pButton->installEventFilter(this);
    }
    // One signal is connected straight to another: the panel does nothing about changing the user
    // and leaves that to whoever listens.
    connect(m_pChangeUser, &QPushButton::clicked, this, &QHomeLoginInfo::sgnWant2ExchangeUser);
    connect(m_pModifyPassw, &QPushButton::clicked, this, &QHomeLoginInfo::OnBtnModifyPasswClicked);
    connect(m_pServerIP, &QPushButton::clicked, this, &QHomeLoginInfo::OnBtnServerIPClicked);
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QHomeLoginInfo::OnTimerOut);
    m_pTimer->start(1000);
    // Called once by hand, or the clock and date would stay blank until the first tick a second
    // later.
    OnTimerOut();
}

void QHomeLoginInfo::SetLoginInfo(const QString& strUser, const QString& strServer, const QString& strWebUrl)
{
    // A long name is cut to the label; the whole of it is in the tool tip.
    QString strShown;
    // The cut is measured at the label's present width, so it is the width at the time of this
    // call that counts.
    ElideText(m_pUserName->fontMetrics(), m_pUserName->width(), strUser, strShown);
    m_pUserName->setText(strShown);
    m_pUserName->setToolTip(strUser);
    m_pServerIP->setText(strServer);
    m_strWebUrl = strWebUrl;
    ShowLoginTime();
}

void QHomeLoginInfo::ShowLoginTime()
{
    // Taken once: rights applied later set the user and server again, not the time.
    if (!m_loginTime.isValid())
        // Through the seconds, which is where the type takes the daylight-saving hour out.
        m_loginTime = QNoDstDateTime::fromTime_t(uint32_t(QDateTime::currentSecsSinceEpoch()));
    // Language 2 and the 12-hour format use both labels, one for the time and one for the date.
    // The remaining case writes both into m_pLoginDt and hides the other label.
    const bool b12 = m_nTimeFormat == 12;
    const QTime time = m_loginTime.time();
    if (m_nLanguage == 2) {
        m_pLoginDt->setText(b12 ? TwelveHourText(time, 2) : time.toString("hh:mm"));
        m_pLoginMonth->setText(DateText(m_loginTime.date(), 2));
        // show() is needed because an earlier pass in the 24-hour format may have hidden this
        // label.
        m_pLoginMonth->show();
    } else if (b12) {
        m_pLoginDt->setText(TwelveHourText(time, m_nLanguage));
        m_pLoginMonth->setText(m_loginTime.date().toString("yyyy-MM-dd"));
        m_pLoginMonth->show();
    } else {
        m_pLoginDt->setText(m_loginTime.toString("hh:mm yyyy-MM-dd"));
        m_pLoginMonth->hide();
    }
}

void QHomeLoginInfo::SetTimeFormat(int nFormat)
{
    // Values other than 12 fall back to 24, so the rest of the class has two formats to tell
    // apart.
    m_nTimeFormat = nFormat == 12 ? 12 : 24;
    // Before the first SetLoginInfo there is no log-in time. Calling ShowLoginTime then would take
    // the present moment and keep it as the time of log-in.
    if (m_loginTime.isValid())
        ShowLoginTime();
    OnTimerOut();
}

QString QHomeLoginInfo::LoginTimeText() const
{
    return m_pLoginDt->text();
}

QString QHomeLoginInfo::ClockText() const
{
    return m_pTime->text();
}

// Returns the name as displayed, so a long one comes back cut; the full name is in the label's
// tool tip.
QString QHomeLoginInfo::UserText() const
{
    return m_pUserName->text();
}

QString QHomeLoginInfo::ServerText() const
{
    return m_pServerIP->text();
}

void QHomeLoginInfo::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        // QWidget's handler ignores the key, which lets it travel on to the parent. QDialog's
        // would treat it as a cancel and use it up here.
        QWidget::keyPressEvent(pEvent);
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void QHomeLoginInfo::OnTimerOut()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The 24-hour clock shows seconds, the 12-hour one does not. SetTimeFormat also calls this, so
    // a new format appears without waiting for the tick.
    m_pTime->setText(m_nTimeFormat == 12 ? TwelveHourText(now.time(), m_nLanguage)
                                         : now.time().toString("hh:mm:ss"));
    const QString strDate = DateText(now.date(), m_nLanguage);
    // The tick comes every second but the date changes once a day, so the label is left alone
    // while its text is the same.
    if (m_pDate->text() != strDate)
        m_pDate->setText(strDate);
}

void QHomeLoginInfo::OnBtnModifyPasswClicked()
{
    // The pointer stays null until SetClientInit is called, and the button does nothing until
    // then.
    if (!m_pClientInit)
        return;
    QInputNewPasswdDlg dlg(m_pClientInit, this);
    // exec() blocks in its own event loop until the dialog closes. The signal goes out on
    // acceptance only, so a cancelled dialog tells listeners nothing.
    if (dlg.exec() == QDialog::Accepted)
        emit sgnExchangePwdFinish();
}

void QHomeLoginInfo::ShowIcon(QPushButton* pButton, QSkinPalette::Tint tint)
{
    // Any button other than m_pChangeUser gets the password picture, so callers must pass one of
    // the two action buttons.
    const QString strPath = pButton == m_pChangeUser ? QStringLiteral(":/shell/icons/exchange-user.svg")
                                                     : QStringLiteral(":/shell/icons/change-password.svg");
    pButton->setIcon(
        QIcon(QSkinPalette::TintedSvg(strPath, QSize(kIconSize, kIconSize), QSkinPalette::TintColor(tint))));
}

bool QHomeLoginInfo::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    auto* pButton = qobject_cast<QPushButton*>(pWatched);
    if (pButton && (pButton == m_pChangeUser || pButton == m_pModifyPassw)) {
        switch (pEvent->type()) {
            case QEvent::Enter:
                ShowIcon(pButton, QSkinPalette::TintHover);
                break;
            case QEvent::MouseButtonRelease:
                ShowIcon(pButton, QSkinPalette::TintNormal);
                break;
            case QEvent::MouseMove:
                // A move with the left button held keeps the pressed colour; without this test,
                // dragging within the button would fall back to the hover colour.
                ShowIcon(pButton, (static_cast<QMouseEvent*>(pEvent)->buttons() & Qt::LeftButton)
                                      ? QSkinPalette::TintActive
                                      : QSkinPalette::TintHover);
                break;
            case QEvent::MouseButtonPress:
                ShowIcon(pButton, QSkinPalette::TintActive);
                break;
            case QEvent::Leave:
                ShowIcon(pButton, QSkinPalette::TintNormal);
                break;
            default:
                break;
        }
    }
    // The filter only watches. Passing the event to the base class lets it go on to the button,
    // which still needs the press and release to produce a click.
    return QDialog::eventFilter(pWatched, pEvent);
}

QUrl QHomeLoginInfo::ServerLink() const
{
    const QString strServer = m_pServerIP->text().trimmed();
    const QUrl url(m_strWebUrl.isEmpty() ? QStringLiteral("http://%1").arg(strServer) : m_strWebUrl);
    // Only an http(s) address with a host goes to the browser.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return QUrl();
    return url;
}

void QHomeLoginInfo::OnBtnServerIPClicked()
{
    const QUrl url = ServerLink();
    // ServerLink returns an empty QUrl for whatever it rejects, and an empty QUrl is not valid, so
    // such a click opens nothing.
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

}  // namespace GXM
