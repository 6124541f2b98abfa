/*
 * Declares a widget that keeps a list of time sections for each row and a pixmap with their drawn
 * image. Callers set colours, row height and row count, then supply sections; hovering reports
 * back through a signal. The colour and row height setters only store their value, which shows
 * when the parts concerned are next drawn. Row numbers start at 0, and times are seconds of the
 * day, with 86400 at the right end of the bar.
 */
#pragma once

#include "gui/common/QCommonCtrl/TimeSection.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QWidget>

#include <memory>

class QPainter;

namespace GXM {

class QThumbWidget;
class QTimeBarHoverWidget;

// Up to seven day bars of time sections under an hour scale; hovering a block
// highlights every block of its task in the row and reports the task.
class QAbsoluteTimeCtrl : public QWidget {
    Q_OBJECT
public:
    // Also the size of m_sections, so every row index has to stay below it.
    static const int kMaxRows = 7;

    explicit QAbsoluteTimeCtrl(QWidget* pParent = nullptr);
    ~QAbsoluteTimeCtrl() override;

    void SetRowCount(int nRows, bool bShowNames);
    void SetRowHeight(int nPixels);
    void SetBackgroundColor(const QColor& color) { m_clrBackground = color; }
    void SetOutlineColor(const QColor& color) { m_clrOutline = color; }
    void SetSectionColor(const QColor& color) { m_clrSection = color; }
    void SetHighlightColor(const QColor& color) { m_clrHighlight = color; }
    void SetTaskMap(const QMap<int, QString>& tasks) { m_tasks = tasks; }
    void ClearSections();
    void SetSections(int nRow, const QList<TimeSection>& sections);
    void AddSection(int nRow, int nBegin, int nEnd, int nTaskId);
    QList<TimeSection> GetSections(int nRow) const;
    void ShowHoverTip(bool bShow, int x, int y, QWidget* pItem, bool bAdd);
    QWidget* GetHoverItem() const;
    QThumbWidget* GetHoverThumbWidget();
    void SetHoverEnabled(bool bEnabled);

    QRect RowRect(int nRow) const;
    QRect SectionRect(int nRow, const TimeSection& section) const;
    int HoverRow() const { return m_nHoverRow; }
    // The reference is good only until the next resize, which replaces the pixmap.
    const QPixmap& BackBuffer() const { return *m_pBuffer; }
    // Null until a tip or its thumb widget is first asked for.
    QTimeBarHoverWidget* HoverWidget() const { return m_pHover; }

signals:
    // Sent after the highlight has been drawn, with -1 when no block is under the pointer; pos is
    // in this widget's coordinates.
    void sgnMouseHover(int nTaskId, QPoint pos);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    // With names shown, the bars start further right to leave room for the row labels, which are
    // drawn from x = 5.
    int Left() const { return m_bShowNames ? 60 : 30; }
    int BarWidth() const;
    void NewBuffer();
    void DrawScale();
    void DrawRowBackground(int nRow);
    void DrawRowSections(int nRow, const QColor& fill);
    void DrawSection(int nRow, const TimeSection& section, const QColor& fill);
    void EnsureHover();

    QList<TimeSection> m_sections[kMaxRows];
    int m_nRows = kMaxRows;
    bool m_bShowNames = false;
    int m_nRowHeight = 20;
    // The last row the pointer was over, -1 before the first; it is not reset when the pointer
    // leaves.
    int m_nHoverRow = -1;
    bool m_bBusy = false;
    QColor m_clrBackground{255, 255, 255};
    QColor m_clrOutline{181, 181, 181};
    QColor m_clrSection{240, 240, 240};
    QColor m_clrHighlight{42, 198, 198};
    std::unique_ptr<QPixmap> m_pBuffer;
    // Paints on m_pBuffer for as long as that pixmap lives. It is declared after it so that it is
    // destroyed first.
    std::unique_ptr<QPainter> m_pPainter;
    QTimeBarHoverWidget* m_pHover = nullptr;
    QMap<int, QString> m_tasks;
};

}  // namespace GXM
