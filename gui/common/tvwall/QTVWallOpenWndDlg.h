#pragma once

#include "gui/common/tvwall/QOpenWndTitleDlg.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace GXM {

class QSmartWnd;

// A window opened on a TV-wall screen: a one-cell grid under its own title
// bar, moved and resized with the mouse inside the screen's drawing area, its
// place kept in percent of that area.
class QTVWallOpenWndDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTVWallOpenWndDlg(QWidget* pParent = nullptr);

    void Init(int nScreenId, int nWndIndex);
    // What a window of that index is called, on its title and in the task's layout.
    static QString DefaultTitle(int nWndIndex);
    // In the screen widget's pixels.
    void SetPixelRect(float x, float y, float w, float h);
    // Relative to the drawing area's origin.
    void GetPixelRect(float& x, float& y, float& w, float& h) const;
    void UpdateRelativeRect();
    void GetRelativeRect(float& fLeft, float& fTop, float& fWidth, float& fHeight) const;
    void SetRelativeRect(float fLeft, float fTop, float fWidth, float fHeight);
    void SetMovable(bool bMovable) { m_bMovable = bMovable; }
    bool IsMovable() const { return m_bMovable; }
    bool IsMaximised() const { return m_bMaximised; }
    void SetTitleText(const QString& strText);
    QString GetTitleText() const { return m_strTitle; }
    void SetVideoText(int nCell, int nCount, bool bOnline);
    void SetFocusCell(int nCell);
    void SetFrameFlag(bool bFlag);
    void SetSelCheck(bool bChecked);
    bool IsSelChecked() const;
    void SetSelCheckVisible(bool bVisible);
    void SetStartCheck(bool bChecked);
    bool IsStartChecked() const;
    void SetSoundCheck(bool bChecked);
    bool IsSoundChecked() const;
    void EmitSizeChanged();
    int GetLevel() const { return m_nLevel; }
    void SetLevel(int nLevel) { m_nLevel = nLevel; }
    int GetWndIndex() const { return m_nWndIndex; }
    int GetScreenId() const { return m_nScreenId; }
    QSmartWnd* Grid() const { return m_pGrid; }
    QOpenWndTitleDlg* TitleBar() const { return m_pTitle; }

signals:
    void sgnWndSizeChanged(int nScreenId, int nWndIndex);
    void sgnChildWndClose(int nScreenId, int nWndIndex);
    void sgnWndSelect(int nScreenId, int nWndIndex);
    void sgnWndZOrderChanged(int nScreenId, int nWndIndex);
    void sgnAcceptDropEvent(void* pFirst, void* pSecond);
    void sgnChildWndFull(int nScreenId, int nWndIndex);
    void sgnChildWndOpen_4(int nScreenId, int nWndIndex, int nCount);
    void sgnOpenTitleSelect(bool bChecked);
    void sgnOpenTitileStart(bool bChecked, int nWndIndex);
    void sgnChildWndSound(bool bOn, int nWndIndex);
    void sgnOpenWndChange();

public slots:
    void OnOperateTitleWnd(GXM::TVMatrix_Child_Wnd op);
    void OnMouseEnter(int n);
    void OnMouseLeave(int n);
    void OnLBtnDownClick(int n, int x, int y);
    void OnLDBCilck(int n, int x, int y, int nShowMode);
    void OnLBtnReleseClick(int n, int x, int y);
    void OnCheckDialogLockClick(bool bLocked);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    int ZoneAt(const QPoint& p) const;
    void SetCursorOfZone(int nZone);
    void Resize(const QPoint& parentPos);
    void Drag(const QPoint& globalPos);
    // The float members follow the geometry by the pixel differences.
    void TakeGeometry(const QRect& rect);
    void ToggleMaximised();
    int DrawWidth() const;
    int DrawHeight() const;

    float m_fX = 0, m_fY = 0, m_fW = 0, m_fH = 0;
    bool m_bMovable = false;
    QSmartWnd* m_pGrid = nullptr;
    QOpenWndTitleDlg* m_pTitle = nullptr;
    bool m_bMaximised = false;
    bool m_bDragging = false;
    // A press in the grid: the offset is taken at the first move, where the cursor is known.
    bool m_bDragPending = false;
    int m_nLevel = 0;
    int m_nScreenId = 0;
    int m_nWndIndex = 0;
    QString m_strTitle;
    QRect m_titleRect;
    float m_rel[4] = {0, 0, 0, 0};
    float m_saved[4] = {0, 0, 0, 0};
    QPoint m_dragOffset;
    int m_nZone = 0;
    bool m_bResized = false;
    QColor m_boundColor{115, 139, 187};
    QColor m_emptyColor{92, 101, 118};
};

}  // namespace GXM
