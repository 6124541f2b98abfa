#include "gui/common/alarmdetail/QFAlarmManageDetailPlayDlg.h"

#include "gui/common/alarmdetail/AlarmCentrePanes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/alarmdetail/AlarmDetailVideoPanes.h"

namespace GXM {

QFAlarmManageDetailPlayDlg::QFAlarmManageDetailPlayDlg(bool bCentre, QWidget* pParent)
    : QWidget(pParent), m_bCentre(bCentre)
{
    setObjectName(bCentre ? QStringLiteral("QAlarmManageDetailPlayDlg")
                          : QStringLiteral("QFAlarmManageDetailPlayDlg"));
    // The title is the form's text key, its object name.
    setWindowTitle(bCentre ? tr("QAlarmManageDetailPlayDlg") : tr("QFAlarmManageDetailPlayDlg"));
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRadios = new QHBoxLayout;
    pRadios->setSpacing(0);
    m_pRadioRecordFile = new QRadioButton(tr("RecordFile"), this);
    m_pRadioRecordFile->setObjectName(QStringLiteral("m_pRadioRecordFile"));
    m_pRadioRealVideo = new QRadioButton(tr("RealVideo"), this);
    m_pRadioRealVideo->setObjectName(QStringLiteral("m_pRadioRealVideo"));
    m_pRadioPictureShow = new QRadioButton(tr("PictureShow"), this);
    m_pRadioPictureShow->setObjectName(QStringLiteral("m_pRadioPictureShow"));
    for (QRadioButton* p : {m_pRadioRecordFile, m_pRadioRealVideo, m_pRadioPictureShow}) {
        // 75 x 22 at the least: a longer translation keeps its room.
        p->setMinimumSize(75, 22);
        p->setMaximumHeight(22);
        pRadios->addWidget(p);
        connect(p, &QRadioButton::clicked, this, &QFAlarmManageDetailPlayDlg::OnRadioClicked);
    }
    pRadios->addStretch(1);
    pOuter->addLayout(pRadios);
    auto* pBox = new QGroupBox(this);
    pBox->setObjectName(QStringLiteral("m_groupBoxDetailPlayBk"));
    auto* pColumn = new QVBoxLayout(pBox);
    pColumn->setContentsMargins(11, 11, 11, 11);
    pColumn->setSpacing(6);
    auto* pPanes = new QHBoxLayout;
    pPanes->setSpacing(0);
    pColumn->addLayout(pPanes);
    if (bCentre) {
        m_pAlarmManageRealVideoDlg = new QAlarmManageRealVideoDlg(pBox);
        m_pAlarmManagePicShowDlg = new QAlarmManagePicShowDlg(pBox);
        m_pAlarmManagePlaybackDlg = new QAlarmManagePlaybackDlg(pBox);
    } else {
        m_pAlarmManageRealVideoDlg = new QFAlarmManageRealVideoDlg(pBox, false);
        m_pAlarmManagePicShowDlg = new QFAlarmManagePicShowDlg(pBox);
        m_pAlarmManagePlaybackDlg = new QFAlarmManagePlaybackDlg(pBox, false);
    }
    pPanes->addWidget(m_pAlarmManageRealVideoDlg);
    pPanes->addWidget(m_pAlarmManagePicShowDlg);
    pPanes->addWidget(m_pAlarmManagePlaybackDlg);
    pOuter->addWidget(pBox, 1);
    if (!m_bCentre)
        m_pRadioPictureShow->hide();
    m_pRadioRecordFile->setChecked(true);
    SetShowType(ShowRecord);
    resize(508, 443);
    connect(m_pAlarmManagePlaybackDlg, &QFAlarmManagePlaybackDlg::sgnStartPlay, this,
            &QFAlarmManageDetailPlayDlg::sgnStartPlay);
    LoadModuleStyleSheet(this, QStringLiteral("QAlarmCtrl"), objectName());
}

QRadioButton* QFAlarmManageDetailPlayDlg::Radio(int nShowType) const
{
    return nShowType == ShowRecord ? m_pRadioRecordFile
           : nShowType == ShowReal ? m_pRadioRealVideo
                                   : m_pRadioPictureShow;
}

void QFAlarmManageDetailPlayDlg::Init(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                      IDeviceInfoComponent* pDeviceInfo, IPlaybackComponent* pPlayback,
                                      ITalkStreamComponent* pTalk, IRecordAccessComponent* pRecord,
                                      IPtzComponent* pPtz, QSnapPic* pSnap, IOprLogHandleComponent* pOprLog)
{
    m_pAlarmManageRealVideoDlg->Init(pStream, pRender, pDeviceInfo);
    m_pAlarmManageRealVideoDlg->SetTools(pTalk, pRecord, pPtz, pSnap, pOprLog);
    m_pAlarmManagePlaybackDlg->Init(pPlayback, pRender, pDeviceInfo);
    m_pDeviceInfo = pDeviceInfo;
}

int QFAlarmManageDetailPlayDlg::SetTalkEntity(RWSdk::IRWSDKEntity* pEntity)
{
    return m_pAlarmManageRealVideoDlg->SetTalkEntity(pEntity);
}

void QFAlarmManageDetailPlayDlg::SetRecordPath(const QString& strPath)
{
    m_pAlarmManageRealVideoDlg->SetRecordPath(strPath);
}

void QFAlarmManageDetailPlayDlg::Release()
{
    m_pAlarmManageRealVideoDlg->Release();
    m_pAlarmManagePlaybackDlg->Release();
    m_pDeviceInfo = nullptr;
}

void QFAlarmManageDetailPlayDlg::StopAll()
{
    m_pAlarmManageRealVideoDlg->CloseAllVideo();
    m_pAlarmManagePlaybackDlg->StopAll();
    m_pAlarmManagePicShowDlg->ResetPicture();
}

void QFAlarmManageDetailPlayDlg::SetShowType(int nShowType)
{
    m_pAlarmManagePlaybackDlg->setVisible(nShowType == ShowRecord);
    m_pAlarmManageRealVideoDlg->setVisible(nShowType == ShowReal);
    m_pAlarmManagePicShowDlg->setVisible(nShowType != ShowRecord && nShowType != ShowReal);
}

void QFAlarmManageDetailPlayDlg::OnRadioClicked()
{
    for (int n : {ShowRecord, ShowReal, ShowPicture})
        if (sender() == Radio(n)) {
            SetShowType(n);
            emit sgnShowTypeChanged(n);
            return;
        }
    // Any other sender leaves the panes as they are and tells the record list.
    emit sgnShowTypeChanged(ShowRecord);
}

void QFAlarmManageDetailPlayDlg::OnOpenRealVideo(const char* pszChannelId, int nFlag)
{
    if (!pszChannelId)
        return;
    m_strChannelId = QString::fromUtf8(pszChannelId);
    m_pAlarmManageRealVideoDlg->OpenRealVideo(pszChannelId, nFlag);
}

void QFAlarmManageDetailPlayDlg::OnOpenRecordFile(const AlarmRecordFile* pFile)
{
    if (!pFile || !m_pDeviceInfo)
        return;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfoByChnlId(pFile->strChannelId.c_str(), device) != 0) {
        if (m_bCentre)
            PageServicesOf(this).Notify(tr("Device has been removed!"));
        return;
    }
    m_pAlarmManagePlaybackDlg->OpenRecordFile(pFile->strChannelId, pFile->item);
}

void QFAlarmManageDetailPlayDlg::OnResetPlayBtn()
{
    m_pAlarmManagePlaybackDlg->ResetPlayBtn();
}

void QFAlarmManageDetailPlayDlg::OnChangeDevice(const char* pszDeviceId, int nKind)
{
    m_pAlarmManageRealVideoDlg->OnChangeDevice(pszDeviceId, nKind);
}

int QFAlarmManageDetailPlayDlg::OnCloseVideo(const char* pszDeviceId, IDeviceInfoComponent*)
{
    if (!pszDeviceId)
        return -1;
    const QString strDevice = QString::fromUtf8(pszDeviceId);
    bool bMatch = false;
    if (m_bCentre) {
        std::string strOwn;
        GetDevIdFromChnlId(m_strChannelId.toStdString(), strOwn);
        bMatch = strOwn == pszDeviceId;
    } else {
        bMatch = m_strChannelId.contains(strDevice, Qt::CaseInsensitive);
    }
    if (!bMatch)
        return -1;
    m_pAlarmManageRealVideoDlg->CloseVideo();
    return 0;
}

void QFAlarmManageDetailPlayDlg::SetWndTitle(const QString& strTitle)
{
    m_pAlarmManageRealVideoDlg->SetWndTitle(strTitle);
}

int QFAlarmManageDetailPlayDlg::SetStreamParam(int nValue)
{
    m_pAlarmManageRealVideoDlg->SetStreamParam(nValue);
    return 0;
}

void QFAlarmManageDetailPlayDlg::SwitchStream(int nStreamType)
{
    m_pAlarmManageRealVideoDlg->SwitchStream(nStreamType);
}

void QFAlarmManageDetailPlayDlg::SetAutoStreamType(bool bAuto)
{
    m_pAlarmManageRealVideoDlg->SetAutoStreamType(bAuto);
}

void QFAlarmManageDetailPlayDlg::SetWndFlagA(bool bFlag)
{
    m_pAlarmManageRealVideoDlg->SetWndFlagA(bFlag);
}

void QFAlarmManageDetailPlayDlg::SetWndFlagB(bool bFlag)
{
    m_pAlarmManageRealVideoDlg->SetWndFlagB(bFlag);
}

void QFAlarmManageDetailPlayDlg::SetWndCtrlParam(int nValue)
{
    m_pAlarmManageRealVideoDlg->SetWndCtrlParam(nValue);
}

void QFAlarmManageDetailPlayDlg::SetWndExtra(void* pValue)
{
    m_pAlarmManageRealVideoDlg->SetWndExtra(pValue);
}

int QFAlarmManageDetailPlayDlg::SetLiveWndFlag(bool bFlag)
{
    return m_pAlarmManageRealVideoDlg->SetLiveWndFlag(bFlag);
}

}  // namespace GXM
