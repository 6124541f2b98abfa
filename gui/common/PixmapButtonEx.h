#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

class QMouseEvent;

namespace GXM {

// A push button drawn from pictures, one per state, in two sets; its text over
// the picture, cut with an ellipsis when too long.
class PixmapButtonEx : public QPushButton {
    Q_OBJECT
public:
    enum State { StateHover = 0, StatePressed = 1, StateNormal = 2, StateSelected = 4 };

    explicit PixmapButtonEx(QWidget* pParent = nullptr);
    PixmapButtonEx(const QString& strText, QWidget* pParent);
    PixmapButtonEx(const QString& strStripPath, const QString& strText, QWidget* pParent);

    void SetText(const QString& strText);
    QString FullText() const { return m_strFullText; }
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    bool SetPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                    const QPixmap& disabled, const QPixmap& selected);
    void SetPixmapFiles(const QString& strNormal, const QString& strHover, const QString& strPressed,
                        const QString& strDisabled, const QString& strSelected);
    void SetPixmapStrip(const QString& strPath);
    void SetAltPixmapStrip(const QString& strPath);
    // The five states from one monochrome SVG, tinted by the palette, on a plain background.
    void SetSvgIcon(const QString& strPath, const QSize& size);
    void UseFirstSet(bool bFirst);
    bool IsFirstSet() const { return m_bFirstSet; }
    void ResizeToPixmap();

    void SetTextPosition(int nPosition) { m_nTextPos = nPosition; }
    void SetKeepSelectedOnHover(bool bKeep) { m_bKeepSelectedLook = bKeep; }
    void SetTextColor(const QColor& color) { m_normalTextColor = color; }

    int VisualState() const { return m_nState; }
    // The picture that paints the current state, null when it paints as a plain button.
    QPixmap CurrentPixmap() const;

    int m_nTextPos = 0;  // 0 centred, 1 left, 2 right, 3 bottom centre
    bool m_bKeepSelectedLook = true;
    QColor m_normalTextColor = Qt::black;
    QColor m_otherTextColor = Qt::black;

signals:
    void sgnRightClicked(QMouseEvent* pEvent);
    void sgnLeftClicked(QMouseEvent* pEvent);
    void sgnReleased();
    void sgnEnter();
    void sgnLeave();
    void sgnMove(QMouseEvent* pEvent);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void Init();
    void SetState(int nState);
    static void LoadStrip(const QString& strPath, QPixmap* pTargets[5]);

    QPixmap m_hover, m_pressed, m_normal, m_disabled, m_selected;
    int m_nState = StateNormal;
    bool m_bSelected = false;
    QPixmap m_altHover, m_altPressed, m_altNormal, m_altDisabled, m_altSelected;
    bool m_bFirstSet = true;
    QString m_strFullText;
    // The tool tip the last resize gave an elided text; a tip set from outside is kept.
    QString m_strElideTip;
};

}  // namespace GXM
