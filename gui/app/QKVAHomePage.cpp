#include "gui/app/QKVAHomePage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "gui/app/QHomeLoginInfo.h"
#include "gui/app/QHomeSetting.h"
#include "gui/app/QHomeTileRow.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

namespace GXM {

QKVAHomePage::QKVAHomePage(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QKVAHomePage");
    setAttribute(Qt::WA_StyledBackground, true);
    int nBasic = 0;
    int nExtended = 0;
    const HomeTile* pBasic = QHomeTileRow::BasicTiles(&nBasic);
    const HomeTile* pExtended = QHomeTileRow::ExtendedTiles(&nExtended);
    m_pBasic = new QHomeTileRow("QHomeBasic", QT_TRANSLATE_NOOP("QHomeBasic", "Basic"), pBasic, nBasic, this);
    m_pExtended = new QHomeTileRow("QHomeExtended", QT_TRANSLATE_NOOP("QHomeExtended", "Extend"), pExtended,
                                   nExtended, this);
    m_pSetting = new QHomeSetting(this);
    m_pLoginInfo = new QHomeLoginInfo(this);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 12, 16, 12);
    pLayout->setSpacing(12);
    auto* pTop = new QHBoxLayout;
    pTop->addWidget(m_pBasic, 1);
    pTop->addWidget(m_pLoginInfo, 0, Qt::AlignTop);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pExtended);
    pLayout->addWidget(m_pSetting);
    pLayout->addStretch(1);

    for (QHomeTileRow* pRow : {m_pBasic, m_pExtended, m_pSetting})
        connect(pRow, &QHomeTileRow::sgnTileClicked, this,
                [this, pRow](int nIndex) { emit sgnOpenModule(&pRow->Tile(nIndex)); });
    connect(m_pLoginInfo, &QHomeLoginInfo::sgnWant2ExchangeUser, this, &QKVAHomePage::sgnWant2ExchangeUser);
    connect(m_pLoginInfo, &QHomeLoginInfo::sgnExchangePwdFinish, this, &QKVAHomePage::sgnExchangePwdFinish,
            Qt::QueuedConnection);
}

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
    m_pLoginInfo->SetLoginInfo(strUser, strServer, m_pLoginInfo->WebUrl());
}

bool QKVAHomePage::IsIvsModuleEnabled()
{
    QIniSettings ini(QAppPaths::SettingsFile());
    if (ini.ReadInt("Language", "type", 1) != 2)
        return true;
    return ini.ReadInt("IVSModule", "enable", 0) == 1;
}

int QKVAHomePage::EnableAllTiles()
{
    for (int i : {0, 2, 4, 3, 5, 1})
        m_pBasic->SetTileEnabled(i, true);
    const bool bIvs = IsIvsModuleEnabled();
    for (int i = 4; i <= 8; ++i)
        m_pExtended->SetTileEnabled(i, bIvs);
    for (int i : {9, 10, 2, 12, 11, 3, 0, 1, 13})
        m_pExtended->SetTileEnabled(i, true);
    for (int i = 0; i < 4; ++i)
        m_pSetting->SetTileEnabled(i, true);
    return 0;
}

int QKVAHomePage::SetPendingTile(int nIndex)
{
    m_nPendingTile = nIndex;
    return 0;
}

void QKVAHomePage::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_nPendingTile >= 0 && m_nPendingTile <= 5)
        m_pBasic->ClickTile(unsigned(m_nPendingTile));
    m_nPendingTile = -1;
}

}  // namespace GXM
