#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace GXM {

// One face picture of the face strip (mode 0: grows under the pointer) or of a
// match item (mode 1: a placeholder face while empty). Only JPEG files are
// decoded. The widget owns the file it shows: replacing the picture leaves the
// old file to the caller, destroying the widget deletes it, and only ever a
// file under the file root.
class QPixmapWidget : public QWidget {
    Q_OBJECT
public:
    enum { kStripMode = 0, kMatchMode = 1 };

    QPixmapWidget(QWidget* pParent, int nMode);
    ~QPixmapWidget() override;

    // Files outside strRoot are never deleted; none are when it is empty.
    void SetFileRoot(const QString& strRoot) { m_strRoot = strRoot; }
    void SetPicture(const QString& strPath);
    // Deletes the file shown (when under the root) and forgets it.
    void RemovePictureFile();
    QString PicturePath() const { return m_strPath; }
    bool HasPicture() const { return !m_picture.isNull(); }

    // Deletes strPath when it lies under strRoot; false when it does not or cannot.
    static bool RemoveUnder(const QString& strRoot, const QString& strPath);
    // A JPEG file as a picture; a null picture for anything else.
    static QPixmap LoadJpeg(const QString& strPath);

signals:
    void sgnOnMouseEnter();
    void sgnOnMouseLeave();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    int m_nMode;
    QPixmap m_picture;
    QString m_strPath;
    QString m_strRoot;
};

}  // namespace GXM
