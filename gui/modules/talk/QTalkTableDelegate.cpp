#include "gui/modules/talk/QTalkTableDelegate.h"

#include <QFile>
#include <QPainter>

namespace GXM {

namespace {

// Without the skin's pictures the values are drawn: a grey, a green and a blue speaker dot.
QPixmap DrawnPicture(const QColor& colour)
{
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(1, 1, 12, 12);
    return picture;
}

}  // namespace

QTalkTableDelegate::QTalkTableDelegate(QObject* pParent) : QStyledItemDelegate(pParent)
{
    const char* const files[] = {"skin/theme/QAlarmCtrl/sch_disable.PNG",
                                 "skin/theme/QAlarmCtrl/sch_close.PNG",
                                 "skin/theme/QAlarmCtrl/sch_launch.PNG"};
    const QColor drawn[] = {QColor(0x80, 0x80, 0x80), QColor(0x2e, 0xb8, 0x4b), QColor(0x3a, 0x7b, 0xd5)};
    for (int i = 0; i < 3; ++i) {
        if (!QFile::exists(QLatin1String(files[i])) || !m_pictures[i].load(QLatin1String(files[i])))
            m_pictures[i] = DrawnPicture(drawn[i]);
    }
}

QPixmap QTalkTableDelegate::Picture(int nValue) const
{
    return nValue >= 0 && nValue < 3 ? m_pictures[nValue] : QPixmap();
}

void QTalkTableDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyledItemDelegate::paint(pPainter, option, index);
    if (index.column() != kSoundColumn)
        return;
    bool bOk = false;
    const QPixmap picture = Picture(index.data(Qt::UserRole).toInt(&bOk));
    if (!bOk || picture.isNull())
        return;
    const QRect& cell = option.rect;
    pPainter->save();
    pPainter->drawPixmap(cell.left() + cell.width() / 2 - picture.width() / 2,
                         cell.top() + cell.height() / 2 - picture.height() / 2, picture);
    pPainter->restore();
}

}  // namespace GXM
