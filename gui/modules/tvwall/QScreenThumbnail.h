#pragma once

#include "client/components/TVMatrixRecords.h"

#include <QPixmap>
#include <QPushButton>
#include <QRectF>
#include <QStyledItemDelegate>
#include <QWidget>

#include <vector>

class QLabel;

namespace GXM {

class QZRLabel;
class QZRLineEdit;

// A button painting a wall's screens, each whole or split into its windows,
// or an add or no-layout picture; in view-rectangle mode it also shows and
// drags a view rectangle.
class QThumbnailButton : public QPushButton {
    Q_OBJECT
public:
    explicit QThumbnailButton(QWidget* pParent = nullptr);

    void SetAddState();
    void SetNoLayoutState();
    void SetWndLayout(const TVWallScreenMap& screens, const BandOprTaskMap& windows);
    void SetHoverFrame(bool bOn) { m_bHoverFrame = bOn; }
    void SetViewRectEnabled(bool bOn) { m_bViewRect = bOn; }
    void SetViewRect(int nLeft, int nTop, int nRight, int nBottom);

    // The rectangles painted, in pixels (computed at the first paint after a layout).
    const std::vector<QRectF>& Rects() const { return m_rects; }
    int PictureState() const { return m_nPicture; }
    void CalcWndRects();

signals:
    void sgnMousePress(QPoint pos);
    void sgnDrag();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    std::vector<QRectF> m_rects;
    QColor m_clrBack{53, 59, 72};
    QColor m_clrLine{255, 255, 255};
    QColor m_clrWnd{92, 101, 118};
    bool m_bHovered = false;
    bool m_bHoverFrame = true;
    int m_nPicture = -1;
    TVWallScreenMap m_screens;
    BandOprTaskMap m_windows;
    bool m_bViewRect = false;
    QRect m_viewRect;
    QPoint m_pressPoint;
    bool m_bDragging = false;
};

// What a tile shows, the number its constructor and signal carry.
enum class ThumbnailMode { Wall = 0, Task = 1, PlanStep = 2, Hover = 3 };
// What a tile's signal asks, the number it carries: picked, deleted or renamed.
enum class ThumbnailOperation { Pick = 0, Delete = 1, Rename = 2 };

// A tile of a wall picture with a title, an info text that can be edited in
// place, a delete button and selection and online markers; its ThumbnailMode
// picks which of them it shows.
class QScreenThumbnail : public QWidget {
    Q_OBJECT
public:
    QScreenThumbnail(QWidget* pParent, int nMode, int nWidth, int nHeight);

    void SetThumbnailInfo(int nId, const QString& strInfo, const QString& strTitle);
    void SetInfoText(const QString& strInfo);
    void GetThumbnailInfo(int& nId, QString& strInfo) const;
    int Id() const { return m_nId; }
    QString InfoText() const;
    QString Title() const;
    void ShowDefaultPicture();
    void SetWndLayout(const TVWallScreenMap& screens, const BandOprTaskMap& windows);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetOnline(bool bOnline);
    bool IsOnline() const { return m_bOnline; }
    int Mode() const { return m_nMode; }
    QThumbnailButton* Button() const { return m_pBtnScreen; }
    QZRLineEdit* InfoEdit() const { return m_pLineInfo; }

signals:
    void sgnThumbnailOperator(int nId, int nMode, int nOperation, QWidget* pThumb, QString strText);
    void sgnThumbnailDrag(QWidget* pThumb);

public slots:
    void OnBtnClicked();
    void OnDeleteBtnClicked();
    void OnFinishEditTitle();
    void OnDrag();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    int m_nMode = 0;
    int m_nId = -1;
    bool m_bOnline = false;
    bool m_bSelected = false;
    QWidget* m_pTitle = nullptr;
    QZRLabel* m_pLabTitle = nullptr;
    QThumbnailButton* m_pBtnScreen = nullptr;
    QLabel* m_pLabStay = nullptr;
    QZRLineEdit* m_pLineInfo = nullptr;
    QPushButton* m_pBtnRemove = nullptr;
    QLabel* m_pLabSel = nullptr;
    QLabel* m_pLabOnLine = nullptr;
    QString m_strTitle;
};

// Applies "skin/theme/QTVMatrixTaskCtrl/<object name>.qss" when it can be read.
void LoadTVWallSheet(QWidget* pWidget);
// A name from the platform as a tool tip that shows as written: a name that
// reads as markup is escaped, so it draws no pictures, links or layout.
QString TVWallToolTip(const QString& strText);

}  // namespace GXM

namespace GXM {

// Draws the step table's on/off pictures (column 5) and the row action
// icons of a selected row (column 8: play, up, down, delete).
class QTVMatrixTaskListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QTVMatrixTaskListDelegate(QObject* pParent = nullptr);
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The icon under the point (relative to the cell's top-left corner): 0 play, 1 up, 2 down, 3 delete, -1
    // none.
    int HitTestIcon(const QPoint& point, const QRect& cell, const QModelIndex& index) const;
    // The four icons' rectangles in a cell at (0, 0) of the size given.
    std::vector<QRect> IconRects(const QSize& cell) const;

private:
    QPixmap m_launch;
    QPixmap m_close;
    QPixmap m_icons[4];
};

}  // namespace GXM
