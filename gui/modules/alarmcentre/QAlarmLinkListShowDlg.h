#pragma once

#include <QWidget>

#include <map>
#include <vector>

#include "gui/modules/alarmcentre/AlarmLinkTypes.h"

class QLabel;
class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;

// The linkage window's list of alarm sources: one row per source that alarmed,
// the shown source's alarm time, its linked outputs (switched on by alarms for
// their time, or by hand) and its linked videos with their windows.
class QAlarmLinkListShowDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSourceLimit = 1000;

    explicit QAlarmLinkListShowDlg(QWidget* pParent = nullptr);
    ~QAlarmLinkListShowDlg() override;

    void Init(RWSdk::IRWSDKEntity* pEntity, IPtzComponent* pPtz, IDeviceInfoComponent* pDeviceInfo);
    // Enters one alarm; 0, -1 for none.
    int AddAlarmLinkInfo(const AlarmLinkInfo* pAlarm);
    // Switches one output through the platform; false when nothing was sent.
    bool AlarmOutControl(const QString& strChnId, bool bOpen);
    void SetClock(LinkClock clock) { m_clock = std::move(clock); }
    IDeviceInfoComponent* DeviceInfo() const { return m_pDeviceInfo; }
    RWSdk::IRWSDKEntity* Entity() const { return m_pEntity; }
    IPtzComponent* Ptz() const { return m_pPtzComponent; }

    QTableView* SourceTable() const { return m_listAlarmSource; }
    QTableView* OutputTable() const { return m_listOutCtrl; }
    QTableView* VideoTable() const { return m_listLinkVideo; }
    QStandardItemModel* SourceModel() const { return m_pSourceModel; }
    QStandardItemModel* OutputModel() const { return m_pAlarmOutModel; }
    QStandardItemModel* VideoModel() const { return m_pLinkVideoModel; }
    QLabel* AlarmTimeLabel() const { return m_labeloutalarmtime; }
    const AlarmSourceRecord* Record(const AlarmSource_t& source) const;
    int SourceCount() const { return static_cast<int>(m_store.size()); }
    int TimedOutputCount() const { return m_nAlarmOutCount; }
    bool TimerActive() const;
    // Deletes these sources after asking when one plays (the context menu's action).
    void DeleteAlarmSources(const std::vector<AlarmSource_t>& sources);

signals:
    void sgnUpdateWndInfo(int nWndIndex);
    void sgnOpenVideo(const GXM::AlarmSource_t& alarmSource, const QString& strAlarmSourceName, int nStayTime,
                      const QString& strCameraId);
    void sgnListDlgCloseVideo(int nWndIndex);
    void sgnUpdateWndInfo(int nWndIndex, int nStartTime, int nStayTime);
    void sgnUpdateVideoBtnText(QString strText, bool bEnable = true);
    void sgnLockAlarmSource(const GXM::AlarmSource_t& alarmSource, bool bLock);
    void sgnSetSelectWnd(int nWndIndex);

public slots:
    void OnListAlarmSourceClicked(const QModelIndex& index);
    void OnListAlarmLinkVideoClicked(const QModelIndex& index);
    void OnTableViewCheckBox(QStandardItem* pItem);
    void OnRightListAction(const QPoint& pos);
    void OnDeleteAlarmSource();
    void OnSwitchAlarmSource(int nWndIndex, const GXM::AlarmSource_t& alarmSource);
    void OnUpdateSourceLock(const GXM::AlarmSource_t& alarmSource, bool bLock);
    void OnLinkVideoBtnClicked();
    void OnCloseLinkVideo(const GXM::AlarmSource_t& alarmSource, const QString& strCameraId);
    void OnOpenVideoResult(const GXM::AlarmSource_t& alarmSource, const QString& strCameraId, int nResult);
    void OnUpdateLinkVideoInfo(const QString& strCameraId, const GXM::AlarmSource_t& alarmSource,
                               GXM::AlarmLinkVideo_t& videoInfo);
    void OnTimer();

private:
    void BuildForm();
    void InitTables();
    void AddAlarmSourceRow(const AlarmSourceRecord& record, int nReplaceRow);
    void MergeAlarmLinkInfo(AlarmSourceRecord& stored, const AlarmSourceRecord& incoming);
    void ShowAlarmLinkInfo(const AlarmSourceRecord* pRecord);
    void ExecuteAlarmLink(const AlarmSource_t& source);
    void OpenLinkVideo(const AlarmSource_t& source, const std::string& strCameraId, int nStayTime);
    void RefreshLinkVideoList(const AlarmSource_t& source);
    void FillOutputTable(const AlarmSourceRecord& record);
    void FillVideoTable(const AlarmSourceRecord& record);
    void ClearLowerTables();
    bool MaySwitch(const std::string& strChnId);
    bool ChannelName(const std::string& strChnId, QString& strName);
    int RowOf(const AlarmSource_t& source) const;
    AlarmSourceRecord* RecordOfRow(int nRow);
    AlarmSourceRecord* Find(const AlarmSource_t& source);
    void DropFirstRow();
    // Counts the outputs an alarm switched on whose time runs, and runs the timer while there are any.
    void RecountTimed();
    int64_t Now() const { return m_clock(); }

    QStandardItemModel* m_pSourceModel = nullptr;
    QStandardItemModel* m_pAlarmOutModel = nullptr;
    QStandardItemModel* m_pLinkVideoModel = nullptr;
    QTimer* m_pTimer = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IPtzComponent* m_pPtzComponent = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    int m_nAlarmOutCount = 0;
    int m_nCheckRow = -1;
    std::vector<AlarmSource_t> m_vecDelSource;
    std::map<AlarmSource_t, AlarmSourceRecord> m_store;
    // The source the lower tables show; kept as a key so a deleted source is never read.
    bool m_bShown = false;
    AlarmSource_t m_shown;
    bool m_bFilling = false;
    LinkClock m_clock = &SystemLinkClock;

    QTableView* m_listAlarmSource = nullptr;
    QTableView* m_listOutCtrl = nullptr;
    QTableView* m_listLinkVideo = nullptr;
    QLabel* m_labeloutalarmtime = nullptr;
};

}  // namespace GXM
