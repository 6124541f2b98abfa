#include "gui/modules/liveview/QRealMonitorWndBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/QTintedIcon.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>

// The icons live in the library's resources, which a static library registers itself.
static void InitLiveViewResources()
{
    Q_INIT_RESOURCE(liveview);
}

namespace GXM {

namespace {

struct BtnRow {
    const char* pszName;
    bool bCheckBox;
    const char* pszTip;
    const char* pszIcon;
};

const BtnRow kBtns[QRealMonitorWndBtnMgr::BtnCount] = {
    {"BTN_CLOSE", false, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "close video"), "close"},
    {"BTN_PIC", false, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "CapturePic"), "snapshot"},
    {"BTN_RECORD", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "Record"), "record"},
    {"BTN_TALK", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "SoundTalk"), "talk"},
    {"BTN_VOICE", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "Audio"), "audio"},
    {"BTN_VIDEOSEISE", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "VideoSeise"), "lock"},
    {"BTN_QUICKPLAY", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "QuickPlayBack"), "playback"},
    {"BTN_PAUSETASK", true, QT_TRANSLATE_NOOP("QRealMonitorWndBtnMgr", "Task"), "task"},
};

}  // namespace

QRealMonitorWndBtnMgr::QRealMonitorWndBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    InitLiveViewResources();
    InitBtns();
    LoadStyle();
    hide();
}

void QRealMonitorWndBtnMgr::SetWnd(QRealMonitorWnd* pWnd)
{
    m_pWnd = pWnd;
    SetOwner(pWnd);
}

void QRealMonitorWndBtnMgr::InitBtns()
{
    if (!m_vecBtns.empty())
        return;
    using Slot = void (QRealMonitorWndBtnMgr::*)();
    const Slot handlers[BtnCount] = {&QRealMonitorWndBtnMgr::OnBtnClose,
                                     &QRealMonitorWndBtnMgr::OnBtnPic,
                                     &QRealMonitorWndBtnMgr::OnBtnRecord,
                                     &QRealMonitorWndBtnMgr::OnBtnTalk,
                                     &QRealMonitorWndBtnMgr::OnBtnVoice,
                                     &QRealMonitorWndBtnMgr::OnBtnVideoSeise,
                                     &QRealMonitorWndBtnMgr::OnBtnPlayBackInstance,
                                     &QRealMonitorWndBtnMgr::OnBtnTaskPause};
    // Made in the order video lock, audio, talk, record, snapshot, close, instant playback, task.
    const int order[BtnCount] = {BtnVideoSeise, BtnVoice, BtnTalk,      BtnRecord,
                                 BtnPic,        BtnClose, BtnQuickPlay, BtnPauseTask};
    QWidget* made[BtnCount] = {nullptr};
    for (int i : order) {
        const BtnRow& row = kBtns[i];
        QAbstractButton* pButton = nullptr;
        if (row.bCheckBox) {
            auto* pBox = new QCheckBox(this);
            // Voice, video lock and instant playback act on press, the others on click.
            if (i == BtnVoice || i == BtnVideoSeise || i == BtnQuickPlay)
                connect(pBox, &QCheckBox::pressed, this, handlers[i]);
            else
                connect(pBox, &QCheckBox::clicked, this, handlers[i]);
            pButton = pBox;
        } else {
            auto* pPush = new QPushButton(this);
            pPush->setFlat(true);
            connect(pPush, &QPushButton::clicked, this, handlers[i]);
            pButton = pPush;
        }
        pButton->setGeometry(0, 0, 20, 18);
        pButton->setToolTip(QCoreApplication::translate("QRealMonitorWndBtnMgr", row.pszTip));
        pButton->setObjectName(row.pszName);
        // A switched-on box shows its picture in the accent.
        QTintedIcon::Apply(pButton, QString(":/liveview/icons/%1.svg").arg(row.pszIcon), QSize(16, 16));
        pButton->setFocusPolicy(Qt::NoFocus);
        made[i] = pButton;
    }
    for (QWidget* pButton : made)
        m_vecBtns.push_back(pButton);
    // Without a skin the check boxes are their icons alone; a skin file replaces this.
    setStyleSheet(
        "QCheckBox::indicator { width: 0px; height: 0px; } QCheckBox { spacing: 0px; }"
        "QPushButton { border: none; background: transparent; }");
}

void QRealMonitorWndBtnMgr::LoadStyle()
{
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

QWidget* QRealMonitorWndBtnMgr::Btn(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_vecBtns.size()))
        return nullptr;
    return m_vecBtns[nIndex];
}

void QRealMonitorWndBtnMgr::ApplyPattern(const bool abEnabled[BtnCount], bool bTaskTouched, bool bTaskEnabled,
                                         bool bQuickEnabled)
{
    for (int i = BtnClose; i <= BtnVoice; ++i)
        m_vecBtns[i]->setEnabled(abEnabled[i]);
    m_vecBtns[BtnVideoSeise]->setEnabled(abEnabled[BtnRecord]);
    m_vecBtns[BtnVideoSeise]->hide();
    m_vecBtns[BtnQuickPlay]->setEnabled(bQuickEnabled);
    m_vecBtns[BtnQuickPlay]->setVisible(m_bQuickPlay);
    if (bTaskTouched)
        m_vecBtns[BtnPauseTask]->setEnabled(bTaskEnabled);
}

int QRealMonitorWndBtnMgr::SetPlayState(bool a)
{
    if (m_vecBtns.empty())
        return -1;
    const bool e[BtnCount] = {a, a, a, a, a};
    ApplyPattern(e, false, false, !a);
    return 0;
}

int QRealMonitorWndBtnMgr::SetStopState(bool a)
{
    if (m_vecBtns.empty())
        return -1;
    const bool e[BtnCount] = {a, !a, !a, !a, !a};
    ApplyPattern(e, false, false, !a);
    return 0;
}

int QRealMonitorWndBtnMgr::SetPreviewState(bool a)
{
    return SetStopState(a);
}

int QRealMonitorWndBtnMgr::SetTaskState(bool a)
{
    if (m_vecBtns.empty())
        return -1;
    const bool e[BtnCount] = {!a, a, !a, !a, !a};
    ApplyPattern(e, true, a, !a);
    return 0;
}

int QRealMonitorWndBtnMgr::SetQuickPlayEnabled(bool bEnabled)
{
    m_bQuickPlay = bEnabled;
    UpdateBtnState();
    AdjustBtnPos();
    return 0;
}

int QRealMonitorWndBtnMgr::UpdateBtnState()
{
    if (m_pWnd == nullptr || m_vecBtns.empty())
        return -1;
    const int n = m_pWnd->GetActiveWndIndex();
    if (n < 0 || n >= QRealMonitorWnd::kMaxWnd)
        return -1;
    // The audio button shows the sound the render really plays.
    m_pWnd->SyncSound(n);
    Grid::WndInfo info;
    m_pWnd->CopyCell(n, info);
    auto* pQuick = qobject_cast<QAbstractButton*>(m_vecBtns[BtnQuickPlay]);
    if (!m_bQuickPlay) {
        pQuick->setEnabled(false);
        pQuick->setChecked(false);
        pQuick->hide();
    } else if (info.nByPreview != 0) {
        pQuick->setEnabled(false);
        pQuick->setChecked(false);
    } else {
        pQuick->setEnabled(true);
        pQuick->show();
        pQuick->setChecked(info.nInstantRecording == 1);
    }
    auto* pTalk = qobject_cast<QAbstractButton*>(m_vecBtns[BtnTalk]);
    if (!m_pWnd->CanTalk(info.strChannelId) || info.nByPreview != 0) {
        pTalk->setChecked(false);
        pTalk->setEnabled(false);
    } else {
        pTalk->setEnabled(true);
        pTalk->setChecked(info.byTalkOn == 1);
    }
    qobject_cast<QAbstractButton*>(m_vecBtns[BtnRecord])->setChecked(info.byLocalRecord == 1);
    qobject_cast<QAbstractButton*>(m_vecBtns[BtnVoice])->setChecked(info.bySoundOn == 1);
    qobject_cast<QAbstractButton*>(m_vecBtns[BtnVideoSeise])->setChecked(info.byVideoLocked == 1);
    auto* pTask = qobject_cast<QAbstractButton*>(m_vecBtns[BtnPauseTask]);
    if (m_pWnd->IsTourRunning() || m_pWnd->IsPlanRunning()) {
        pTask->show();
        pTask->setChecked(info.byTaskPause == 1);
    } else {
        pTask->hide();
    }
    AdjustBtnPos();
    return 0;
}

void QRealMonitorWndBtnMgr::ShowForCell(int nWnd)
{
    Grid::WndInfo info;
    if (m_pWnd == nullptr || !m_pWnd->CopyCell(nWnd, info)) {
        hide();
        return;
    }
    const bool bTask = m_pWnd->IsTourRunning() || m_pWnd->IsPlanRunning();
    m_nShownWnd = nWnd;
    if (info.nVideoState == Grid::OpenVideo_Result_Complete && info.nFailure == Grid::Failure_None &&
        info.nInstantPort == 0) {
        if (bTask) {
            UpdateBtnState();
            SetTaskState(true);
        } else if (info.nByPreview != 0) {
            SetPreviewState(true);
            UpdateBtnState();
        } else {
            SetPlayState(true);
            UpdateBtnState();
        }
    } else if ((info.nVideoState == Grid::OpenVideo_Requested ||
                info.nVideoState == Grid::OpenVideo_Result_Succeed) &&
               !(m_pWnd->IsTourRunning() && m_pWnd->IsPlanRunning())) {
        SetStopState(true);
    } else {
        hide();
        return;
    }
    AdjustBtnPos();
    raise();
    // The strip's title is the stream text of the cell it sits on, kept current by OnCellInfoChanged,
    // rather than that of the focused cell, which may be another.
    SetTitle(m_pWnd->CellInfoText(nWnd));
    show();
}

void QRealMonitorWndBtnMgr::OnCellInfoChanged(int nWnd)
{
    if (nWnd == m_nShownWnd && m_pWnd != nullptr)
        SetTitle(m_pWnd->CellInfoText(nWnd));
}

void QRealMonitorWndBtnMgr::OnBtnClose()
{
    emit sgnToolBtnClicked(0);
    if (m_pWnd != nullptr)
        m_pWnd->CloseVideoByWnd(-1);
}

void QRealMonitorWndBtnMgr::OnBtnPic()
{
    if (m_pWnd != nullptr)
        m_pWnd->CapturePicture(-1);
    emit sgnToolBtnClicked(1);
}

void QRealMonitorWndBtnMgr::OnBtnRecord()
{
    if (m_pWnd != nullptr)
        m_pWnd->SwitchLocalRecord(-1);
    emit sgnToolBtnClicked(2);
}

void QRealMonitorWndBtnMgr::OnBtnTalk()
{
    if (m_pWnd != nullptr)
        m_pWnd->SwitchTalk(-1);
    emit sgnToolBtnClicked(3);
}

void QRealMonitorWndBtnMgr::OnBtnVoice()
{
    if (m_pWnd != nullptr)
        m_pWnd->SwitchSound(-1);
    emit sgnToolBtnClicked(4);
}

void QRealMonitorWndBtnMgr::OnBtnVideoSeise()
{
    if (m_pWnd != nullptr)
        m_pWnd->SwitchVideoLock();
    emit sgnToolBtnClicked(5);
}

void QRealMonitorWndBtnMgr::OnBtnPlayBackInstance()
{
    if (m_pWnd == nullptr)
        return;
    const int n = m_pWnd->GetActiveWndIndex();
    if (n < 0 || n > 64 || m_pWnd->IsTourRunning())
        return;
    m_pWnd->OpenInstancePlayBack(n);
    emit sgnToolBtnClicked(6);
}

void QRealMonitorWndBtnMgr::OnBtnTaskPause()
{
    if (m_pWnd != nullptr)
        m_pWnd->SwitchTaskPause(-1);
}

}  // namespace GXM
