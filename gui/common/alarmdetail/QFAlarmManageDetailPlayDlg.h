#pragma once

#include <QString>
#include <QWidget>

#include "gui/common/alarmdetail/AlarmDetailComponents.h"
#include "gui/common/alarmdetail/AlarmDetailInfo.h"

class QRadioButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class QFAlarmManagePicShowDlg;
class QFAlarmManagePlaybackDlg;
class QFAlarmManageRealVideoDlg;

// The right pane of an alarm detail window: the record file, live video and
// picture pages behind three radios. The alarm-host and door form has no
// picture page.
class QFAlarmManageDetailPlayDlg : public QWidget {
    Q_OBJECT
public:
    enum { ShowRecord = 0, ShowReal = 1, ShowPicture = 2 };

    explicit QFAlarmManageDetailPlayDlg(bool bCentre, QWidget* pParent = nullptr);

    // The live page takes all but the playback component, the record page the playback.
    void Init(IRealStreamComponent* pStream, IRenderComponent* pRender, IDeviceInfoComponent* pDeviceInfo,
              IPlaybackComponent* pPlayback, ITalkStreamComponent* pTalk = nullptr,
              IRecordAccessComponent* pRecord = nullptr, IPtzComponent* pPtz = nullptr,
              QSnapPic* pSnap = nullptr, IOprLogHandleComponent* pOprLog = nullptr);
    void Release();
    void StopAll();
    void SetShowType(int nShowType);
    // A device of the shell was deleted (kind 1).
    void OnChangeDevice(const char* pszDeviceId, int nKind);
    // The live page's settings, handed to it as the modules give them.
    void SetWndTitle(const QString& strTitle);
    int SetStreamParam(int nValue);
    void SwitchStream(int nStreamType);
    void SetAutoStreamType(bool bAuto);
    void SetWndFlagA(bool bFlag);
    void SetWndFlagB(bool bFlag);
    void SetWndCtrlParam(int nValue);
    void SetWndExtra(void* pValue);
    // The SDK that carries the live page's talk.
    int SetTalkEntity(RWSdk::IRWSDKEntity* pEntity);
    // The folder the live page records into.
    void SetRecordPath(const QString& strPath);
    // The multicast setting of the alarm centre's live page.
    int SetLiveWndFlag(bool bFlag);

    QFAlarmManagePlaybackDlg* PlaybackPane() const { return m_pAlarmManagePlaybackDlg; }
    QFAlarmManageRealVideoDlg* RealVideoPane() const { return m_pAlarmManageRealVideoDlg; }
    QFAlarmManagePicShowDlg* PicturePane() const { return m_pAlarmManagePicShowDlg; }
    QRadioButton* Radio(int nShowType) const;

signals:
    void sgnShowTypeChanged(int nShowType);
    void sgnStartPlay();

public slots:
    void OnRadioClicked();
    void OnOpenRealVideo(const char* pszChannelId, int nFlag);
    void OnOpenRecordFile(const GXM::AlarmRecordFile* pFile);
    // The shell closes a device's video: 0 when the live video was of that device and is
    // closed, else -1. The centre's pane compares the channel's device id exactly; the
    // alarm-host and door pane closes when the channel id holds the id, in any case.
    int OnCloseVideo(const char* pszDeviceId, GXM::IDeviceInfoComponent* pDeviceInfo);
    void OnResetPlayBtn();

private:
    bool m_bCentre;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QString m_strChannelId = QStringLiteral(" ");
    QRadioButton* m_pRadioRecordFile = nullptr;
    QRadioButton* m_pRadioRealVideo = nullptr;
    QRadioButton* m_pRadioPictureShow = nullptr;
    QFAlarmManageRealVideoDlg* m_pAlarmManageRealVideoDlg = nullptr;
    QFAlarmManagePicShowDlg* m_pAlarmManagePicShowDlg = nullptr;
    QFAlarmManagePlaybackDlg* m_pAlarmManagePlaybackDlg = nullptr;
};

}  // namespace GXM
