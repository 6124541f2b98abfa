#include "gui/modules/liveview/QInstantPlaybackBar.h"

#include "gui/common/QCommon.h"
#include "gui/common/QSkinPalette.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace GXM {

QInstantPlaybackBar::QInstantPlaybackBar(QWidget* pParent)
    : QWidget(pParent), m_progress(13, 13), m_scale(200, 20, QImage::Format_RGB32)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without a skin the available part is drawn in the accent colour.
    m_progress.fill(QSkinPalette::TintColor(QSkinPalette::TintActive));
    QPixmap skin(QDir::currentPath() + "/skin/theme/QPlayerWnd/progress.png");
    if (!skin.isNull())
        m_progress = skin;
    m_scale.fill(Qt::gray);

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
    for (QAbstractButton* pButton :
         std::initializer_list<QAbstractButton*>{m_pButton, m_pBtnPause, m_pBtnFast, m_pBtnSlow})
        pButton->setFocusPolicy(Qt::NoFocus);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &QInstantPlaybackBar::onTimeOut);
    connect(m_pButton, &QPushButton::clicked, this, &QInstantPlaybackBar::sgnOnStopPlayback);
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

int QInstantPlaybackBar::AvailableLeft() const
{
    const int W = ScaleWidth();
    const qint64 s = ElapsedSeconds();
    if (s == 0 || W < 1)
        return 0;
    return int(W - W * std::min<qint64>(std::max<qint64>(s, 0), m_nLength) / m_nLength);
}

std::vector<std::pair<int, QString>> QInstantPlaybackBar::Labels() const
{
    std::vector<std::pair<int, QString>> labels;
    const int W = ScaleWidth();
    for (int k = 0; k < m_nLength; k += 5)
        labels.emplace_back(k * W / m_nLength - 1, QString::number(m_nLength - k));
    return labels;
}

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
    m_scale.fill(Qt::gray);
    if (W < 1)
        return;
    QPainter painter(&m_scale);
    const int x0 = AvailableLeft();
    painter.drawPixmap(QRect(x0, h / 2 + 1, W - x0, h / 2 - 1), m_progress);
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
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
    painter.fillRect(rect(), QColor(0x1e, 0x1f, 0x22));
    painter.drawImage(0, 0, m_scale);
    const int W = ScaleWidth();
    if (m_nState == 1 && W >= 1) {
        const int k = int((1 - m_fProgress) * m_nWindow);
        const int xm = W * (m_nLength - k) / m_nLength;
        painter.setPen(Qt::darkRed);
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
    if (m_nState == 0) {
        t = qint64(m_nLength) * (W - x) / W;
        if (t > ElapsedSeconds())
            return;
    } else {
        t = m_beginTime.secsTo(m_endTime);
    }
    t = std::min<qint64>(t, m_nLength);
    const int g = int(W - t * W / m_nLength);
    if (m_nState == 1 && x < g)
        return;
    m_nWindow = int(t);
    const int d = std::max(0, x - g);
    if (g >= W)
        return;
    emit sgnInstantPlayback(int(d * 100.0 / (W - g)));
}

}  // namespace GXM
