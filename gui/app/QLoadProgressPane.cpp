#include "gui/app/QLoadProgressPane.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "gui/common/QCommon.h"

namespace GXM {

namespace {
QString Tr(const char* pszText)
{
    return QCoreApplication::translate("QLoadProgressPane", pszText);
}
}  // namespace

QLoadProgressPane::QLoadProgressPane(QWidget* pParent) : QWidget(pParent)
{
    resize(581, 176);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName("frame");
    m_pFrame->setGeometry(0, 0, 581, 176);
    m_pFrame->setFrameShape(QFrame::StyledPanel);
    m_pFrame->setFrameShadow(QFrame::Raised);
    // The frame fills the see-through window: without a compositor nothing shows black.
    m_pFrame->setAutoFillBackground(true);
    m_pText = new QLabel(m_pFrame);
    m_pText->setObjectName("label");
    m_pText->setGeometry(162, 92, 311, 21);
    m_pText->setTextFormat(Qt::PlainText);
    m_pPercent = new QLabel(m_pFrame);
    m_pPercent->setObjectName("labelPercent");
    // Right-aligned: a figure wider than the designed room grows to the left.
    const int nPercentWidth =
        qMax(28, m_pPercent->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 2);
    m_pPercent->setGeometry(563 - nPercentWidth, 92, nPercentWidth, 20);
    m_pPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pPercent->setTextFormat(Qt::PlainText);
    m_pBar = new QProgressBar(m_pFrame);
    m_pBar->setObjectName("progressBar");
    m_pBar->setGeometry(162, 120, 399, 16);
    m_pBar->setTextVisible(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("QLoadProgressPane", "loading....")));
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pText->setText(Tr(QT_TRANSLATE_NOOP("QLoadProgressPane", "loading....")));
    m_pPercent->clear();
    setObjectName("QLoadProgressPane");
    LoadModuleStyleSheet(this, QStringLiteral("QKVAClient"), objectName());
}

void QLoadProgressPane::SetProgress(int nPercent, const QString& strText)
{
    m_pBar->setValue(nPercent);
    m_pText->clear();
    m_pText->setText(strText);
    m_pPercent->clear();
    m_pPercent->setText(QStringLiteral("%1%").arg(nPercent));
    if (isVisible())
        repaint();
}

}  // namespace GXM
