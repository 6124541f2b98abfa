/*
 * Shows the last m_nLength seconds as a scale and turns a double click on it into a request for
 * instant playback. Redraw renders the scale into m_scale on a timer tick, a new length or a
 * resize; paintEvent copies that image and adds the position marker. While m_nState is 1 the
 * elapsed time is the fixed span from begin to end; otherwise it runs on to the current time. The
 * begin time has to be set before these redraws draw anything.
 */
#include "gui/modules/liveview/QInstantPlaybackBar.h"

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"
#include "gui/common/QTintedIcon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

// The bar's icons live in the library's resources, which a static library registers itself.
static void InitInstantBarResources()
{
    // The macro has to be used outside any namespace, hence this free function.
    Q_INIT_RESOURCE(liveview);
}

namespace GXM {

namespace {

void SetInstantIcon(QAbstractButton* pButton, const char* pszOff, const char* pszOn = nullptr)
{
    const QString strDir = QStringLiteral(":/liveview/icons/%1.svg");
    QTintedIcon::Apply(pButton, strDir.arg(pszOff), QSize(16, 16),
                       pszOn != nullptr ? strDir.arg(pszOn) : QString());
}

}  // namespace

QInstantPlaybackBar::QInstantPlaybackBar(QWidget* pParent)
    : QWidget(pParent), m_progress(13, 13), m_scale(200, 20, QImage::Format_RGB32)
{
    InitInstantBarResources();
    // Qt then clears nothing behind the widget, so paintEvent has to fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without a skin the available part is drawn in the accent colour.
    m_progress.fill(QSkinPalette::TintColor(QSkinPalette::TintActive));
    QPixmap skin(QDir::currentPath() + "/skin/theme/QPlayerWnd/progress.png");
    if (!skin.isNull())
        m_progress = skin;
    // A new QImage holds undefined pixels, and paintEvent can show it before the first Redraw.
    m_scale.fill(QSkinPalette::Color(QSkinPalette::Panel));

    m_pButton = new QPushButton(this);
    m_pButton->setObjectName("m_pButton");
    m_pButton->setEnabled(false);
    m_pButton->setToolTip(tr("stopRealPlayback"));
    m_pBtnPause = new QCheckBox(this);
    m_pBtnPause->setObjectName("m_pBtnPause");
    m_pBtnPause->setToolTip(tr("play"));
    m_pBtnFast = new QPushButton(this);
    m_pBtnFast->setObjectName("m_pBtnFast");
    m_pBtnFast->setEnabled(false);
    m_pBtnFast->setToolTip(tr("fast"));
    m_pBtnSlow = new QPushButton(this);
    m_pBtnSlow->setObjectName("m_pBtnSlow");
    m_pBtnSlow->setEnabled(false);
    m_pBtnSlow->setToolTip(tr("slow"));
    SetInstantIcon(m_pButton, "playback-stop");
    // Checked while paused: the picture that resumes, in the accent; unchecked the one that pauses.
    SetInstantIcon(m_pBtnPause, "playback-pause", "playback-play");
    SetInstantIcon(m_pBtnFast, "playback-faster");
    SetInstantIcon(m_pBtnSlow, "playback-slower");
    // Without a skin the pause box is its icon alone; the skin's sheet styles it further.
    m_pBtnPause->setStyleSheet(
        "QCheckBox::indicator { width: 0px; height: 0px; } QCheckBox { spacing: 0px; }");
    for (QAbstractButton* pButton :
         std::initializer_list<QAbstractButton*>{m_pButton, m_pBtnPause, m_pBtnFast, m_pBtnSlow})
        pButton->setFocusPolicy(Qt::NoFocus);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QInstantPlaybackBar::onTimeOut);
    connect(m_pButton, &QPushButton::clicked, this, &QInstantPlaybackBar::sgnOnStopPlayback);
    // The setChecked calls in EndPlayback and SetButtonState raise stateChanged but not clicked,
    // so the tooltip follows while no pause command goes out.
    connect(m_pBtnPause, &QCheckBox::clicked, this, &QInstantPlaybackBar::OnPausePlayback);
    connect(m_pBtnPause, &QCheckBox::stateChanged, this, &QInstantPlaybackBar::OnPauseBtnStateChanged);
    connect(m_pBtnFast, &QPushButton::clicked, this, &QInstantPlaybackBar::sgnOnFastPlayback);
    connect(m_pBtnSlow, &QPushButton::clicked, this, &QInstantPlaybackBar::sgnOnSlowPlayback);
    setObjectName("QInstantPlaybackBar");
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

QInstantPlaybackBar::~QInstantPlaybackBar() = default;

void QInstantPlaybackBar::StartTimer()
{
    // A running timer is left alone, since start() would put off the next tick.
    if (!m_pTimer->isActive())
        m_pTimer->start();
}

bool QInstantPlaybackBar::TimerActive() const
{
    return m_pTimer->isActive();
}

void QInstantPlaybackBar::SetBeginTime(const QDateTime& time)
{
    m_beginTime = time;
    m_bTimesSet = true;
}

void QInstantPlaybackBar::SetEndTime(const QDateTime& time)
{
    m_endTime = time;
}

void QInstantPlaybackBar::SetLength(int nSeconds)
{
    // A length of 0 (a setting of 0 seconds) would divide by zero in every drawing.
    m_nLength = std::max(1, nSeconds);
    if (m_bTimesSet)
        Redraw(false);
}

// Clamped to the length in force at the call, so the length has to be set first.
void QInstantPlaybackBar::SetWindow(int nSeconds)
{
    m_nWindow = std::min(m_nLength, nSeconds);
}

void QInstantPlaybackBar::SetProgress(float fProgress)
{
    m_fProgress = fProgress;
    repaint();
}

void QInstantPlaybackBar::BeginPlayback()
{
    m_nState = 1;
    m_pButton->setEnabled(true);
}

void QInstantPlaybackBar::EndPlayback()
{
    if (m_nState == 1)
        m_nState = 0;
    m_fProgress = 0;
    m_pButton->setEnabled(false);
    m_pBtnFast->setEnabled(false);
    m_pBtnSlow->setEnabled(false);
    m_pBtnPause->setChecked(false);
}

void QInstantPlaybackBar::SetButtonState(bool bPaused, bool bFastEnabled, bool bSlowEnabled, int nSeconds)
{
    m_nWindow = std::min(m_nLength, nSeconds);
    m_pBtnPause->setChecked(bPaused);
    m_pBtnFast->setEnabled(bFastEnabled);
    m_pBtnSlow->setEnabled(bSlowEnabled);
}

qint64 QInstantPlaybackBar::ElapsedSeconds() const
{
    if (m_nState == 1)
        return m_beginTime.secsTo(m_endTime);
    return m_beginTime.secsTo(QDateTime::currentDateTime());
}

// Left edge of the filled part. With a width of 300 and a length of 60, 20 elapsed seconds give
// 300 - 300 * 20 / 60 = 200; from 60 seconds on it stays 0.
int QInstantPlaybackBar::AvailableLeft() const
{
    const int W = ScaleWidth();
    const qint64 s = ElapsedSeconds();
    if (s == 0 || W < 1)
        return 0;
    return int(W - W * std::min<qint64>(std::max<qint64>(s, 0), m_nLength) / m_nLength);
}

// Seconds back from the right end, one label for five seconds. With length 60 and width 300 these
// are "60" at -1, "55" at 24, and so on to "5" at 274.
std::vector<std::pair<int, QString>> QInstantPlaybackBar::Labels() const
{
    std::vector<std::pair<int, QString>> labels;
    const int W = ScaleWidth();
    for (int k = 0; k < m_nLength; k += 5)
        labels.emplace_back(k * W / m_nLength - 1, QString::number(m_nLength - k));
    return labels;
}

// Draws into m_scale alone; the screen changes with the next paint.
void QInstantPlaybackBar::Redraw(bool bForce)
{
    if (!m_bTimesSet && !bForce)
        return;
    const int w = width();
    const int h = height();
    const int W = ScaleWidth();
    if (w - 20 < 1 || h < 1)
        return;
    m_scale = QImage(w - 20, h, QImage::Format_RGB32);
    // The scale lies under the buttons too: a dark ground their icons read on, ticks and labels in the text
    // colour.
    m_scale.fill(QSkinPalette::Color(QSkinPalette::Panel));
    if (W < 1)
        return;
    QPainter painter(&m_scale);
    const int x0 = AvailableLeft();
    painter.drawPixmap(QRect(x0, h / 2 + 1, W - x0, h / 2 - 1), m_progress);
    const QColor ink = QSkinPalette::Color(QSkinPalette::SecondaryText);
    painter.setPen(ink);
    painter.setBrush(QBrush(ink, Qt::SolidPattern));
    // With a height of 20, a tick at a multiple of five starts at 10 and the others at 13, all
    // reaching the bottom.
    for (int i = 0; i < m_nLength; ++i) {
        const int x = i * W / m_nLength;
        painter.drawLine(x, i % 5 == 0 ? h / 2 : 2 * h / 3, x, h);
    }
    painter.drawLine(0, h - 1, W, h - 1);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, h / 2 - 1));
    painter.setFont(font);
    for (const auto& label : Labels())
        painter.drawText(QPoint(label.first, h / 2), label.second);
}

void QInstantPlaybackBar::onTimeOut()
{
    if (m_bTimesSet)
        Redraw(false);
    repaint();
}

void QInstantPlaybackBar::OnPausePlayback()
{
    emit sgnOnPausePlayback();
}

void QInstantPlaybackBar::OnPauseBtnStateChanged(int nState)
{
    m_pBtnPause->setToolTip(nState == Qt::Checked ? tr("pause") : tr("play"));
}

// From the right: stop, fast, slow, pause, 20 pixels wide; in a bar 400 wide they start at 380,
// 360, 340 and 320.
void QInstantPlaybackBar::PlaceButtons()
{
    const int w = width();
    const int h = height();
    m_pButton->setGeometry(w - 20, 0, 20, h);
    m_pBtnFast->setGeometry(w - 40, 0, 20, h);
    m_pBtnSlow->setGeometry(w - 60, 0, 20, h);
    m_pBtnPause->setGeometry(w - 80, 0, 20, h);
}

void QInstantPlaybackBar::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    PlaceButtons();
    Redraw(false);
}

void QInstantPlaybackBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QSkinPalette::Color(QSkinPalette::Window));
    painter.drawImage(0, 0, m_scale);
    const int W = ScaleWidth();
    if (m_nState == 1 && W >= 1) {
        // k is the seconds of the window still to play. With length 60, window 20, width 300 and
        // progress 0.5, k is 10 and the marker stands at 300 * 50 / 60 = 250; progress 0 puts it
        // at 200, progress 1 at the right end.
        const int k = int((1 - m_fProgress) * m_nWindow);
        const int xm = W * (m_nLength - k) / m_nLength;
        // Over the accent of the available part and the dark scale alike.
        painter.setPen(QSkinPalette::Color(QSkinPalette::Alarm));
        painter.setBrush(Qt::transparent);
        painter.drawRect(QRect(QPoint(xm - 1, 0), QPoint(xm, height() - 1)));
    }
}

void QInstantPlaybackBar::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton)
        return;
    const int W = ScaleWidth();
    if (W < 1)
        return;
    const int x = pEvent->pos().x();
    qint64 t = 0;
    // Outside playback the click picks the start: at x 200 of 300 with length 60, t is 20 seconds
    // back. A point further back than the elapsed time is ignored.
    if (m_nState == 0) {
        t = qint64(m_nLength) * (W - x) / W;
        if (t > ElapsedSeconds())
            return;
    } else {
        // During playback the window is the whole span from begin to end, and the click picks a
        // position in it.
        t = m_beginTime.secsTo(m_endTime);
    }
    t = std::min<qint64>(t, m_nLength);
    const int g = int(W - t * W / m_nLength);
    if (m_nState == 1 && x < g)
        return;
    // Set before the signal, as paintEvent places the marker by this window.
    m_nWindow = int(t);
    const int d = std::max(0, x - g);
    // g equals W when t is 0, and the division below would be by zero.
    if (g >= W)
        return;
    // Percent of the window: with g 200, width 300 and a click at 250 this is 50 * 100 / 100 = 50.
    // Outside playback g is not left of the click, so the result is 0.
    emit sgnInstantPlayback(int(d * 100.0 / (W - g)));
}

}  // namespace GXM
