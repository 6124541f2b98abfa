#pragma once

#include <QWidget>

namespace GXM {

class QThumbContainer;

// A horizontal strip of wall or task tiles that opens over the wall picture.
class QListShowArea : public QWidget {
    Q_OBJECT
public:
    explicit QListShowArea(QWidget* pParent);

    // The parent of the tiles.
    QWidget* GetThumbWidget() const;
    // Appends a tile at the end of the strip.
    void AddThumb(QWidget* pThumb);
    // Takes every tile out of the strip, deleting none.
    void RemoveAllThumbs();
    // Takes the tile out of the strip, hides it and deletes it once its
    // signals have returned.
    void RemoveThumb(QWidget* pThumb);
    int ThumbCount() const;
    QWidget* ThumbAt(int nIndex) const;
    QThumbContainer* Container() const { return m_pThumbContainer; }

private:
    QThumbContainer* m_pThumbContainer = nullptr;
};

}  // namespace GXM
