#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace GXM {

// One cell of the resource page: the thumbnail (or the recording's mark),
// its caption, and whether it is selected or its file is gone.
class QResWnd : public QWidget {
    Q_OBJECT
public:
    // The caption's strip under the picture.
    static constexpr int kCaptionHeight = 34;

    explicit QResWnd(QWidget* pParent = nullptr);
    void SetItem(const QLocalResItem& item);
    const QLocalResItem& Item() const { return m_item; }
    void SetThumb(const QImage& image);
    bool HasThumb() const { return !m_thumb.isNull(); }
    // The area the thumbnail is drawn in.
    QSize PictureSize() const;
    void SetSelected(bool bOn);
    bool IsSelected() const { return m_bSelected; }
    // The text the cell shows over its picture area, empty when it shows a picture.
    QString StateText() const;

signals:
    void sgnClicked(QResWnd* pCell, Qt::KeyboardModifiers modifiers);
    void sgnDoubleClicked(QResWnd* pCell);
    void sgnRClicked(QResWnd* pCell, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    QLocalResItem m_item;
    QPixmap m_thumb;
    bool m_bSelected = false;
};

}  // namespace GXM
