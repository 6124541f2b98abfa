/*
 * Turns clicks on two small buttons into one numbered signal and leaves the work to whoever
 * receives it. The sound box keeps no state of its own: after each click UpdateBtns reads its
 * check mark back from the active cell's record, so a refused switch does not leave it ticked.
 */
#include "gui/common/popupplay/QComPlaybackBtn.h"

#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/CellRecords.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace GXM {

QComPlaybackBtn::QComPlaybackBtn(QWidget* pParent) : QBtnMgr(pParent)
{
    setObjectName(QStringLiteral("QBtnMgr"));
}

void QComPlaybackBtn::InitBtns()
{
    // m_pVoice doubles as the built mark: a second call would otherwise add another pair of
    // buttons and connections.
    if (m_pVoice)
        return;
    m_pVoice = new QCheckBox(this);
    m_pVoice->setObjectName(QStringLiteral("BTN_VOICE"));
    m_pVoice->setGeometry(0, 0, 20, 18);
    m_pVoice->setToolTip(tr("Audio"));
    // The grid decides whether the sound opens; the box then shows its answer.
    connect(m_pVoice, &QCheckBox::clicked, this, [this] {
        emit SgnClickedPlayWndBtn(kSound);
        UpdateBtns();
    });
    m_vecBtns.push_back(m_pVoice);
    m_pPic = new QPushButton(this);
    m_pPic->setObjectName(QStringLiteral("BTN_PIC"));
    m_pPic->setGeometry(0, 0, 20, 18);
    m_pPic->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_pPic->setToolTip(tr("CapturePic"));
    connect(m_pPic, &QPushButton::clicked, this, [this] { emit SgnClickedPlayWndBtn(kSnapshot); });
    m_vecBtns.push_back(m_pPic);
    LoadModuleStyleSheet(this, QStringLiteral("QPlayerWnd"), objectName());
}

void QComPlaybackBtn::UpdateBtns()
{
    auto* pGrid = qobject_cast<QTimePlayBackWnd*>(Owner());
    if (!pGrid || !m_pVoice)
        return;
    // A negative index, with no cell active yet, falls back to cell 0.
    const int nCell = std::max(0, pGrid->GetActiveWndIndex());
    const Grid::PlayCtrlInfo* pInfo = nCell >= 0 && nCell <= 63 ? pGrid->Record(nCell) : nullptr;
    m_pVoice->setChecked(pInfo != nullptr && pInfo->bAudioOpen);
}

}  // namespace GXM
