#pragma once

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>

class QTimer;

namespace GXM {

class QPixmapWidget;

// The face strip: the eight latest face snapshots in a row, newest at the
// right. Faces wait in a queue (the newest 100) and one a second moves in;
// while the pointer rests on a thumbnail the strip stands still and new faces
// are dropped. A thumbnail deletes its old file before it shows another.
class CFaceListDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kThumbnails = 8;
    static constexpr int kMaxQueued = 100;

    // Files are deleted only under strRoot (the face writer's folder).
    explicit CFaceListDlg(QWidget* pParent, const QString& strRoot = QString());
    ~CFaceListDlg() override;

    int AddFace(const char* pszChannelId, const char* pszPicturePath);
    int QueuedFaces() const { return m_queue.size(); }
    // Faces taken into the queue since construction.
    int FacesAdded() const { return m_nAdded; }
    // Leftmost first.
    const QList<QPixmapWidget*>& Thumbnails() const { return m_order; }
    bool IsFrozen() const { return m_bHover; }

public slots:
    void OnUpdateTimerOut();
    void OnMouseEnterPixmapWidget();
    void OnMouseLeavePixmapWidget();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    struct Face {
        QString strPath;
        QString strChannelId;
    };
    void UpdateLayout();

    QString m_strRoot;
    QTimer* m_pTimer = nullptr;
    bool m_bHover = false;
    int m_nAdded = 0;
    QRect m_rects[kThumbnails];
    QList<QPixmapWidget*> m_order;
    QList<Face> m_queue;
};

}  // namespace GXM
