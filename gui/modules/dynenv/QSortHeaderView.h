#pragma once

// The sensor list's header: the type and status columns show the order they
// sort in, and the status column carries the icon that opens the list's
// status filter. Other columns sort by time, newest first, and show no order.
#include <QHeaderView>
#include <QMap>
#include <QPixmap>

namespace GXM {

class QSortHeaderView : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kFilterSection = 4;

    QSortHeaderView(Qt::Orientation orientation, QWidget* pParent);
    // A width the section takes at the first show; a negative width counts as 0.
    void SetSectionWidth(int nSection, int nWidth);
    // Where the filter icon sits in the header's viewport.
    QRect FilterIconRect() const;

signals:
    void sgnFilterClicked(int nColumn);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void paintSection(QPainter* pPainter, const QRect& rect, int nSection) const override;

private:
    QRect IconRect(const QRect& section, const QPixmap& pixmap, int nRightGap) const;
    bool OnFilterIcon(const QPoint& pos) const;

    QPixmap m_sortUp;
    QPixmap m_sortDown;
    QPixmap m_filter;
    QMap<int, int> m_widths;
    bool m_bFirstShow = true;
    bool m_bFilterPressed = false;
};

}  // namespace GXM
