#include "gui/modules/tour/QProjRelativeSetThumb.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QZRLabel.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

QProjRelativeSetThumb::QProjRelativeSetThumb(QWidget* pParent, int nMode, int nWidth, int nHeight)
    : QWidget(pParent), m_nMode(nMode)
{
    setObjectName(QStringLiteral("QProjRelativeSetThumb"));
    setFixedSize(nWidth, nHeight);
    setAttribute(Qt::WA_StyledBackground);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(2, 2, 2, 2);
    m_pName = new QZRLabel(this);
    m_pName->setObjectName(QStringLiteral("m_labelTaskName"));
    m_pName->setMinimumHeight(24);
    pLayout->addWidget(m_pName);
    m_pPicture = new QLabel(this);
    m_pPicture->setObjectName(QStringLiteral("m_pSplitPic"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    m_pPicture->installEventFilter(this);
    pLayout->addWidget(m_pPicture, 1);
    auto* pRow = new QHBoxLayout;
    auto* pCaption = new QLabel(tr("Spin time (min)"), this);
    m_pSpin = new QLineEdit(this);
    m_pSpin->setObjectName(QStringLiteral("m_lineEditSpinTime"));
    m_pSpin->setValidator(new QIntValidator(1, kMaxSpin, m_pSpin));
    m_pSpin->setReadOnly(true);
    m_pSpin->setMaximumWidth(48);
    m_pSpin->setToolTip(tr("Double-click to change, Enter to keep"));
    m_pSpin->installEventFilter(this);
    m_pDelete = new QPushButton(QString::fromUtf8("\u2715"), this);
    m_pDelete->setObjectName(QStringLiteral("m_btnDelete"));
    m_pDelete->setFixedSize(24, 24);
    m_pDelete->setToolTip(tr("Delete"));
    pRow->addWidget(pCaption);
    pRow->addWidget(m_pSpin);
    pRow->addStretch(1);
    pRow->addWidget(m_pDelete);
    pLayout->addLayout(pRow);
    // A display card shows name and layout only.
    for (QWidget* p :
         {static_cast<QWidget*>(pCaption), static_cast<QWidget*>(m_pSpin), static_cast<QWidget*>(m_pDelete)})
        p->setVisible(nMode == ModeItem);
    connect(m_pSpin, &QLineEdit::editingFinished, this, &QProjRelativeSetThumb::OnEditFinish);
    connect(m_pDelete, &QPushButton::clicked, this,
            [this] { emit sgnThumbEvent(this, RelativeSetThumb_Delete, QString()); });
}

void QProjRelativeSetThumb::SetTaskInfo(const QString& strName, int nMinutes)
{
    if (strName.isEmpty() || nMinutes < 1 || nMinutes > kMaxSpin)
        return;
    m_strName = strName;
    m_nSpin = nMinutes;
    m_pName->SetTextElided(strName);
    m_pSpin->setText(QString::number(nMinutes));
}

void QProjRelativeSetThumb::SetSplitPicture(int nWindows)
{
    const int nSide = std::max(1, static_cast<int>(std::ceil(std::sqrt(std::max(1, nWindows)))));
    const QSize size(width() - 16, std::max(40, height() - 80));
    QPixmap picture(size);
    picture.fill(QSkinPalette::Color(QSkinPalette::VideoBackground));
    QPainter painter(&picture);
    painter.setPen(QSkinPalette::Color(QSkinPalette::Border));
    for (int n = 0; n < nSide * nSide; ++n) {
        const QRect cell((n % nSide) * size.width() / nSide, (n / nSide) * size.height() / nSide,
                         size.width() / nSide - 1, size.height() / nSide - 1);
        if (n < nWindows)
            painter.fillRect(cell.adjusted(1, 1, 0, 0), QColor(115, 139, 187));
        painter.drawRect(cell);
    }
    painter.end();
    m_pPicture->setPixmap(picture);
}

bool QProjRelativeSetThumb::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pSpin && m_nMode == ModeItem) {
        if (pEvent->type() == QEvent::MouseButtonDblClick && m_pSpin->isReadOnly()) {
            m_pSpin->setReadOnly(false);
            m_pSpin->selectAll();
            return true;
        }
        if (pEvent->type() == QEvent::KeyPress) {
            const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
                m_bConfirm = true;
                OnEditFinish();
                return true;
            }
        }
        // Text the validator holds back never finishes the edit by itself.
        if (pEvent->type() == QEvent::FocusOut)
            OnEditFinish();
    }
    // A drag on the picture moves the card within its list.
    if (pObject == m_pPicture &&
        (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseMove)) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if (pEvent->type() == QEvent::MouseButtonPress && pMouse->button() == Qt::LeftButton)
            m_pressAt = pMouse->pos();
        else if (pEvent->type() == QEvent::MouseMove && (pMouse->buttons() & Qt::LeftButton) &&
                 (pMouse->pos() - m_pressAt).manhattanLength() >= QApplication::startDragDistance())
            emit sgnThumbDragEvent(this);
    }
    return QWidget::eventFilter(pObject, pEvent);
}

void QProjRelativeSetThumb::OnEditFinish()
{
    if (m_pSpin->isReadOnly())
        return;
    // Only Enter keeps the new value; leaving the field any other way puts the old one back.
    bool bOk = false;
    const int nMinutes = m_pSpin->text().toInt(&bOk);
    const bool bConfirm = m_bConfirm;
    m_bConfirm = false;
    if (bConfirm && bOk && nMinutes >= 1 && nMinutes <= kMaxSpin) {
        m_nSpin = nMinutes;
        emit sgnThumbEvent(this, RelativeSetThumb_SpinTime, QString::number(nMinutes));
    } else if (bConfirm) {
        PageServicesOf(this).Tell(this,
                                  tr("The spin time should be between 1 and %1 minutes.").arg(kMaxSpin));
    }
    m_pSpin->setText(m_nSpin > 0 ? QString::number(m_nSpin) : QString());
    m_pSpin->setReadOnly(true);
}

}  // namespace GXM
