#include "gui/modules/localres/QResWnd.h"

#include "gui/common/QSkinPalette.h"

#include <QDir>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace GXM {

QResWnd::QResWnd(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QResWnd");
    setFixedSize(160, 120 + kCaptionHeight);
}

void QResWnd::SetItem(const QLocalResItem& item)
{
    m_item = item;
    m_thumb = QPixmap();
    setToolTip(QString("%1\n%2").arg(QDir::toNativeSeparators(item.Path()),
                                     item.time.toString("yyyy-MM-dd hh:mm:ss")));
    update();
}

void QResWnd::SetThumb(const QImage& image)
{
    m_thumb = QPixmap::fromImage(image);
    update();
}

QSize QResWnd::PictureSize() const
{
    return QSize(width() - 2, height() - kCaptionHeight - 2);
}

void QResWnd::SetSelected(bool bOn)
{
    m_bSelected = bOn;
    update();
}

QString QResWnd::StateText() const
{
    if (m_item.bMissing)
        return tr("File missing");
    if (m_item.kind == QLocalResItem::Recording)
        return tr("Recording");
    return m_thumb.isNull() ? tr("Loading...") : QString();
}

void QResWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture(0, 0, width(), height() - kCaptionHeight);
    painter.fillRect(rect(), QSkinPalette::Color(QSkinPalette::Panel));
    painter.fillRect(picture, Qt::black);
    if (!m_thumb.isNull() && !m_item.bMissing) {
        // Thumbnails come at the cell's size; only a page resized since scales them.
        const bool bFits = m_thumb.width() <= picture.width() && m_thumb.height() <= picture.height();
        const QSize size =
            bFits ? m_thumb.size() : m_thumb.size().scaled(picture.size(), Qt::KeepAspectRatio);
        const QRect target(picture.center().x() - size.width() / 2 + 1,
                           picture.center().y() - size.height() / 2 + 1, size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !bFits);
        painter.drawPixmap(target, m_thumb);
    }
    const QString strState = StateText();
    if (!strState.isEmpty()) {
        if (m_item.kind == QLocalResItem::Recording && !m_item.bMissing) {
            // A film mark: a frame with a play triangle.
            painter.setPen(QPen(QSkinPalette::Color(QSkinPalette::SecondaryText), 2));
            const QRect mark(picture.center().x() - 22, picture.center().y() - 26, 44, 32);
            painter.drawRect(mark);
            const QPolygon play({mark.center() + QPoint(-7, -9), mark.center() + QPoint(-7, 9),
                                 mark.center() + QPoint(9, 0)});
            painter.setBrush(QSkinPalette::Color(QSkinPalette::SecondaryText));
            painter.drawPolygon(play);
            painter.setBrush(Qt::NoBrush);
        }
        painter.setPen(m_item.bMissing ? QSkinPalette::Color(QSkinPalette::Warning)
                                       : QSkinPalette::Color(QSkinPalette::SecondaryText));
        painter.drawText(picture.adjusted(4, picture.height() / 2 + 10, -4, -4),
                         Qt::AlignHCenter | Qt::AlignTop, strState);
    }
    painter.setPen(QSkinPalette::Color(QSkinPalette::Text));
    const QFontMetrics metrics(font());
    const QRect caption(4, picture.bottom() + 2, width() - 8, kCaptionHeight - 4);
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop,
                     metrics.elidedText(m_item.strName, Qt::ElideMiddle, caption.width()));
    painter.setPen(QSkinPalette::Color(QSkinPalette::SecondaryText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignBottom, m_item.time.toString("yyyy-MM-dd hh:mm:ss"));
    painter.setPen(m_bSelected ? QPen(QSkinPalette::Color(QSkinPalette::Accent), 2)
                               : QPen(QSkinPalette::Color(QSkinPalette::Border), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void QResWnd::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit sgnClicked(this, pEvent->modifiers());
    else if (pEvent->button() == Qt::RightButton)
        emit sgnRClicked(this, pEvent->globalPos());
}

void QResWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit sgnDoubleClicked(this);
}

}  // namespace GXM
