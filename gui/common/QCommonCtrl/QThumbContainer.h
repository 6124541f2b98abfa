/*
 * Declares the scrolling frame around a thumb strip, whose item functions hand their work to the
 * strip and whose mode is stored here and in the strip alike. Indexes used here are positions in
 * the strip's list, and a swap by dragging changes them.
 */
#pragma once

#include <QColor>
#include <QWidget>

class QScrollArea;

namespace GXM {

class QThumbWidget;

// A thumb widget in a scroll area, scrolled by the wheel and by the strip's roll requests.
class QThumbContainer : public QWidget {
    Q_OBJECT
public:
    QThumbContainer(QWidget* pParent, int nMode);

    void SetScrollMode(int nMode);
    int ScrollMode() const { return m_nMode; }
    void SetItemEditable(bool bEditable);
    void SetItemsEnabled(bool bEnabled);
    void SetBackgroundColor(const QColor& color);
    QThumbWidget* GetThumbWidget() const { return m_pThumb; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    // GetItemCount gives -1, not 0, when there is no strip.
    int GetItemCount() const;
    int IndexOfItem(QWidget* pItem) const;
    void AddItem(QWidget* pItem);
    void RemoveItem(QWidget* pItem);
    QWidget* GetThumbItem(int nIndex) const;
    void ClearItems(bool bDelete);

signals:
    // Sent after two items have changed places; both numbers are list positions.
    void sgnDragFinish(int nFrom, int nTo);

public slots:
    void onHandleDrag(QWidget* pItem);
    void onRollVertical(int nStep);
    void onRollHorizontal(int nStep);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    QScrollArea* m_pScrollArea = nullptr;
    QThumbWidget* m_pThumb = nullptr;
    int m_nMode = 1;
    bool m_bItemEditable = true;
};

}  // namespace GXM
