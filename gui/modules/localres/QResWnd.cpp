#include "gui/modules/localres/QResWnd.h"

#include "gui/common/QCommonCtrl/QIvsPicRuleDrawer.h"
#include "gui/common/QSkinPalette.h"
#include "gui/modules/localres/QResThumbLoader.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace GXM {

QResWnd::QResWnd(int nWidgetId, QWidget* pParent) : QWidget(pParent), m_nWidgetId(nWidgetId)
{
    setObjectName("QResWnd");
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
    m_pRules = new QIvsPicRuleDrawer(this);
    // The file is read from the event loop, after the caller's own work.
    connect(this, &QResWnd::sgnSetPixmap, this, &QResWnd::OnSetPixmap, Qt::QueuedConnection);
}

QResWnd::~QResWnd()
{
    QPixmapCache::clear();
}

void QResWnd::SetThumb(const QImage& image, const QString& strRulesOf)
{
    m_picture = QPixmap::fromImage(image);
    QPixmapCache::clear();
    if (m_picture.isNull() || strRulesOf.isEmpty())
        m_pRules->Clear();
    else
        LoadRules(strRulesOf);
    update();
}

void QResWnd::ClearThumb()
{
    m_picture = QPixmap();
    m_pRules->Clear();
    QPixmapCache::clear();
    update();
}

void QResWnd::LoadRules(const QString& strPath)
{
    // The rules a camera stored after the picture's own bytes; a plain picture has none.
    if (m_pRules->LoadPicture(QFile::encodeName(strPath).constData()) != 0)
        m_pRules->Clear();
}

bool QResWnd::HasRules() const
{
    return m_pRules->HasPicture() && m_pRules->HasRuleRecord();
}

void QResWnd::OnSetPixmap(const QString& strPath, bool bScaled)
{
    if (strPath.isEmpty())
        return;
    m_strPath = strPath;
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
    const QImage image = bScaled ? QResThumbLoader::ReadScaled(strPath, size()) : QImage(strPath);
    SetThumb(image, strPath);
}

void QResWnd::SetText(const QString& strText)
{
    QPixmapCache::clear();
    if (strText == m_strText)
        return;
    m_strText = strText;
    update();
}

void QResWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(3, 3, -3, -3);
    painter.fillRect(inner, QSkinPalette::Color(QSkinPalette::VideoBackground));
    if (!m_picture.isNull()) {
        // Thumbnails come at the area's size, their aspect kept and centred rather than stretched over
        // it; only an area resized since scales them. The rules are drawn over the picture's own rectangle.
        const bool bFits = m_picture.width() <= inner.width() && m_picture.height() <= inner.height();
        const QSize size =
            bFits ? m_picture.size() : m_picture.size().scaled(inner.size(), Qt::KeepAspectRatio);
        const QRect target(inner.center().x() - size.width() / 2 + 1,
                           inner.center().y() - size.height() / 2 + 1, size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !bFits);
        painter.drawPixmap(target, m_picture);
        if (HasRules())
            m_pRules->DrawRules(&painter, target.left(), target.top(), target.right(), target.bottom(),
                                nullptr);
    } else {
        painter.setPen(QSkinPalette::Color(QSkinPalette::Border));
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
        // Without a picture only a caption given by the host is drawn: a grid cell has none.
        if (!m_strText.isEmpty()) {
            painter.setFont(CaptionFont(height()));
            painter.setPen(QSkinPalette::Color(QSkinPalette::SecondaryText));
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_strText);
        }
    }
    QPixmapCache::clear();
}

QFont QResWnd::CaptionFont(int nHeight)
{
    // The program's character font, a twelfth of the area's height.
    return QFont(QCoreApplication::translate("QObject", "CharacterFont"), qMax(1, nHeight / 12),
                 QFont::Normal, false);
}

void QResWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const QPoint pos = pEvent->pos();
    if (pEvent->button() == Qt::LeftButton) {
        if (pEvent->modifiers() & Qt::ControlModifier)
            emit sgnClick(m_nWidgetId, pos.x(), pos.y(), true);
        else if (pEvent->modifiers() & Qt::ShiftModifier)
            emit sgnShiftClick(m_nWidgetId);
        else
            emit sgnClick(m_nWidgetId, pos.x(), pos.y(), false);
    } else if (pEvent->button() == Qt::RightButton) {
        emit sgnRClick(m_nWidgetId, pos.x(), pos.y());
    }
}

void QResWnd::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit sgnDBClick(m_nWidgetId, pEvent->pos().x(), pEvent->pos().y());
}

}  // namespace GXM
