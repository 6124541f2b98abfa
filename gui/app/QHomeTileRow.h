#pragma once

#include <QVector>
#include <QWidget>

#include "gui/app/HomeTile.h"

class QLabel;
class QPushButton;

namespace GXM {

class PixmapButtonEx;

// A row of module tiles on the home page ("QHomeBasic", "QHomeExtended",
// "QHomeSetting"). A tile the menu rights allow is laid out; a tile whose
// module is not in this version is shown disabled with a tool tip.
class QHomeTileRow : public QWidget {
    Q_OBJECT
public:
    enum { kTileWidth = 128, kTileHeight = 96, kTileGap = 12, kLeft = 20, kTop = 30 };

    QHomeTileRow(const char* pszObjectName, const char* pszTitle, const HomeTile* pTiles, int nCount,
                 QWidget* pParent = nullptr);

    static const HomeTile* BasicTiles(int* pCount);
    static const HomeTile* ExtendedTiles(int* pCount);
    static const HomeTile* SettingTiles(int* pCount);

    int Count() const { return m_tiles.size(); }
    const HomeTile& Tile(int nIndex) const { return m_pTiles[nIndex]; }
    // The translation context of the row's texts ("QHomeBasic").
    const char* Context() const { return m_pszContext; }
    PixmapButtonEx* Button(int nIndex) const { return m_tiles.value(nIndex); }
    // Whether the tile is switched on (by menu right, or all at once); only
    // those are laid out. Every tile starts off.
    void SetTileEnabled(int nIndex, bool bEnabled);
    bool IsTileEnabled(int nIndex) const;
    // Enables the tiles whose module has a creator, disables the others.
    void RefreshAvailability();
    void LayoutTiles();
    // -1 for an index out of range or a disabled tile; 0 when clicked.
    int ClickTile(unsigned int nIndex);
    int IndexOf(const QString& strModuleClass) const;
    int Page() const { return m_nPage; }
    int PageCount() const;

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

private:
    int TilesPerPage() const;
    QString TrText(const char* pszText) const;

    const char* m_pszContext;
    const HomeTile* m_pTiles;
    QVector<PixmapButtonEx*> m_tiles;
    QVector<bool> m_allowed;
    QLabel* m_pTitle = nullptr;
    QLabel* m_pDetail = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pPrev = nullptr;
    int m_nPage = 0;
};

}  // namespace GXM
