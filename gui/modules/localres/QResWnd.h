#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace GXM {

class QIvsPicRuleDrawer;

// The picture area of a resource cell: draws the thumbnail, or a box with a
// caption when there is none, and reports the clicks on it.
class QResWnd : public QWidget {
    Q_OBJECT
public:
    explicit QResWnd(int nWidgetId, QWidget* pParent = nullptr);
    ~QResWnd() override;
    int WidgetId() const { return m_nWidgetId; }
    // strRulesOf: the picture file whose intelligent-video rules are drawn over it.
    void SetThumb(const QImage& image, const QString& strRulesOf = QString());
    void ClearThumb();
    bool HasThumb() const { return !m_picture.isNull(); }
    // A caption drawn over the box while there is no picture; empty: none.
    void SetText(const QString& strText);
    QString Text() const { return m_strText; }
    // The font a caption is drawn in over an area of that height.
    static QFont CaptionFont(int nHeight);
    // The thumbnails are the program's largest pictures: Qt's shared pixmap
    // cache is kept to this many kilobytes and emptied after each of them.
    static constexpr int kPixmapCacheKb = 1;
    bool HasRules() const;

signals:
    // Widget id, position in the area, Ctrl held.
    void sgnClick(int nWidgetId, int nPointX, int nPointY, bool bMulSelect);
    void sgnRClick(int nWidgetId, int nPointX, int nPointY);
    void sgnDBClick(int nWidgetId, int nPointX, int nPointY);
    void sgnShiftClick(int nWidgetId);
    void sgnSetPixmap(const QString& strPath, bool bScaled);

public slots:
    // Reads a picture file into the area: scaled to the area's size, or whole.
    void OnSetPixmap(const QString& strPath, bool bScaled);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    void LoadRules(const QString& strPath);

    int m_nWidgetId;
    QIvsPicRuleDrawer* m_pRules = nullptr;
    QString m_strText;
    QString m_strPath;
    QPixmap m_picture;
};

}  // namespace GXM
