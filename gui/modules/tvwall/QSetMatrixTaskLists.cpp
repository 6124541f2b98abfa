// The task editor's walls and tasks: the lists the platform answers, the wall and
// task buttons, the strip of tiles they open and the picking of a wall or task.
#include "gui/modules/tvwall/QListShowArea.h"
#include "gui/modules/tvwall/QScreenThumbnail.h"
#include "gui/modules/tvwall/QSetMatrixTaskDlg.h"
#include "gui/modules/tvwall/QTVStepDialogs.h"
#include "gui/modules/tvwall/QTVWallScreenSwitchDlg.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/QCommonCtrl/WaitingWidget.h"
#include "gui/common/tvwall/QGraphicConfigWnd.h"
#include "gui/modules/tvwall/QSetMatrixPlanDlg.h"

#include "wbl/log/DPrintLog.h"

#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include "gui/modules/tvwall/MatrixStepModel.h"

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

void QSetMatrixTaskDlg::RefreshWallList()
{
    if (m_pTask == nullptr)
        return;
    std::vector<TVWallItem> walls;
    m_pTask->GetUsableTvWallList(&walls);
    m_wallIds.clear();
    m_wallNames.clear();
    for (const TVWallItem& w : walls) {
        m_wallNames.push_back(QString::fromUtf8(w.name.c_str()));
        m_wallIds.push_back(w.id);
    }
    MakeWallTiles();
    int nIndex = -1;
    for (size_t i = 0; i < m_wallIds.size(); ++i)
        if (m_wallIds[i] == m_nCurWallId)
            nIndex = int(i);
    if (nIndex < 0 && !m_wallIds.empty())
        nIndex = 0;
    // A visible plan editor follows a renamed wall.
    if (nIndex >= 0 && m_wallIds[size_t(nIndex)] == m_nCurWallId && m_pPlanDlg != nullptr &&
        m_pPlanDlg->isVisible())
        m_pPlanDlg->SetWallName(m_wallNames[size_t(nIndex)]);
    if (nIndex >= 0 && (m_nCurWallId != m_wallIds[size_t(nIndex)] || m_nCurWallId < 0)) {
        SelectWallAt(nIndex, true);
    } else if (nIndex < 0) {
        // No wall left: nothing is shown and the task tiles go.
        m_pWndGraphicConfig->ClearTaskData();
        m_pWndGraphicConfig->ResetWall();
        m_pSwitchDlg->ResetScreens();
        ClearTaskTiles();
        m_pStepModel->Clear();
        m_nCurWallId = m_nCurTaskId = -1;
        Draft().Settle(false);
    }
    ShowListButtonTexts();
    if (m_pBtnWallList->isChecked())
        FillListArea(true);
    UpdateButtons();
}

void QSetMatrixTaskDlg::SelectWallAt(int nIndex, bool bLoad)
{
    if (nIndex < 0 || nIndex >= int(m_wallIds.size()) || m_pTask == nullptr)
        return;
    const int nWall = m_wallIds[size_t(nIndex)];
    if (nWall == m_nCurWallId && bLoad)
        return;
    if (!AskDiscardChanges())
        return;
    StopTaskWaiting();
    m_nCurWallId = nWall;
    ResetTaskEditing();
    ClearTaskTiles();
    m_pWndGraphicConfig->ResetWall();
    m_pWndGraphicConfig->SetTVWallId(nWall);
    m_pSwitchDlg->ResetScreens();
    m_pSwitchDlg->SetTVWallId(nWall);
    if (m_pPlanDlg != nullptr && m_pPlanDlg->WallId() != nWall)
        m_pPlanDlg->hide();
    if (bLoad) {
        // The other editors are told before the wall is asked for: they take its
        // answer only once they show the wall, and it must not reach them first.
        m_pTask->NotifyTVWallInfoUpdate(nWall, m_pListener);
        m_pTask->SelectTVWall(nWall);
        m_pTask->DownloadProjects(nWall);
    }
    for (const auto& tile : m_wallTiles)
        tile.second->SetSelected(tile.first == nWall);
    ShowListButtonTexts();
    UpdateButtons();
}

void QSetMatrixTaskDlg::SelectTVWall(int nWallId, bool bLoad)
{
    for (size_t i = 0; i < m_wallIds.size(); ++i)
        if (m_wallIds[i] == nWallId)
            SelectWallAt(int(i), bLoad);
}

void QSetMatrixTaskDlg::OnTVWallConfigReady(int nWallId)
{
    if (m_pTask == nullptr || nWallId != m_nCurWallId)
        return;
    m_pWndGraphicConfig->ResetWall();
    m_pWndGraphicConfig->SetTVWallId(nWallId);
    LayoutGraphic();
    m_pWndGraphicConfig->LoadTVWall();
    OpenNewTaskWindows();
    m_pSwitchDlg->SetTVWallId(nWallId);
    m_pSwitchDlg->ReloadScreens();
    // The wall's tile draws its screens.
    if (QScreenThumbnail* pTile = WallTile(nWallId)) {
        TVWallScreenMap screens;
        m_pTask->GetScreenMap(&screens);
        pTile->SetWndLayout(screens, BandOprTaskMap());
    }
    m_pTask->QueryTaskList(nWallId);
    UpdateButtons();
}

void QSetMatrixTaskDlg::RefreshTaskList()
{
    if (m_pTask == nullptr)
        return;
    std::vector<TVWallTaskItem> tasks;
    m_pTask->GetTaskList(&tasks);
    if (m_pPlanDlg != nullptr && m_pPlanDlg->isVisible()) {
        TVPlanTaskList planTasks;
        for (const TVWallTaskItem& t : tasks)
            planTasks.append(qMakePair(t.id, QString::fromUtf8(t.name.c_str())));
        m_pPlanDlg->UpdateTaskList(planTasks);
    }
    // One tile per task in list order, after the tile of a new task; tiles are kept by id.
    if (m_taskTiles.count(-1) == 0)
        m_taskTiles[-1] = MakeTaskTile(-1, QString());
    std::set<int> ids;
    m_taskOrder.clear();
    for (const TVWallTaskItem& t : tasks) {
        ids.insert(t.id);
        m_taskOrder.push_back(t.id);
        const QString strName = QString::fromUtf8(t.name.c_str());
        auto it = m_taskTiles.find(t.id);
        if (it == m_taskTiles.end())
            it = m_taskTiles.emplace(t.id, MakeTaskTile(t.id, strName)).first;
        else if (it->second->InfoText() != strName)
            it->second->SetInfoText(strName);
    }
    const bool bShown = m_pBtnTaskList->isChecked() && m_pListArea->isVisible();
    if (bShown)
        m_pListArea->RemoveAllThumbs();
    for (auto it = m_taskTiles.begin(); it != m_taskTiles.end();) {
        if (it->first != -1 && ids.count(it->first) == 0) {
            // The tile may be the one whose delete button asked for this.
            it->second->hide();
            it->second->deleteLater();
            it = m_taskTiles.erase(it);
        } else {
            ++it;
        }
    }
    int nRunning = -1;
    if (m_nCurWallId >= 0)
        m_pTask->GetRunningTaskId(m_nCurWallId, &nRunning);
    for (const auto& tile : m_taskTiles) {
        tile.second->SetSelected(tile.first == m_nCurTaskId);
        tile.second->SetOnline(tile.first >= 0 && (tile.first == m_nSentTaskId || tile.first == nRunning));
    }
    if (bShown)
        FillListArea(false);
    UpdateTaskTilePictures();
    ShowListButtonTexts();
}

QScreenThumbnail* QSetMatrixTaskDlg::MakeTaskTile(int nTaskId, const QString& strName)
{
    auto* pTile =
        new QScreenThumbnail(m_pListArea->GetThumbWidget(), static_cast<int>(ThumbnailMode::Task), 120, 120);
    pTile->SetThumbnailInfo(nTaskId, nTaskId < 0 ? tr("New Task") : strName, QString());
    pTile->ShowDefaultPicture();
    // Shown only by the task strip: left visible, it would lie over a wall's tile in the wall strip.
    pTile->hide();
    if (nTaskId < 0)
        pTile->setToolTip(tr("New Task"));
    connect(pTile, &QScreenThumbnail::sgnThumbnailOperator, this, &QSetMatrixTaskDlg::OnThumbnailOperator);
    return pTile;
}

void QSetMatrixTaskDlg::UpdateTaskTilePictures()
{
    if (m_pTask == nullptr)
        return;
    TVWallScreenMap screens;
    m_pTask->GetScreenMap(&screens);
    bool bMissing = false;
    for (const auto& tile : m_taskTiles) {
        if (tile.first < 0)
            continue;
        BandOprTaskMap windows;
        if (tile.first == m_nCurTaskId && !Draft().IsChanged()) {
            windows = Draft().LayoutsToSave();
            if (!windows.empty()) {
                tile.second->SetWndLayout(screens, windows);
                continue;
            }
        }
        if (m_pTask->GetCachedTaskLayout(tile.first, &windows) == 0)
            tile.second->SetWndLayout(screens, windows);
        else if (m_askedLayouts.count(tile.first) == 0)
            bMissing = true;
    }
    // The tiles draw their tasks: layouts not yet fetched are asked for once, the current task last.
    if (bMissing && m_nCurWallId >= 0) {
        for (const auto& tile : m_taskTiles)
            m_askedLayouts.insert(tile.first);
        RequestPlanTaskLayouts();
    }
}

void QSetMatrixTaskDlg::ClearTaskTiles()
{
    if (m_pBtnTaskList->isChecked())
        m_pListArea->RemoveAllThumbs();
    for (auto& tile : m_taskTiles) {
        tile.second->hide();
        tile.second->deleteLater();
    }
    m_taskTiles.clear();
    m_taskOrder.clear();
    m_askedLayouts.clear();
}

std::vector<QScreenThumbnail*> QSetMatrixTaskDlg::TaskTiles() const
{
    std::vector<QScreenThumbnail*> tiles;
    for (int nId : m_taskOrder) {
        const auto it = m_taskTiles.find(nId);
        if (it != m_taskTiles.end())
            tiles.push_back(it->second);
    }
    return tiles;
}

QScreenThumbnail* QSetMatrixTaskDlg::NewTaskTile() const
{
    return TaskTile(-1);
}

QScreenThumbnail* QSetMatrixTaskDlg::TaskTile(int nTaskId) const
{
    const auto it = m_taskTiles.find(nTaskId);
    return it == m_taskTiles.end() ? nullptr : it->second;
}

void QSetMatrixTaskDlg::OnThumbnailOperator(int nId, int nMode, int nOperation, QWidget* pThumb,
                                            QString strText)
{
    switch (static_cast<ThumbnailOperation>(nOperation)) {
        case ThumbnailOperation::Pick:
            if (nMode == static_cast<int>(ThumbnailMode::Wall)) {
                SelectTVWall(nId, true);
                m_pBtnWallList->setChecked(false);
            } else {
                if (nId < 0)
                    OnBnClickNewTask();
                else
                    SelectTaskAndThumb(nId, true);
                m_pBtnTaskList->setChecked(false);
            }
            // The picked wall or task is seen whole.
            if (QPushButton* pEye = Button("m_btnEye"); pEye != nullptr && pEye->isChecked()) {
                pEye->setChecked(false);
                OnBtnEyeClick();
            }
            m_nGrow = 0;
            m_pan = QPoint();
            LayoutGraphic();
            HideListArea();
            break;
        case ThumbnailOperation::Delete:
            DeleteTask(nId);
            break;
        case ThumbnailOperation::Rename:
            RenameTask(nId, pThumb, strText);
            break;
    }
}

void QSetMatrixTaskDlg::SelectTaskAndThumb(int nTaskId, bool bLoad)
{
    if (m_pTask == nullptr || nTaskId == m_nCurTaskId)
        return;
    if (!AskDiscardChanges()) {
        RefreshTaskList();
        return;
    }
    m_nCurTaskId = nTaskId;
    // The task record's online flag is always false as the component lists tasks, so a
    // picked task leaves the online button off and the send button on.
    ResetModes();
    ClearWallTask();
    // Nothing is shown until the task comes: nothing to lose.
    Draft().Settle(nTaskId >= 0);
    m_pStepModel->Clear();
    if (nTaskId >= 0 && bLoad) {
        // Told first, as with walls: the answer reaches the other editors after they follow.
        m_pTask->NotifyTaskInfoUpdate(m_nCurWallId, nTaskId, m_pListener);
        // A request that cannot go out gets no answer: nothing is waited for.
        if (m_pTask->QueryTaskInfo(m_nCurWallId, nTaskId) >= 0) {
            if (const QScreen* pScreen = screen())
                m_pWaiting->move(pScreen->geometry().center() - m_pWaiting->rect().center());
            m_pWaiting->StartWaiting();
            m_pWaiting->show();
        }
    }
    RefreshTaskList();
    UpdateButtons();
}

void QSetMatrixTaskDlg::OnTaskInfoReady()
{
    StopTaskWaiting();
    UpdateTaskTilePictures();
    // The answer to a plan's layout request must not undo edits of the current task.
    if (m_pTask == nullptr || m_nCurTaskId < 0 || Draft().IsChanged())
        return;
    m_pWndGraphicConfig->LoadTask(m_nCurTaskId);
    OnReloadCurWndConfig();
    UpdateTaskTilePictures();
}

void QSetMatrixTaskDlg::OnTaskNotifyUpdate(int nKind, int nWallId, int nTaskId)
{
    if (nWallId != m_nCurWallId)
        return;
    // A task another client deleted leaves this editor without it.
    if (nKind == 2 && nTaskId == m_nCurTaskId) {
        // Its windows will not come any more.
        StopTaskWaiting();
        ResetTaskEditing();
        OpenNewTaskWindows();
    }
    const QString strText = nKind == 0   ? tr("add TvWall task!")
                            : nKind == 1 ? tr("Modify TvWall task!")
                            : nKind == 2 ? tr("Delete TvWall task!")
                                         : QString();
    if (isVisible() && !strText.isEmpty())
        emit sgnShowNotify(strText);
    RefreshTaskList();
}

}  // namespace GXM
