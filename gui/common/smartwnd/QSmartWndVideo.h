#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace GXM {

// The surface of a grid cell that the player draws into; without video it
// paints its background, the owner's pictures and a centred title.
class QSmartWndVideo : public QWidget {
    Q_OBJECT
public:
    explicit QSmartWndVideo(QWidget* pParent = nullptr);

    void SetText(const QString& strText);
    void ClearText();
    QString GetText() const { return m_strTitle; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor TextColor() const { return m_textColor; }
    void SetTextFont(const QFont& font);
    void SetTextSize(int nPointSize) { m_nMinTextSize = nPointSize; }
    void SetBgColor(const QColor& color);
    QColor BgColor() const { return m_bgColor; }
    void SetDefaultPixmap(const QPixmap& pixmap) { m_defaultPixmap = pixmap; }
    void AddPixmapItem(const QPixmap& pixmap, const QRectF& rel, const int& nMode);
    void ClearPixmapItems(bool bRepaint);
    int PixmapItemCount() const { return m_items.size(); }

    // The title's point size: the title font's, raised to the smallest title size.
    int TitlePointSize() const;
    // The font a cell's state line is drawn in: "CharacterFont" at the title size, normal weight.
    static QFont StateTextFont();
    // Where an item's picture goes for the current size and placement mode.
    QRect ItemRect(int nItem) const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    struct PixmapItem {
        QPixmap pixmap;
        QRectF rel;
    };

    QColor m_textColor{0xc2, 0xc5, 0xcc};
    QString m_strTitle;
    bool m_bTitlePending = false;
    QPixmap m_defaultPixmap;
    QList<PixmapItem> m_items;
    QColor m_bgColor{0x5c, 0x65, 0x76};
    QFont m_titleFont;
    int m_nMinTextSize = 0;
    int m_nPlacement = 0;
};

}  // namespace GXM
