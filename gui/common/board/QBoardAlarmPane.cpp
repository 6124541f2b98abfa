#include "gui/common/board/QBoardAlarmPane.h"

#include <string>

#include "gui/common/QAlarmFeed.h"
#include "gui/common/QAlarmSortProxyModel.h"
#include "gui/common/QCommon.h"
#include "gui/common/alarmdetail/AlarmDetailOf.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailInfoDlg.h"
#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"

namespace GXM {

QBoardAlarmPane::QBoardAlarmPane(QWidget* pParent) : QWidget(pParent)
{
    m_pDetail = new QFAlarmManageDetailInfoDlg(this);
    m_pDetail->hide();
    connect(m_pDetail, &QFAlarmManageDetailInfoDlg::sgnAlarmDealWith, this,
            &QBoardAlarmPane::OnDealWithBtnOkClicked);
}

QBoardAlarmPane::~QBoardAlarmPane() = default;

int QBoardAlarmPane::Init(IAlarmAnalyse* pAlarm, IDeviceInfoComponent* pDeviceInfo)
{
    if (!pDeviceInfo)
        return -1;
    m_pAlarm = pAlarm;
    m_pDeviceInfo = pDeviceInfo;
    return 0;
}

int QBoardAlarmPane::Init(IAlarmAnalyse* pAlarm, const AlarmDetailComponents& detail, QObject* pEmap)
{
    if (Init(pAlarm, detail.pDeviceInfo) != 0)
        return -1;
    m_pEmap = pEmap;
    // The detail window keeps nothing unless it has what it plays through.
    m_pDetail->Init(detail.pStream, detail.pRender, detail.pDeviceInfo, detail.pPlayback, detail.pTalk,
                    detail.pRecord, detail.pPtz, detail.pSnap, detail.pQuery, detail.pOprLog);
    return 0;
}

void QBoardAlarmPane::Release()
{
    m_pDetail->OnClose();
    m_pDetail->Release();
    m_pAlarm = nullptr;
    m_pDeviceInfo = nullptr;
}

int QBoardAlarmPane::HandleStateIndex(int nState)
{
    return nState >= 0 && nState <= 3 ? nState : 4;
}

void QBoardAlarmPane::SendShownHandling(const QMap<QString, AlarmListRecord>& alarms, int nState,
                                        const QString& strText, int nLevel, const QString& strKeyTooLong,
                                        const QString& strNotConnected)
{
    if (!m_pDetail)
        return;
    const AlarmDetailInfo& shown = m_pDetail->AlarmInfo();
    if (shown.strAlarmId.empty())
        return;
    auto it = alarms.constFind(QString::fromStdString(shown.strAlarmId));
    const AlarmListRecord alarm = HandledAlarmOf(shown, it == alarms.constEnd() ? nullptr : &*it);
    const int nSent = SendAlarmHandling(m_pAlarm, alarm, nState, strText, nLevel);
    // A handling that cannot go is told to the operator, who would otherwise wait for its answer.
    if (nSent == ALARM_HANDLING_KEY_TOO_LONG)
        emit sgnShowNotifyMsg(strKeyTooLong);
    else if (nSent != ALARM_HANDLING_SENT)
        emit sgnShowNotifyMsg(strNotConnected);
}

void QBoardAlarmPane::ConfirmUnlisted(const AlarmConfirmCopy& confirm)
{
    m_pDetail->OnConfirmAlarmResult(confirm.strKey.toStdString(),
                                    AlarmHandleStateFromBit(confirm.nStateBit, 4), confirm.strText,
                                    confirm.nResult);
}

void QBoardAlarmPane::ConfirmRefused(const AlarmConfirmCopy& confirm, const QString& strText)
{
    // The platform refused the handling: the rows keep the state it still has, since
    // showing the asked one would tell a failure as done. The window takes only a success.
    ConfirmUnlisted(confirm);
    emit sgnShowNotifyMsg(strText);
}

int QBoardAlarmPane::SetConnectType(int nType)
{
    if (!m_pDetail)
        return -1;
    m_pDetail->SetStreamParam(nType);
    return 0;
}

void QBoardAlarmPane::SetStreamType(int nType)
{
    if (m_pDetail)
        m_pDetail->SwitchStream(nType);
}

void QBoardAlarmPane::SetShowFPS(bool bOn)
{
    if (m_pDetail)
        m_pDetail->SetWndFlagA(bOn);
}

void QBoardAlarmPane::SetShowErrorInfo(bool bOn)
{
    if (m_pDetail)
        m_pDetail->SetWndFlagB(bOn);
}

void QBoardAlarmPane::SetAutoAdapt(bool bOn)
{
    if (m_pDetail)
        m_pDetail->SetAutoStreamType(bOn);
}

void QBoardAlarmPane::SetPlayMode(int nMode)
{
    if (m_pDetail)
        m_pDetail->SetWndCtrlParam(nMode);
}

int QBoardAlarmPane::SetMultiCast(bool bOn)
{
    return m_pDetail && m_pDetail->PlayPane() ? m_pDetail->PlayPane()->SetLiveWndFlag(bOn) : -1;
}

void QBoardAlarmPane::SetRecordMaxTime(int nSeconds)
{
    if (m_pDetail)
        m_pDetail->SetRecordMaxTime(nSeconds);
}

void QBoardAlarmPane::SetRecordPath(const QString& strPath)
{
    if (m_pDetail)
        m_pDetail->SetRecordPath(strPath);
}

}  // namespace GXM
