/*
 * Slides a small window up from the bottom edge of the work area for each queued text, driven by
 * one timer. AddNotifyText queues a text and starts the timer when nothing is shown; OnTimeout
 * then makes one step a tick: rise, hold, sink, next text. An empty m_strCurrent means idle, and
 * the text on show stays at the head of m_queue until the window has sunk. m_lock guards these
 * two, not the position counters.
 */
#include "gui/common/QNotifyDlg.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace GXM {

QNotifyDlg::QNotifyDlg(QWidget* pParent) : QBmpDialog(pParent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QNotifyDlg"));
    setModal(false);
    resize(339, 171);
    setMouseTracking(true);
    m_pText = new QTextEdit(this);
    m_pText->setObjectName(QStringLiteral("label"));
    m_pText->setGeometry(80, 50, 231, 111);
    m_pText->setContextMenuPolicy(Qt::NoContextMenu);
    m_pText->setAutoFormatting(QTextEdit::AutoNone);
    m_pText->setTextInteractionFlags(Qt::NoTextInteraction);
    m_pText->setAcceptRichText(false);
    m_pText->setReadOnly(true);
    m_pPicture = new QLabel(this);
    m_pPicture->setObjectName(QStringLiteral("m_labelNotifyPic"));
    m_pPicture->setGeometry(10, 40, 67, 57);
    m_pPicture->setFixedSize(67, 57);
    setWindowTitle(QCoreApplication::translate("QNotifyDlg", "QNotifyDlg"));

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QNotifyDlg::OnTimeout);

    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect area = pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Parked just below the work area: the fallback area gives x = 1024 - 339 = 685 and y = 768.
    // The size must be set before this, as width() enters here.
    m_nX = area.x() + area.width() - width();
    m_nBaseLine = area.y() + area.height();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    move(m_nX, m_nBaseLine);
    hide();

    m_nInterval = 20;
    m_pTitle = new QLabel(QCoreApplication::translate("QObject", "Warning information"), this);
    m_pTitle->setObjectName(QStringLiteral("m_labelNotifyTitle"));
    // As wide as the title bar, whatever font the style sheet gives the title.
    m_pTitle->setGeometry(8, 3, width() - 16, 20);
    m_pText->setMouseTracking(true);
    m_pText->setAlignment(Qt::AlignCenter);

    // The window's own sheet replaces the common one when both are there.
    QString strSheet;
    // The second call stands left of the ||, so it runs even when the common sheet was read.
    bool bRead = ReadStyleSheet(QAppPaths::ProgramFile(QStringLiteral("skin/theme/style.qss")), strSheet);
    bRead = ReadStyleSheet(
                QAppPaths::ProgramFile(QStringLiteral("skin/theme/QCommonCtrl/%1.qss").arg(objectName())),
                strSheet) ||
            bRead;
    if (bRead)
        setStyleSheet(strSheet);
}

QNotifyDlg::~QNotifyDlg() = default;

void QNotifyDlg::AddNotifyText(const QString& strText)
{
    wbl::DMutexGuard guard(m_lock);
    // This also drops a repeat of the text on show, which is still in the queue.
    if (m_queue.contains(strText))
        return;
    m_queue.append(strText);
    if (m_strCurrent.isEmpty()) {
        m_strCurrent = strText;
        if (!m_pTimer->isActive()) {
            m_pTimer->start(m_nInterval);
            m_nTimerId = m_pTimer->timerId();
        }
    }
}

int QNotifyDlg::SetInterval(int nMs)
{
    if (nMs == 0)
        return -1;
    // A running timer keeps its period; the new one counts from the next start out of idle.
    m_nInterval = nMs;
    return 0;
}

bool QNotifyDlg::IsTimerRunning() const
{
    return m_pTimer->isActive();
}

QString QNotifyDlg::CurrentText() const
{
    wbl::DMutexGuard guard(m_lock);
    return m_strCurrent;
}

int QNotifyDlg::QueuedCount() const
{
    wbl::DMutexGuard guard(m_lock);
    return m_queue.size();
}

void QNotifyDlg::OnTimeout()
{
    const int H = height();
    if (m_bRising) {
        // At a height of 171 the 35th step from 0 gives 175, cut to 171. The 50 ticks of hold then
        // last about a second at 20 ms.
        m_nRaised += 5;
        if (m_nRaised >= H) {
            m_nRaised = H;
            m_nHold = 50;
            m_bRising = false;
        }
        if (m_bTextPending)
            m_pText->setPlainText(CurrentText());
        move(m_nX, m_nBaseLine - m_nRaised);
        m_bTextPending = false;
        return;
    }
    if (m_nHold > 0) {
        --m_nHold;
        return;
    }
    // The pointer on the window sends it back up and renews the hold; m_bTextPending is false by
    // now, so the text stays.
    if (frameGeometry().contains(QCursor::pos())) {
        m_bRising = true;
        return;
    }
    m_nRaised -= 5;
    move(m_nX, m_nBaseLine - m_nRaised);
    // From 171 the window sinks to 1 and then to -4, and only then is the next text taken.
    if (m_nRaised >= 0)
        return;
    m_bRising = true;
    m_bTextPending = true;
    wbl::DMutexGuard guard(m_lock);
    if (!m_queue.isEmpty())
        m_queue.removeFirst();
    if (!m_queue.isEmpty()) {
        m_strCurrent = m_queue.first();
        return;
    }
    m_strCurrent.clear();
    m_pTimer->stop();
    m_nTimerId = 0;
    hide();
}

}  // namespace GXM
