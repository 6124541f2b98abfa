#include "gui/modules/liveview/QAlarmLinkRealMonitorWnd.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <mutex>
#include <unordered_set>

namespace GXM {

namespace {

struct RecordRegistry {
    std::mutex mutex;
    std::unordered_set<const BaseWndInfo*> records;
};

RecordRegistry& Registry()
{
    static RecordRegistry s_registry;
    return s_registry;
}

void Register(const BaseWndInfo* pInfo)
{
    std::lock_guard<std::mutex> lock(Registry().mutex);
    Registry().records.insert(pInfo);
}

}  // namespace

AlarmLinkWndInfo::AlarmLinkWndInfo()
{
    Register(this);
}

AlarmLinkWndInfo::AlarmLinkWndInfo(const AlarmLinkWndInfo& other) : Grid::WndInfo(other), bLock(other.bLock)
{
    Register(this);
}

AlarmLinkWndInfo::~AlarmLinkWndInfo()
{
    std::lock_guard<std::mutex> lock(Registry().mutex);
    Registry().records.erase(this);
}

bool AlarmLinkWndInfo::IsAlarmLinkRecord(const BaseWndInfo* pInfo)
{
    std::lock_guard<std::mutex> lock(Registry().mutex);
    return Registry().records.count(pInfo) != 0;
}

QAlarmLinkRealMonitorWnd::QAlarmLinkRealMonitorWnd(QWidget* pParent, QObject* pBtnMgr)
    : QRealMonitorWnd(pParent, pBtnMgr)
{
    SetRClickMode(true, nullptr);
}

QAlarmLinkRealMonitorWnd::~QAlarmLinkRealMonitorWnd()
{
    // Freed here while they are still known as this grid's records.
    DestroyWndInfos();
}

BaseWndInfo* QAlarmLinkRealMonitorWnd::CreateWndInfo()
{
    return new AlarmLinkWndInfo();
}

int QAlarmLinkRealMonitorWnd::DeleteWndInfo(BaseWndInfo* pInfo)
{
    if (pInfo == nullptr)
        return RealMonitorWndResult::kMissing;
    if (!AlarmLinkWndInfo::IsAlarmLinkRecord(pInfo))
        return -1;
    delete static_cast<AlarmLinkWndInfo*>(pInfo);
    return 0;
}

int QAlarmLinkRealMonitorWnd::CopyWndInfo(BaseWndInfo* pDest, const BaseWndInfo* pSrc)
{
    if (pDest == nullptr || pSrc == nullptr)
        return RealMonitorWndResult::kMissing;
    static_cast<Grid::WndInfo*>(pDest)->CopyFrom(*static_cast<const Grid::WndInfo*>(pSrc));
    if (AlarmLinkWndInfo::IsAlarmLinkRecord(pDest) && AlarmLinkWndInfo::IsAlarmLinkRecord(pSrc))
        static_cast<AlarmLinkWndInfo*>(pDest)->bLock = static_cast<const AlarmLinkWndInfo*>(pSrc)->bLock;
    return 0;
}

int QAlarmLinkRealMonitorWnd::SetWndInfo(int n, const Grid::WndInfo* pInfo)
{
    if (pInfo == nullptr || n < 0 || n >= kMaxWnd)
        return -1;
    BaseWndInfo* pCell = GetWndInfoPtr(n);
    if (pCell == nullptr)
        return RealMonitorWndResult::kMissing;
    return CopyWndInfo(pCell, pInfo);
}

void QAlarmLinkRealMonitorWnd::InstallRClickAction(QObject* pAction)
{
    QWndRClickAction* pKept = RClickAction();
    if (pKept == nullptr)
        pKept = qobject_cast<QWndRClickAction*>(pAction);
    if (pKept == nullptr) {
        auto* pMine = new QAlarmLinkRMRClickAction(this);
        pMine->SetPlayWnd(this);
        pKept = pMine;
    }
    SetRClickActionObject(pKept);
}

void QAlarmLinkRealMonitorWnd::OnWndOrderChanged(int, int)
{
    // A linked video stays in the cell it was opened in.
}

QAlarmLinkRMRClickAction::QAlarmLinkRMRClickAction(QWidget* pWnd) : QWndRClickAction(pWnd)
{
    m_pMenu = new QMenu(pWnd);
}

int QAlarmLinkRMRClickAction::SetPlayWnd(QRealMonitorWnd* pWnd)
{
    m_pPlayWnd = pWnd;
    return pWnd == nullptr ? -1 : 0;
}

void QAlarmLinkRMRClickAction::SetMenuState(bool bPlaying, bool bIvs, bool bRuleShown, bool bObjShown)
{
    m_pMenu->clear();
    QMenu* pCover = m_pMenu->addMenu(QObject::tr("IVS Cover"));
    QAction* pRule = pCover->addAction(QObject::tr("IVS Rule"));
    pRule->setData(kCmdIvsRule);
    QAction* pObject = pCover->addAction(QObject::tr("IVS Object"));
    pObject->setData(kCmdIvsObject);
    pCover->menuAction()->setEnabled(bPlaying && bIvs);
    if (bIvs) {
        pRule->setCheckable(true);
        pRule->setChecked(bRuleShown);
        pObject->setCheckable(true);
        pObject->setChecked(bObjShown);
    }
}

int QAlarmLinkRMRClickAction::BuildMenu(int n)
{
    if (m_pMenu == nullptr || m_pPlayWnd == nullptr)
        return WndRClickActionResult::kNoMenu;
    Grid::WndInfo info;
    const bool bRecord = m_pPlayWnd->GetWndInfo(n, &info) == 0;
    const bool bIvs = bRecord && m_pPlayWnd->IsIvsChannel(info.strChannelId);
    SetMenuState(bRecord && info.nVideoState == Grid::OpenVideo_Result_Complete, bIvs,
                 bIvs && info.nIvsRuleShow == 1, bIvs && info.nIvsObjShow == 1);
    return 0;
}

int QAlarmLinkRMRClickAction::ExecMenuAction(QAction* pAction)
{
    if (pAction == nullptr || m_pPlayWnd == nullptr)
        return 0;
    switch (pAction->data().toInt()) {
        case kCmdIvsRule:
            return m_pPlayWnd->SetIvsRule(-1);
        case kCmdIvsObject:
            return m_pPlayWnd->SetIvsObj(-1);
        default:
            return 0;
    }
}

int QAlarmLinkRMRClickAction::DoAction(int nIndex, int, int)
{
    const int nResult = BuildMenu(nIndex);
    if (nResult != 0)
        return nResult;
    ExecMenuAction(m_pMenu->exec(QCursor::pos()));
    return 0;
}

}  // namespace GXM
