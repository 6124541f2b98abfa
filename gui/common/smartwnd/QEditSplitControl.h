#pragma once

#include "gui/common/smartwnd/TaskWndScheme.h"

#include <QColor>
#include <QRect>
#include <QVector>
#include <QWidget>

namespace GXM {

// Edits one window layout: clicking the border between windows merges them
// into one rectangle, clicking an inner line of a window cuts it in two, a
// second click in the same place undoes. In thumbnail mode it only draws.
class QEditSplitControl : public QWidget {
    Q_OBJECT
public:
    // A unit segment of a grid line, in grid units.
    struct SplitSegment {
        bool bVertical = false;
        bool bBorder = false;
        bool bHighlight = false;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    explicit QEditSplitControl(QWidget* pParent = nullptr);

    void SetLayout(const TaskWndScheme& scheme);
    void GetLayout(TaskWndScheme& scheme) const;
    void AddRow();
    void RemoveRow();
    void AddCol();
    void RemoveCol();
    void SetThumbnailMode(bool bThumbnail) { m_bThumbnail = bThumbnail; }
    void SetFillColor(const QColor& color) { m_fillColor = color; }
    void SetLineColor(const QColor& color) { m_lineColor = color; }

    int Rows() const { return m_nRows; }
    int Cols() const { return m_nCols; }
    int WindowCount() const;
    const QVector<SplitSegment>& Segments() const { return m_segments; }
    int HighlightCount() const { return m_highlighted.size(); }
    // The pixel position of grid line i (rows, then columns) of the last rebuild.
    int RowPos(int i) const { return i >= 0 && i <= 8 ? m_rowPos[i] : 0; }
    int ColPos(int i) const { return i >= 0 && i <= 8 ? m_colPos[i] : 0; }

signals:
    void sgnThumbnailClicked();
    void sgnSplitCountChanged(int nCount);

public slots:
    void sltFirstShowEvent();

protected:
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    struct GridRect {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const GridRect& o) const
        {
            return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
        }
    };

    void BuildLines();
    bool HitSegment(int x, int y, SplitSegment& segment) const;
    GridRect WindowOf(int nCell) const;
    static bool OnEdge(const SplitSegment& segment, const GridRect& rect);
    static bool Inside(const SplitSegment& segment, const GridRect& rect);
    bool WindowsBeside(const SplitSegment& segment, GridRect& first, GridRect& second) const;
    SplitSegment* FindSegment(const SplitSegment& segment);
    void CollectMerge();
    void ApplyWindow(const GridRect& rect);
    void RejoinCombines();
    void ClearHighlights();

    bool m_bThumbnail = false;
    QColor m_fillColor{132, 144, 167};
    QColor m_lineColor{233, 233, 233};
    int m_nRows = 1;
    int m_nCols = 1;
    int m_rowPos[9] = {0};
    int m_colPos[9] = {0};
    QVector<SplitSegment> m_segments;
    QVector<QRect> m_highlighted;  // (x1, y1) to (x2, y2) of each highlighted segment
    QVector<WndSplitEntry> m_entries;
    QVector<WndSplitEntry> m_backup;
    bool m_bMergePending = false;
    GridRect m_selection;
    bool m_bCutPending = false;
    bool m_bVerticalCut = false;
    GridRect m_part1;
    GridRect m_part2;
    bool m_bFirstShow = true;
};

}  // namespace GXM
