#pragma once

#include <QList>
#include <QWidget>

namespace GXM {

// A strip (one row) or wrapped rows of item widgets that can be reordered by dragging.
class QThumbWidget : public QWidget {
    Q_OBJECT
public:
    QThumbWidget(QWidget* pParent, int nMode);
    ~QThumbWidget() override;

    void SetMode(int nMode) { m_nMode = nMode; }
    int Mode() const { return m_nMode; }
    void SetContainer(QWidget* pContainer);
    void AddItem(QWidget* pItem);
    void RemoveItem(QWidget* pItem);
    void Clear(bool bDeleteItems);
    QWidget* ItemAt(int nIndex) const;
    int IndexOf(QWidget* pItem) const { return m_items.indexOf(pItem); }
    int Count() const { return m_items.size(); }
    void SetItemsEnabled(bool bEnabled);
    void ResizeTo(int nWidth, int nHeight);
    void StartDrag(QWidget* pItem);
    void Relayout();
    int ItemsPerRow() const { return m_nItemsPerRow; }
    // Exchanges items a and b as a drop of a on b does; false when the drop is refused.
    bool DropSwap(int a, int b);

    bool m_bPinnedFirst = true;

signals:
    void sgnRollVertical(int nStep);
    void sgnRollHorizontal(int nStep);
    void sgnDragFinish(int nFrom, int nTo);

protected:
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    bool m_bFirstAdd = true;
    bool m_bRolling = false;
    int m_nMode = 1;
    QList<QWidget*> m_items;
    int m_nItemsPerRow = -1;
    QWidget* m_pContainer = nullptr;
};

}  // namespace GXM
