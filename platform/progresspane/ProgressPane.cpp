/*
 * Shows one frameless window with two lines of text and a busy bar while the caller works.
 * InitProgress builds it hidden, StartWork fills the first line and shows it centred, SetText
 * changes the second line, and UnInitProgress deletes it. The calls share the window through a
 * QPointer, which turns null when the window is destroyed, and texts are painted at once.
 */
#include "progresspane/ProgressPane.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

namespace progresspane {

namespace {
QPointer<QWidget>& Pane()
{
    static QPointer<QWidget> s_pane;
    return s_pane;
}

QString Text(const char* pszText)
{
    return QString::fromUtf8(pszText ? pszText : "");
}

QLabel* Label(const char* pszName)
{
    // Null before InitProgress and after UnInitProgress, so StartWork and SetText do nothing then.
    return Pane() ? Pane()->findChild<QLabel*>(QLatin1String(pszName)) : nullptr;
}

// The caller blocks the event loop: paint now, not when it comes back.
void PaintNow()
{
    if (Pane() && Pane()->isVisible())
        Pane()->repaint();
}
}  // namespace

bool InitProgress()
{
    // Widgets need a QApplication; with none, or with only a core or GUI application, no window is
    // made.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (Pane())
        return true;
    auto* pPane = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    pPane->setObjectName(QStringLiteral("ProgressPane"));
    pPane->setAttribute(Qt::WA_StyledBackground, true);
    pPane->setAttribute(Qt::WA_DeleteOnClose, false);
    auto* pLayout = new QVBoxLayout(pPane);
    pLayout->setContentsMargins(20, 16, 20, 16);
    pLayout->setSpacing(8);
    for (const char* pszName : {"ProgressPaneWork", "ProgressPaneText"}) {
        auto* pLabel = new QLabel(pPane);
        pLabel->setObjectName(QLatin1String(pszName));
        // Plain text keeps Qt from reading markup into the caller's words.
        pLabel->setTextFormat(Qt::PlainText);
        pLayout->addWidget(pLabel);
    }
    // How long the work takes is not known: the bar only says that it runs.
    auto* pBar = new QProgressBar(pPane);
    pBar->setObjectName(QStringLiteral("ProgressPaneBar"));
    // An equal minimum and maximum of 0 put a QProgressBar into its busy state, without a
    // percentage.
    pBar->setRange(0, 0);
    pBar->setTextVisible(false);
    pBar->setFixedHeight(8);
    pLayout->addWidget(pBar);
    pPane->setMinimumWidth(360);
    Pane() = pPane;
    return true;
}

void StartWork(const char* pszText)
{
    QLabel* pWork = Label("ProgressPaneWork");
    if (!pWork)
        return;
    pWork->setText(Text(pszText));
    QWidget* pPane = Pane();
    // The size must be settled before the move, as centring uses it: in an area of 1920 x 1040 at
    // the origin a pane of 360 x 100 goes to (779, 469).
    pPane->adjustSize();
    if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect area = pScreen->availableGeometry();
        pPane->move(area.center() - QPoint(pPane->width() / 2, pPane->height() / 2));
    }
    pPane->show();
    pPane->raise();
    PaintNow();
}

void SetText(const char* pszText)
{
    QLabel* pText = Label("ProgressPaneText");
    if (!pText)
        return;
    pText->setText(Text(pszText));
    PaintNow();
}

bool UnInitProgress()
{
    QWidget* pPane = Pane();
    if (!pPane)
        return false;
    pPane->hide();
    // Deletes the labels and the bar with it and clears the QPointer, so a later InitProgress
    // builds a new window.
    delete pPane;
    return true;
}

}  // namespace progresspane
