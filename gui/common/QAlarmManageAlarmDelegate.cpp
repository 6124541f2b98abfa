#include "gui/common/QAlarmManageAlarmDelegate.h"

#include <QFileInfo>
#include <QPainter>

#include "gui/common/QAppPaths.h"
#include "gui/common/QSkinPalette.h"

namespace GXM {

QAlarmManageAlarmDelegate::QAlarmManageAlarmDelegate(QObject* pParent) : QStyledItemDelegate(pParent)
{
    // A skin may replace the line icon with a picture of its own. The line icon is
    // drawn in the text colour: it only shows on selected rows, which are in the accent.
    const QString strPicture = QAppPaths::ProgramFile(QStringLiteral("skin/theme/QAlarmCtrl/process.png"));
    if (QFileInfo::exists(strPicture))
        m_icon.load(strPicture);
    if (m_icon.isNull())
        m_icon = QSkinPalette::TintedSvg(
            QAppPaths::ProgramFile(QStringLiteral("skin/theme/QAlarmCtrl/process.svg")), QSize(16, 16),
            QSkinPalette::Color(QSkinPalette::Text));
}

void QAlarmManageAlarmDelegate::SetProcessColumn(int nColumn)
{
    if (nColumn != -1)
        m_nProcessColumn = nColumn;
}

QRect QAlarmManageAlarmDelegate::IconRect(const QRect& cellRect) const
{
    const int w = m_icon.isNull() ? -1 : m_icon.width();
    const int h = m_icon.isNull() ? -1 : m_icon.height();
    return QRect(cellRect.left() + cellRect.width() / 2 - w / 2,
                 cellRect.top() + cellRect.height() / 2 - h / 2, w, h);
}

void QAlarmManageAlarmDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    QStyledItemDelegate::paint(pPainter, option, index);
    if (index.column() != m_nProcessColumn || !(option.state & QStyle::State_Selected) || m_icon.isNull())
        return;
    pPainter->save();
    pPainter->drawPixmap(IconRect(option.rect), m_icon);
    pPainter->restore();
}

bool QAlarmManageAlarmDelegate::IsOnProcessIcon(const QPoint& point, const QRect& cellRect,
                                                const QModelIndex& index) const
{
    return index.column() == m_nProcessColumn && !m_icon.isNull() && IconRect(cellRect).contains(point);
}

}  // namespace GXM
