#pragma once

#include <QRect>
#include <QVector>

#include "gui/common/QDlgSkin.h"

#include "gui/app/HomeTile.h"

class QLabel;
class QPushButton;

namespace GXM {

class PixmapButtonEx;

// A row of module tiles on the home page ("QHomeBasic", "QHomeExtended",
// "QHomeSetting"). A tile the menu rights allow is laid out, in rows and pages
// of 92 x 100 tiles on a 110 pixel pitch; a tile whose module is not in this
// version is shown disabled with a tool tip.
class QHomeTileRow : public QDlgSkin {
    Q_OBJECT
public:
    enum { kTileWidth = 92, kTileHeight = 100, kPitch = 110, kLeft = 42, kTop = 45 };

    // Where the tiles of one page go: a tile's place, or an empty rect when it
    // is not shown; whether the page buttons show.
    struct Placement {
        QVector<QRect> tiles;
        bool bNext = false;
        bool bPrev = false;
    };
    // columns = (width - 66) / 110, rows = (height - 67) / 110; enabled tiles
    // only, page by page; nothing at all when a page holds no tile.
    static Placement PlaceTiles(const QSize& size, const QVector<bool>& enabled, int nPage);

    QHomeTileRow(const char* pszObjectName, const char* pszTitle, const HomeTile* pTiles, int nCount,
                 QWidget* pParent = nullptr);

    static const HomeTile* BasicTiles(int* pCount);
    static const HomeTile* ExtendedTiles(int* pCount);
    static const HomeTile* SettingTiles(int* pCount);
    // The line under a tile's progress caption while its module is made.
    static QString WaitingText(const char* pszContext);

    int Count() const { return m_tiles.size(); }
    const HomeTile& Tile(int nIndex) const { return m_pTiles[nIndex]; }
    // The translation context of the row's texts ("QHomeBasic").
    const char* Context() const { return m_pszContext; }
    PixmapButtonEx* Button(int nIndex) const { return m_tiles.value(nIndex); }
    // Whether the tile is switched on (by menu right, or all at once); only
    // those are laid out. The tiles start off unless the row says otherwise.
    void SetTileEnabled(int nIndex, bool bEnabled);
    bool IsTileEnabled(int nIndex) const;
    // Tiles whose module has no creator stay disabled, with a tool tip.
    void RefreshAvailability();
    void LayoutTiles();
    // -1 for an index out of range or a disabled tile; 0 when clicked.
    int ClickTile(unsigned int nIndex);
    int IndexOf(const QString& strModuleClass) const;
    int Page() const { return m_nPage; }
    int PageCount() const;
    int Language() const { return m_nLanguage; }

signals:
    void sgnTileClicked(int nIndex);

private slots:
    void OnBtnClicked();
    void OnBtnEnter();
    void OnBtnLeave();
    void OnNextPage();
    void OnPrevPage();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // Keys are the home page's, as with any other child of it.
    void keyPressEvent(QKeyEvent* pEvent) override;
    // Where the detail line starts.
    virtual int DetailX() const;

private:
    QString TrText(const char* pszText) const;
    void ShowEnabledState(int nIndex);

    const char* m_pszContext;
    const HomeTile* m_pTiles;
    QVector<PixmapButtonEx*> m_tiles;
    QVector<bool> m_allowed;
    QVector<bool> m_available;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pDetail = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pPrev = nullptr;
    int m_nPage = 0;
    int m_nLanguage = 1;
    bool m_bIvs = true;
};

}  // namespace GXM
