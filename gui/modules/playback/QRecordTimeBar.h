#pragma once

#include "gui/common/QCommonCtrl/QPlaybackProgressBar.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>
#include <utility>

namespace GXM {

// The record page's time line: the records a query found over the query's
// range, zoomed so that the range fills the bar, and the play position. A
// click, a double click or a dragged marker asks to play from that time.
class QRecordTimeBar : public QPlaybackProgressBar {
    Q_OBJECT
public:
    static const int kBandHeight = 16;

    explicit QRecordTimeBar(QWidget* pParent = nullptr);

    // Records as (begin, end) seconds over the query's range; an empty range clears the bar.
    void SetRecords(int64_t nBegin, int64_t nEnd, const QVector<std::pair<int64_t, int64_t>>& records);
    void Clear();
    int RecordCount() const { return m_records.size(); }
    // The play position's marker; 0 hides it.
    void SetPlayTime(int64_t nTime);
    // The x of a time on the bar, for callers that click it.
    int PosOfTime(int64_t nTime) const;
    int64_t TimeOfPos(int x) const;

    // The window's two end times under the band, begin first; none on an empty bar.
    struct EndLabel {
        QRect rect;
        QString strText;
    };
    QVector<EndLabel> EndLabels() const;
    // Every label the bar shows, the hours' and the ends'.
    QVector<QRect> LabelRects() const;

signals:
    void sgnSeek(int64_t nTime);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Layout();
    void Redraw();

    int64_t m_nBegin = 0;
    int64_t m_nEnd = 0;
    QVector<std::pair<int64_t, int64_t>> m_records;
    QPoint m_ptPress{-1, -1};
};

}  // namespace GXM
