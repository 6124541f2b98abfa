// The task editor's wall and task buttons and the strip of tiles they open.
#include "gui/modules/tvwall/QListShowArea.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"

#include "client/components/ITVMatrixTaskComponent.h"

#include "wbl/log/DPrintLog.h"

#include <QLayout>

namespace GXM {

namespace {
constexpr int kTileSize = 120;
// The strip's 120-pixel tiles show whole above its scroll bar.
constexpr int kListAreaHeight = 165;
}  // namespace

QString QSetMatrixTaskDlg::WallName(int nWallId) const
{
    for (size_t i = 0; i < m_wallIds.size() && i < m_wallNames.size(); ++i)
        if (m_wallIds[i] == nWallId)
            return m_wallNames[i];
    return QString();
}

std::vector<QScreenThumbnail*> QSetMatrixTaskDlg::WallTiles() const
{
    std::vector<QScreenThumbnail*> tiles;
    for (int nId : m_wallIds)
        if (QScreenThumbnail* pTile = WallTile(nId))
            tiles.push_back(pTile);
    return tiles;
}

QScreenThumbnail* QSetMatrixTaskDlg::WallTile(int nWallId) const
{
    const auto it = m_wallTiles.find(nWallId);
    return it == m_wallTiles.end() ? nullptr : it->second;
}

void QSetMatrixTaskDlg::MakeWallTiles()
{
    ClearWallTiles();
    for (size_t i = 0; i < m_wallIds.size() && i < m_wallNames.size(); ++i) {
        auto* pTile = new QScreenThumbnail(m_pListArea->GetThumbWidget(),
                                           static_cast<int>(ThumbnailMode::Wall), kTileSize, kTileSize);
        pTile->SetThumbnailInfo(m_wallIds[i], m_wallNames[i], QString());
        pTile->ShowDefaultPicture();
        pTile->SetSelected(m_wallIds[i] == m_nCurWallId);
        pTile->hide();
        connect(pTile, &QScreenThumbnail::sgnThumbnailOperator, this,
                &QSetMatrixTaskDlg::OnThumbnailOperator);
        m_wallTiles[m_wallIds[i]] = pTile;
    }
}

void QSetMatrixTaskDlg::ClearWallTiles()
{
    if (m_pBtnWallList->isChecked())
        m_pListArea->RemoveAllThumbs();
    for (auto& tile : m_wallTiles) {
        tile.second->hide();
        tile.second->deleteLater();
    }
    m_wallTiles.clear();
}

void QSetMatrixTaskDlg::ShowListButtonTexts()
{
    m_pBtnWallList->SetElidedText(WallName(m_nCurWallId));
    QString strTask = tr("New Task");
    if (m_nCurTaskId >= 0 && m_pTask != nullptr) {
        const std::string strName = m_pTask->GetTaskName(m_nCurTaskId);
        if (!strName.empty())
            strTask = QString::fromUtf8(strName.c_str());
    }
    m_pBtnTaskList->SetElidedText(strTask);
}

void QSetMatrixTaskDlg::PlaceListArea()
{
    if (m_pListArea == nullptr || !m_pListArea->isVisible())
        return;
    // Over the top of the wall picture.
    const QPoint at = m_pWndBk->mapTo(this, QPoint(0, 0));
    m_pListArea->setGeometry(at.x() + 16, at.y() + 9, m_pWndBk->width(), kListAreaHeight);
    // The strip takes its width before the tiles are laid out in it.
    if (QLayout* pLayout = m_pListArea->layout())
        pLayout->activate();
    m_pListArea->raise();
}

void QSetMatrixTaskDlg::HideListArea()
{
    m_pBtnWallList->setChecked(false);
    m_pBtnTaskList->setChecked(false);
    m_pListArea->RemoveAllThumbs();
    m_pListArea->hide();
}

void QSetMatrixTaskDlg::FillListArea(bool bWalls)
{
    m_pListArea->RemoveAllThumbs();
    // The strip's other tiles share its widget: none of them may lie over these.
    for (const auto& tile : bWalls ? m_taskTiles : m_wallTiles)
        tile.second->hide();
    const std::map<int, QScreenThumbnail*>& tiles = bWalls ? m_wallTiles : m_taskTiles;
    const int nCurrent = bWalls ? m_nCurWallId : m_nCurTaskId;
    for (const auto& tile : tiles) {
        tile.second->SetSelected(tile.first == nCurrent);
        m_pListArea->AddThumb(tile.second);
    }
}

void QSetMatrixTaskDlg::OnBtnTVWallListClick()
{
    const bool bOpen = m_pBtnWallList->isChecked();
    m_pBtnTaskList->setChecked(false);
    m_pListArea->RemoveAllThumbs();
    if (!bOpen) {
        m_pListArea->hide();
        return;
    }
    m_pListArea->show();
    PlaceListArea();
    FillListArea(true);
}

void QSetMatrixTaskDlg::OnBtnTVTaskListClick()
{
    const bool bOpen = m_pBtnTaskList->isChecked();
    m_pBtnWallList->setChecked(false);
    m_pListArea->RemoveAllThumbs();
    if (!bOpen) {
        m_pListArea->hide();
        return;
    }
    m_pListArea->show();
    PlaceListArea();
    FillListArea(false);
}

void QSetMatrixTaskDlg::OnTVWallNotifyMsg(int nOperation, uint32_t nWallId)
{
    WBL_LOG("TVWall", wbl::DPrintLog::LEVEL_INFO,
            "QSetMatrixTaskDlg::OnTVWallNotifyMsg nOptType=%d tvWallID=%d", nOperation, int(nWallId));
    if (m_pTask == nullptr || nOperation < 0 || nOperation > 3)
        return;
    // The wall list is taken again; the toast says what became of the wall shown.
    const bool bCurrent = int(nWallId) == m_nCurWallId;
    QString strText;
    if (nOperation == 0 && m_nCurWallId < 0)
        strText = tr("modify tvwall info");
    else if ((nOperation == 1 || nOperation == 3) && bCurrent)
        strText = tr("modify tvwall info");
    // The wall shown changed on the server: its configuration is asked for again and the
    // wall is drawn anew from the answer, its screens as the server has them now.
    if (nOperation == 1 && bCurrent)
        m_pTask->SelectTVWall(m_nCurWallId);
    else if (nOperation == 2 && bCurrent)
        strText = tr("delete a tvwall");
    if (!strText.isEmpty())
        emit sgnShowNotify(strText);
}

}  // namespace GXM
