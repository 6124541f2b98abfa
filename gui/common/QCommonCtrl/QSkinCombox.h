#pragma once

#include <QColor>
#include <QComboBox>
#include <QPixmap>

namespace GXM {

// The forms' combo box: skin pictures by state, only arrow and Enter keys, a popup as wide as its longest
// item.
class QSkinCombox : public QComboBox {
    Q_OBJECT
public:
    explicit QSkinCombox(QWidget* pParent = nullptr);

    void SetButtonPixmaps(const QPixmap& normal, const QPixmap& hovered, const QPixmap& pressed,
                          const QPixmap& disabled);
    void SetButtonStrip(const QPixmap& strip);
    void SetBackgroundPixmap(const QPixmap& background) { m_background = background; }
    int State() const { return m_nState; }
    // The width the popup list opens with.
    int PopupWidth(bool* pWidened = nullptr) const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void SetState(int nState);
    bool PopupActive() const;

    int m_nState = 0;
    QPixmap m_normal, m_hovered, m_pressed, m_disabled, m_background;
    QColor m_textColor = Qt::white;
    int m_nTextMargin = 6;
};

}  // namespace GXM
