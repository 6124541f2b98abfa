/*
 * Builds the row of buttons for a playback cell and enables them from the state of the grid's
 * active cell. Buttons are created once; a click leaves as a button number through sgnBtnClicked,
 * and the enabled state goes out through the grid's EnableBtn. The numbers of enum Btn double as
 * indexes into m_vecBtns, so both orders must stay the same.
 */
#include "gui/common/playwnd/QTimePlayBackWndBtnMgr.h"

#include "gui/common/QCommon.h"
#include "gui/common/playwnd/QTimePlayBackWnd.h"
#include "gui/common/videogrid/CellRecords.h"

#include <QCheckBox>
#include <QPushButton>

namespace GXM {

QTimePlayBackWndBtnMgr::QTimePlayBackWndBtnMgr(QWidget* pParent) : QBtnMgr(pParent)
{
    // CreateBtns passes the object name to LoadModuleStyleSheet, so it must not be empty; a name
    // that is already set is kept.
    if (objectName().isEmpty())
        setObjectName("QBtnMgr");
}

void QTimePlayBackWndBtnMgr::InitBtns()
{
    CreateBtns();
}

int QTimePlayBackWndBtnMgr::CreateBtns()
{
    // A repeated call changes nothing, so no button is made or connected twice.
    if (!m_vecBtns.empty())
        return 0;
    auto make = [this](QAbstractButton* pBtn, const QString& strTip, const char* pszName,
                       void (QTimePlayBackWndBtnMgr::*slot)()) {
        pBtn->setGeometry(QRect());
        pBtn->setToolTip(strTip);
        pBtn->setObjectName(pszName);
        connect(pBtn, &QAbstractButton::clicked, this, slot);
        return pBtn;
    };
    // Made right to left, listed by button number.
    QAbstractButton* pBack =
        make(new QCheckBox(this), tr("Back"), "BTN_BACK", &QTimePlayBackWndBtnMgr::OnBackBtnClicked);
    QAbstractButton* pTagMgr =
        make(new QPushButton(this), tr("TagMgr"), "BTN_TAG_MGR", &QTimePlayBackWndBtnMgr::OnTagMgrBtnClicked);
    QAbstractButton* pTag =
        make(new QPushButton(this), tr("Tag"), "BTN_TAG", &QTimePlayBackWndBtnMgr::OnTagBtnClicked);
    QAbstractButton* pDownload = make(new QPushButton(this), tr("Download"), "BTN_DOWNLOAD",
                                      &QTimePlayBackWndBtnMgr::OnDownloadBtnClicked);
    QAbstractButton* pPic =
        make(new QPushButton(this), tr("Pic"), "BTN_PIC", &QTimePlayBackWndBtnMgr::OnPicBtnClicked);
    QAbstractButton* pClose =
        make(new QPushButton(this), tr("Close"), "BTN_CLOSE", &QTimePlayBackWndBtnMgr::OnCloseBtnClicked);
    // The order follows enum Btn: pClose lands at index 0, BtnClose, and pBack at 5, BtnBack.
    for (QAbstractButton* pBtn : {pClose, pPic, pDownload, pTag, pTagMgr, pBack}) {
        pBtn->setText(pBtn->toolTip());
        m_vecBtns.push_back(pBtn);
    }
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
    AdjustBtnPos();
    return 0;
}

QWidget* QTimePlayBackWndBtnMgr::Btn(int nIndex) const
{
    if (nIndex < 0 || nIndex >= int(m_vecBtns.size()))
        return nullptr;
    return m_vecBtns[size_t(nIndex)];
}

int QTimePlayBackWndBtnMgr::UpdateBtnState()
{
    auto* pWnd = qobject_cast<QTimePlayBackWnd*>(Owner());
    if (pWnd == nullptr)
        return -1;
    const int n = pWnd->GetActiveWndIndex();
    if (n > 36)
        return -1;
    Grid::PlayCtrlInfo info;
    info.nWndIndex = -1;
    pWnd->GetWndInfo(n, &info);
    const bool bChannel = !info.strCameraId.isEmpty();
    const bool bPlaying = bChannel && info.nPlayStatus != 0;
    // Reverse play needs center records (source 3), a player type other than 2 and a positive
    // nBackPlayOption, but no running stream.
    const bool bReverse = info.nPlayerType != 2 && info.nRecordSource == 3 && info.nBackPlayOption > 0;
    pWnd->EnableBtn(BtnClose, bPlaying);
    pWnd->EnableBtn(BtnPic, bPlaying);
    pWnd->EnableBtn(BtnTag, bPlaying);
    pWnd->EnableBtn(BtnDownload, bChannel);
    pWnd->EnableBtn(BtnTagMgr, bChannel);
    pWnd->EnableBtn(BtnBack, bReverse);
    if (auto* pBack = qobject_cast<QCheckBox*>(Btn(BtnBack))) {
        // setChecked() does not emit clicked(), so this update cannot come back as a button press.
        pBack->setChecked(info.bBackPlay);
        pBack->setToolTip(info.bBackPlay ? tr("Pause Back") : tr("Back"));
    }
    return 0;
}

}  // namespace GXM
