/*
 * Feeds the settings table to QHomeTileRow, enables two of its tiles and places the detail text.
 */
#include "gui/app/QHomeSetting.h"

namespace GXM {

namespace {
// These are positions in the kSetting table of QHomeTileRow; reordering that table means changing
// them too.
enum { kLocalConfigTile = 0, kLocalResMgrTile = 3 };

const HomeTile* Tiles()
{
    int nCount = 0;
    return QHomeTileRow::SettingTiles(&nCount);
}

int TileCount()
{
    int nCount = 0;
    QHomeTileRow::SettingTiles(&nCount);
    return nCount;
}
}  // namespace

QHomeSetting::QHomeSetting(QWidget* pParent)
    : QHomeTileRow("QHomeSetting", QT_TRANSLATE_NOOP("QHomeSetting", "Config"), Tiles(), TileCount(), pParent)
{
    SetTileEnabled(kLocalConfigTile, true);
    SetTileEnabled(kLocalResMgrTile, true);
}

int QHomeSetting::DetailX() const
{
    return Language() == 2 ? 70 : 63;
}

}  // namespace GXM
