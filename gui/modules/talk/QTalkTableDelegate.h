#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace GXM {

// The broadcast table's delegate: the sound column shows the picture of its
// value (no sound, listened to, sound available).
class QTalkTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kSoundColumn = 5;

    explicit QTalkTableDelegate(QObject* pParent = nullptr);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The picture of a sound value; null for a value that has none.
    QPixmap Picture(int nValue) const;

private:
    QPixmap m_pictures[3];
};

}  // namespace GXM
