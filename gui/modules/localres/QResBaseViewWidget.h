#pragma once

#include "gui/modules/localres/QLocalResItem.h"

#include <QWidget>

class QFontMetrics;
class QLineEdit;

namespace GXM {

class QResWnd;

// One resource cell: the picture area above a one-line title, a copy of the
// file's record, and the selection mark.
class QResBaseViewWidget : public QWidget {
    Q_OBJECT
public:
    QResBaseViewWidget(int nWidgetId, QWidget* pParent, bool bDrawMark, bool bShowTitle);
    // Places the picture area and the title for a cell of this size.
    int SetWidgetSize(int nWidth, int nHeight);
    int SetResItemInfo(const ResFileItem_Info_t* pInfo);
    const ResFileItem_Info_t& Item() const { return m_item; }
    int WidgetId() const { return m_nWidgetID; }
    // The file is read later, on the event loop.
    void SetPixmap(const QString& strPath, const bool& bScaled);
    void SetThumb(const QImage& image);
    bool HasThumb() const;
    void SetText(const QString& strText);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    QResWnd* PictureArea() const { return m_pResWnd; }
    QLineEdit* Title() const { return m_pTitle; }
    // The titles' look, set once on the widget that holds the cells.
    static QString TitleStyleSheet();
    // The name as tool-tip lines no wider than nLimit pixels of the metrics.
    static QString MakeToolTipText(const QString& strText, const QFontMetrics& metrics, int nLimit);

signals:
    void sgnLeftClick(int nWidgetID, int posx, int posy, GXM::ResFileItem_Info_t* pInfo, bool bMulSelect);
    void sgnRightClick(int nWidgetID, int posx, int posy, GXM::ResFileItem_Info_t* pInfo);
    void sgnDBClick(int nWidgetID, int posx, int posy, GXM::ResFileItem_Info_t* pInfo);
    void sgnShitLeftPress(int nWidgetId);

public slots:
    void OnClick(int nWndNum, int nPointX, int nPointY, bool bMulSelect);
    void OnRClick(int nWndNum, int nPointX, int nPointY);
    void OnDBClick(int nWndNum, int nPointX, int nPointY);
    void OnShitLeftClick(int nWndId);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void PlaceParts(int nWidth, int nHeight);

    bool m_bDrawMark;
    bool m_bShowTitle;
    bool m_bSelected = false;
    int m_nWidgetID;
    QResWnd* m_pResWnd;
    QLineEdit* m_pTitle;
    ResFileItem_Info_t m_item;
};

}  // namespace GXM
