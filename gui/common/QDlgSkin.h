#pragma once

#include <QDialog>
#include <QPixmap>
#include <QRect>

class QLabel;

namespace GXM {

class PixmapButtonEx;

// A label with the text colour and background colour (invalid colours are left alone).
QLabel* CreateColorLabel(QWidget* pParent, const QRect& rect, const QString& strText, const QColor& textColor,
                         const QColor& backColor);

// The base of the large frameless top-level windows: a skin picture fitted to
// any size, dragging (of itself or another window), a centred title and three
// ways of showing.
class QDlgSkin : public QDialog {
    Q_OBJECT
public:
    explicit QDlgSkin(QWidget* pParent = nullptr);
    ~QDlgSkin() override;

    bool SetSkin(const char* pszFormat, const QString& strPath, const QString& strSize,
                 const QString& strMinSize);
    static QSize ParseSize(const QString& strText);
    // Shares one picture per path between all windows.
    static bool LoadSharedPixmap(const QString& strPath, QPixmap*& pPixmap, const char* pszFormat);
    static int SharedPixmapCount();

    void SetDragTarget(QWidget* pTarget, bool bEnabled);
    void SetTitle(const QString& strText);
    QLabel* TitleLabel() const { return m_pTitle; }

    virtual QPoint SkinSplitPoint() const;
    QSize FitSize() const;
    QPoint CenteredPos() const;
    void ShowFull();
    void ShowNormal();
    void ShowCentered();
    virtual void SwitchSize();
    bool IsMaximised() const { return m_bMaximised; }
    // The names the shell's windows use for the show modes.
    bool IsMaximized() const { return m_bMaximised; }
    void Maximize() { ShowFull(); }
    void Restore() { ShowNormal(); }
    // Back at the remembered normal place and size unless maximised, then shown.
    void ShowSkinWindow();
    const QPixmap& Background() const { return m_background; }

    static void SetRoundMask(QWidget* pWidget, int nRoundX, int nRoundY);
    static PixmapButtonEx* CreateSheetButton(QWidget* pParent, const QPixmap& sheet, const QRect rects[5],
                                             const QString& strText);
    static PixmapButtonEx* CreateCutButton(QWidget* pParent, const QRect& geometry, const QPixmap pictures[5],
                                           const QString& strText);

public slots:
    void OnSwitchSize();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QRect WorkArea() const;
    void ReleaseSkin();

    QPixmap* m_pSkin = nullptr;
    int m_nPreferredWidth = -1;
    int m_nPreferredHeight = -1;
    int m_nMinWidth = -1;
    int m_nMinHeight = -1;
    QPixmap m_background;
    bool m_bMaximised = false;
    QLabel* m_pTitle = nullptr;
    bool m_bDragEnabled = false;
    QPoint m_dragOffset;
    QPoint m_normalPos;
    QWidget* m_pDragTarget = nullptr;
    bool m_bDragging = false;
};

}  // namespace GXM
