#pragma once

// A vertically scrolling view of equally sized tiles that keeps only the
// tiles of the visible cells in its scene; their widgets are pooled and
// reused as the view scrolls.
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;

namespace GXM {

// Where the tiles come from: how many, how large, and how to make and fill one.
class GVThumbnailViewItem {
public:
    virtual ~GVThumbnailViewItem() = default;
    virtual QWidget* createItemWidget() = 0;
    virtual QSize itemSize() = 0;
    virtual void updateItemWidget(QWidget* pWidget, int index) = 0;
    virtual int itemCount() = 0;
    virtual void setItemWidgetEnabled(QWidget* pWidget, bool bEnabled) = 0;
};

class ThumbnailItem : public QGraphicsProxyWidget {
public:
    enum { Type = QGraphicsItem::UserType + 1 };
    explicit ThumbnailItem(QGraphicsItem* pParent = nullptr, Qt::WindowFlags flags = {});
    int type() const override { return Type; }
    int m_index = -1;  // the cell it last showed
};

class DynEnvThumbnailView : public QGraphicsView {
    Q_OBJECT
public:
    explicit DynEnvThumbnailView(QWidget* pParent = nullptr);
    // The source is not owned.
    void setItemSource(GVThumbnailViewItem* pSource, int hSpacing, int vSpacing);
    void resetItems();
    void disableAllItems();
    void enableAllItems();
    void clearItems();
    int indexOfWidget(QWidget* pWidget) const;
    // Null for a cell that is not in the scene.
    QWidget* widgetAt(int index) const;
    int indexAt(const QPointF& point) const;
    QPointF itemPos(int index) const;
    int columns() const { return m_nColumns; }
    int hSpacing() const { return m_nHSpacing; }
    int leftMargin() const { return m_nLeftMargin; }
    int pooledCount() const { return m_pool.size(); }
    const QList<int>& shownIndices() const { return m_shown; }

public slots:
    void updateCurrentShowItems(int nScrollValue);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void updateLayout();
    void preloadItems();
    void refreshShowItems(int nScrollValue);
    QList<int> itemsInRect(int x1, int y1, int x2, int y2) const;
    QList<int> visibleItems(int nScrollValue) const;
    ThumbnailItem* takeItem(int index);
    ThumbnailItem* newItem();
    int scrollValue() const;
    void takeSizes();

    QGraphicsScene* m_pScene = nullptr;
    GVThumbnailViewItem* m_pSource = nullptr;
    QList<ThumbnailItem*> m_pool;  // every item made, in order
    int m_nItemW = 0, m_nItemH = 0;
    int m_nColumns = 0, m_nRows = 0;
    int m_nHSpacing = 0, m_nVSpacing = 0, m_nMinHSpacing = 11;
    int m_nLeftMargin = 0, m_nRightMargin = 0;
    const int m_nTopMargin = 15, m_nBottomMargin = 0;
    const int m_nLeftReserve = 0, m_nRightReserve = 18;
    QList<int> m_shown;  // cells in the scene, in placing order
};

// One tile's data.
struct DynEnvGridItem {
    int m_nSensorCode = 69;
    QString m_strName;
    QString m_strChannelId;
    bool m_bSwitchOn = true;
    int m_nAlarmState = 0;
    float m_fValue = 4294967296.0f;  // no value yet
    bool m_bOnline = true;
};

class DynEnvThumbnailViewItem : public QWidget {
    Q_OBJECT
public:
    explicit DynEnvThumbnailViewItem(QWidget* pParent = nullptr);
    void setData(DynEnvGridItem item);
    void setButtonsEnabled(bool bEnabled);
    const DynEnvGridItem& data() const { return m_item; }
    QString valueToolTip() const;

signals:
    void sigPlayBtnClicked(QWidget* pItem);
    void sigControlBtnClicked(QWidget* pItem);
    void sgnUpdateContentValue();

public slots:
    void sltUpdateContentValue();

private slots:
    void slotPlayBtnClicked() { emit sigPlayBtnClicked(this); }
    void slotControlBtnClicked() { emit sigControlBtnClicked(this); }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    QWidget* m_pBigBg = nullptr;
    QLabel* m_pIcon = nullptr;
    QWidget* m_pException = nullptr;
    QWidget* m_pOffline = nullptr;
    QWidget* m_pOption = nullptr;
    QLabel* m_pName = nullptr;
    QPushButton* m_pOnOff = nullptr;
    QPushButton* m_pPlay = nullptr;
    QString m_strIconPath;
    DynEnvGridItem m_item;
};

}  // namespace GXM
