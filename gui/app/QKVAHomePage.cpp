/*
 * Builds the home page from three rows of tiles and the log-in panel, and turns a click on a tile
 * into sgnOpenModule. Positions are worked out in PlaceRows, from sizes alone, and set in
 * resizeEvent, which also carries out a click left by SetPendingTile. Rows are searched, refreshed
 * and switched on through the page, so callers need not know which row holds a module.
 */
#include "gui/app/QKVAHomePage.h"

#include <QFontMetrics>
#include <QLabel>

#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeSetting.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QDlgSkin.h"
#include "gui/common/QIniSettings.h"

namespace GXM {

QKVAHomePage::QKVAHomePage(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QKVAHomePage");
    setAttribute(Qt::WA_StyledBackground, true);
    LoadModuleStyleSheet(this, QStringLiteral("QKVAClient"), objectName());
    int nBasic = 0;
    int nExtended = 0;
    const HomeTile* pBasic = QHomeTileRow::BasicTiles(&nBasic);
    const HomeTile* pExtended = QHomeTileRow::ExtendedTiles(&nExtended);
    m_pBasic = new QHomeTileRow("QHomeBasic", QT_TRANSLATE_NOOP("QHomeBasic", "Basic"), pBasic, nBasic, this);
    m_pExtended = new QHomeTileRow("QHomeExtended", QT_TRANSLATE_NOOP("QHomeExtended", "Extend"), pExtended,
                                   nExtended, this);
    m_pSetting = new QHomeSetting(this);
    m_pLoginInfo = new QHomeLoginInfo(this);

    // The signal carries the address of a row's tile, so a receiver may use it only as long as
    // that row keeps the tile.
    for (QHomeTileRow* pRow : {m_pBasic, m_pExtended, m_pSetting})
        connect(pRow, &QHomeTileRow::sgnTileClicked, this,
                [this, pRow](int nIndex) { emit sgnOpenModule(&pRow->Tile(nIndex)); });
    connect(m_pLoginInfo, &QHomeLoginInfo::sgnWant2ExchangeUser, this, &QKVAHomePage::sgnWant2ExchangeUser);
    connect(m_pLoginInfo, &QHomeLoginInfo::sgnExchangePwdFinish, this, &QKVAHomePage::sgnExchangePwdFinish,
            Qt::QueuedConnection);
    // No text of its own; the style sheet gives it any look it has.
    m_pBottom = CreateColorLabel(this, QRect(), QString(), QColor(0x5C, 0x65, 0x76), QColor());
    m_pBottom->setObjectName("TarselLogFontStyle");
    m_pBottom->setAlignment(Qt::AlignCenter);
}

// For a page of 1000 x 705 and a panel needing 150, h is 200 and the panel keeps 208. The basic
// row is 720 wide from x 34 to 754, the panel starts at 757, and the lower rows start at y 230 and
// 435. A panel needing 300 would leave the basic row 628.
QKVAHomePage::Geometry QKVAHomePage::PlaceRows(const QSize& page, int nPanelWidth, int nBottomTextWidth)
{
    Geometry out;
    const int h = (page.height() - 105) / 3;
    // The panel is 208 wide, or as wide as its texts need; the basic row gives way.
    const int nPanel = qMax(int(kPanelWidth), nPanelWidth);
    out.basic = QRect(34, 25, page.width() - 72 - nPanel, h);
    out.loginInfo = QRect(out.basic.width() + 37, 25, nPanel, h);
    out.extended = QRect(34, h + 30, page.width() - 68, h);
    out.setting = QRect(34, 2 * h + 35, page.width() - 68, h);
    out.bottom =
        QRect((page.width() - (nBottomTextWidth + 3)) / 2, page.height() - 25, nBottomTextWidth + 3, 25);
    return out;
}

// Rows are tried from top to bottom and the first match wins. Without a match the outputs stay
// untouched, so the caller must look at the result first.
bool QKVAHomePage::FindTile(const QString& strModuleClass, QHomeTileRow** ppRow, int* pIndex) const
{
    for (QHomeTileRow* pRow : {m_pBasic, m_pExtended, m_pSetting}) {
        const int nIndex = pRow->IndexOf(strModuleClass);
        if (nIndex >= 0) {
            *ppRow = pRow;
            *pIndex = nIndex;
            return true;
        }
    }
    return false;
}

void QKVAHomePage::RefreshTiles()
{
    for (QHomeTileRow* pRow : {m_pBasic, m_pExtended, m_pSetting}) {
        pRow->RefreshAvailability();
        pRow->LayoutTiles();
    }
}

void QKVAHomePage::SetLoginInfo(const QString& strUser, const QString& strServer)
{
    // The present address is handed back in, because the panel's setter takes all three values and
    // would otherwise replace it.
    m_pLoginInfo->SetLoginInfo(strUser, strServer, m_pLoginInfo->WebUrl());
}

bool QKVAHomePage::IsIvsModuleEnabled()
{
    QIniSettings ini(QAppPaths::SettingsFile());
    // A missing type reads as 1, so the IVS setting does not matter then; with type 2 a missing
    // enable reads as 0 and the answer is false.
    if (ini.ReadInt("Language", "type", 1) != 2)
        return true;
    return ini.ReadInt("IVSModule", "enable", 0) == 1;
}

int QKVAHomePage::EnableAllTiles()
{
    for (int i : {0, 2, 4, 3, 5, 1})
        m_pBasic->SetTileEnabled(i, true);
    const bool bIvs = IsIvsModuleEnabled();
    // Tiles 4 to 8 are the IVS ones; together with the list below the indices 0 to 13 are each set
    // once.
    for (int i = 4; i <= 8; ++i)
        m_pExtended->SetTileEnabled(i, bIvs);
    // 13 is our record query tile, which goes with the others.
    for (int i : {9, 10, 2, 12, 11, 3, 0, 1, 13})
        m_pExtended->SetTileEnabled(i, true);
    for (int i = 0; i < 4; ++i)
        m_pSetting->SetTileEnabled(i, true);
    return 0;
}

// Stored unchecked: a value outside 0 to 5 clicks nothing and is dropped at the next resize.
int QKVAHomePage::SetPendingTile(int nIndex)
{
    m_nPendingTile = nIndex;
    return 0;
}

void QKVAHomePage::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const Geometry place = PlaceRows(size(), m_pLoginInfo->minimumSizeHint().width(),
                                     m_pBottom->fontMetrics().horizontalAdvance(m_pBottom->text()));
    m_pBasic->setGeometry(place.basic);
    m_pLoginInfo->setGeometry(place.loginInfo);
    m_pExtended->setGeometry(place.extended);
    m_pSetting->setGeometry(place.setting);
    m_pBottom->setGeometry(place.bottom);
    // Done after the rows have their geometry. The reset below makes the request count for one
    // resize, so later ones do not open the module again.
    if (m_nPendingTile >= 0 && m_nPendingTile <= 5)
        m_pBasic->ClickTile(unsigned(m_nPendingTile));
    m_nPendingTile = -1;
}

}  // namespace GXM
