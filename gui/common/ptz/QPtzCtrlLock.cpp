// The PTZ panel's lock box and the notices of who holds a camera.
#include "client/components/IPtzComponent.h"
#include "gui/common/QCommon.h"
#include "gui/common/listeners/QPtzListener.h"
#include "gui/common/ptz/QCruiseSetDlg.h"
#include "gui/common/ptz/QCruiseTabwndDlg.h"
#include "gui/common/ptz/QPreSetPosDlg.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace GXM {

namespace {
// These two results get a wording of their own in OnPtzLockResult; other failures are named
// through QCommon.
const int kDmsOffline = 19;
const int kOccupiedByOther = 1001533;
}  // namespace

// Created on first use and then reused, unlike the cruise dialog below.
QPreSetPosDlg* QPtzCtrl::GetPreSetPosDlg()
{
    if (m_pPresetDlg == nullptr)
        m_pPresetDlg = new QPreSetPosDlg(this);
    return m_pPresetDlg;
}

// Gives a fresh dialog on each call, so nothing entered earlier remains. The old one goes through
// deleteLater, which waits for the event loop and so allows a call made from one of its own
// handlers. Pointers to the earlier dialog must not be kept.
QCruiseSetDlg* QPtzCtrl::CreateCruiseSetDlg()
{
    if (m_pCruiseDlg != nullptr)
        m_pCruiseDlg->deleteLater();
    m_pCruiseDlg = new QCruiseSetDlg(this);
    return m_pCruiseDlg;
}

// Needs m_pListener to be set already, as the listener's signals are connected here. They are
// queued, so the handlers run later from the panel's event loop and not inside the listener's
// emit.
void QPtzCtrl::BuildLock(QWidget* pParent, QHBoxLayout* pLayout)
{
    // Named in words: no skin picture of ours shows a lock.
    m_pBtnLock = new QCheckBox(QObject::tr("lock"), pParent);
    m_pBtnLock->setObjectName("m_btnLock");
    // At least the form's 18 x 28; the word needs more width.
    m_pBtnLock->setMinimumSize(18, 28);
    m_pBtnLock->setFocusPolicy(Qt::NoFocus);
    m_pBtnLock->setToolTip(QObject::tr("tooltip_ptzLock"));
    pLayout->addWidget(m_pBtnLock);
    // clicked comes from the user alone, whereas toggled would also follow setChecked. That keeps
    // SetLockCheckState from sending a lock command when it only updates the box.
    connect(m_pBtnLock, &QCheckBox::clicked, this, &QPtzCtrl::OnBnClkPtzLock);
    connect(m_pListener, &QPtzListener::sgnPtzLockResult, this, &QPtzCtrl::OnPtzLockResult,
            Qt::QueuedConnection);
    connect(
        m_pListener, &QPtzListener::sgnRightGrabed, this,
        [this](QString strCameraId, QString strName, QString strUser, QString) {
            OnRightGrabed(strCameraId, strName, strUser);
        },
        Qt::QueuedConnection);
    connect(m_pListener, &QPtzListener::sgnPtzAutoUnlock, this, &QPtzCtrl::OnPtzAutoUnlock,
            Qt::QueuedConnection);
    connect(
        m_pListener, &QPtzListener::sgnPtzLockByUser, this,
        [this](int, QString strUser) { OnLockedByUser(strUser); }, Qt::QueuedConnection);
}

// Reads the lock from the PTZ component and not from the box, so it also corrects a box that a
// click has toggled. Without a component or a camera the box is unchecked.
void QPtzCtrl::RefreshLockBox()
{
    const bool bLocked =
        m_pPtz != nullptr && !m_strCameraId.empty() && m_pPtz->IsPtzLocked(m_strCameraId.c_str());
    SetLockCheckState(bLocked ? Qt::Checked : Qt::Unchecked);
}

// Only Qt::Checked counts as locked. The tooltip names what the next click does, so a locked
// camera shows the unlock text.
void QPtzCtrl::SetLockCheckState(int nState)
{
    const bool bLocked = nState == Qt::Checked;
    m_pBtnLock->setChecked(bLocked);
    m_pBtnLock->setToolTip(bLocked ? QObject::tr("tooltip_ptzUnlock") : QObject::tr("tooltip_ptzLock"));
}

void QPtzCtrl::OnBnClkPtzLock()
{
    if (m_pPtz == nullptr || m_strCameraId.empty()) {
        // No command can be sent, so the toggle the click made is taken back.
        RefreshLockBox();
        return;
    }
    // The click toggled the box already; the answer sets what holds.
    if (m_pPtz->IsPtzLocked(m_strCameraId.c_str())) {
        // The second argument is the operation, 2 for unlock and 1 for lock, the same numbers
        // OnPtzLockResult receives as nOper.
        m_pPtz->SetLock(m_strCameraId.c_str(), 2, 1);
        UploadPtzOprLog(QObject::tr("Ptz Unlock").toUtf8().constData());
    } else {
        m_pPtz->SetLock(m_strCameraId.c_str(), 1, 1);
        UploadPtzOprLog(QObject::tr("Ptz Lock").toUtf8().constData());
    }
}

// Handles the answer to SetLock. Returns -1 and shows nothing when the answer is for a camera
// other than the selected one, otherwise 0.
int QPtzCtrl::OnPtzLockResult(int nOper, const QString& strCameraId, const QString& strUser, int nResult)
{
    if (m_strCameraId.empty() || strCameraId != CameraId())
        return -1;
    // Other operations bring no notice but still refresh the box below.
    if (nOper == 1 || nOper == 2) {
        QString strText;
        if (nResult == 0) {
            strText = nOper == 1 ? QObject::tr("PTZ lock succeed") : QObject::tr("PTZ unlock succeed");
        } else {
            QString strReason;
            // Result 19 on a lock gives "PTZ lock failed" and, on a second line, "Reason: DMS
            // offline."; the user's name appears only for the occupied result.
            if (nResult == kDmsOffline)
                strReason = QObject::tr("Reason: DMS offline.");
            else if (nResult == kOccupiedByOther)
                strReason = QObject::tr("Reason: PTZ is locked by %1.").arg(strUser);
            else
                strReason = QObject::tr("Reason: ") + QCommon::CovertErrorNameByType(nResult);
            strText = QString("%1\n%2").arg(
                nOper == 1 ? QObject::tr("PTZ lock failed") : QObject::tr("PTZ unlock failed"), strReason);
        }
        ShowNotifyMsg(strText);
    }
    // Needed after a failure as well: the click has already changed the box, and this puts it back
    // to the lock that really holds.
    RefreshLockBox();
    return 0;
}

// Another user has taken the camera over. The notice and the box change only if it is the selected
// camera; otherwise -1 is returned.
int QPtzCtrl::OnRightGrabed(const QString& strCameraId, const QString& strChannelName, const QString& strUser)
{
    if (m_strCameraId.empty() || strCameraId != CameraId())
        return -1;
    ShowNotifyMsg(QObject::tr("channels:") + strChannelName + QObject::tr("ptz") +
                  QObject::tr("locked by user %1").arg(strUser));
    // The box is cleared directly, without asking IsPtzLocked as RefreshLockBox does.
    m_pBtnLock->setChecked(false);
    m_pBtnLock->setToolTip(QObject::tr("tooltip_ptzLock"));
    return 0;
}

// Any camera's auto-unlock refreshes the box from the lock list, so the
// selected camera's own lock stays shown when another one lapsed.
void QPtzCtrl::OnPtzAutoUnlock(const QString&)
{
    if (!m_strCameraId.empty())
        RefreshLockBox();
}

// No camera id arrives with this notice, so the only test is that some camera is selected.
int QPtzCtrl::OnLockedByUser(const QString& strUser)
{
    if (m_strCameraId.empty())
        return -1;
    ShowNotifyMsg(QObject::tr("PTZ is locked by user: ") + strUser);
    return 0;
}

int QPtzCtrl::OnCruiseOperResult(const QString&, int, int nResult)
{
    // An occupied camera is told through OnLockedByUser.
    constexpr int kCmsDatabaseFailed = 1000530;
    if (nResult == kCmsDatabaseFailed)
        ShowNotifyMsg(QObject::tr("CMS visit DB failed!"));
    // Told after every result, success or failure, so the page learns that its save has been
    // answered.
    if (m_pCruiseTabwndDlg != nullptr)
        m_pCruiseTabwndDlg->OnSaveAnswered();
    return 0;
}

}  // namespace GXM
