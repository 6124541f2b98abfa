#include "gui/app/QLoadProgressPane.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace GXM {

QLoadProgressPane::QLoadProgressPane(QWidget* pParent)
    : QWidget(pParent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("QLoadProgressPane");
    setAttribute(Qt::WA_StyledBackground, true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 16, 16, 16);
    m_pText = new QLabel(this);
    m_pText->setObjectName("LoadProgressText");
    m_pText->setTextFormat(Qt::PlainText);
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName("LoadProgressBar");
    m_pBar->setRange(0, 100);
    m_pBar->setTextVisible(false);
    m_pBar->setFixedHeight(8);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(m_pBar);
    setFixedSize(360, 90);
    if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect area = pScreen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void QLoadProgressPane::SetText(const QString& strText)
{
    m_pText->setText(strText);
    if (isVisible())
        repaint();
}

void QLoadProgressPane::SetPercent(int nPercent)
{
    m_pBar->setValue(qBound(0, nPercent, 100));
    if (isVisible())
        repaint();
}

QString QLoadProgressPane::Text() const
{
    return m_pText->text();
}

int QLoadProgressPane::Percent() const
{
    return m_pBar->value();
}

}  // namespace GXM
