#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "gui/common/alarmdetail/AlarmDetailInfo.h"

class QModelIndex;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

class IDeviceInfoComponent;

// The left pane of an alarm detail window: the alarm's base information, its
// linked cameras and its record files, one table at a time. The alarm centre's
// form shows the alarm level; the alarm-host and door form does not.
class QFAlarmManageDetailListDlg : public QWidget {
    Q_OBJECT
public:
    enum { ListBase = 0, ListRecord = 1, ListReal = 2 };

    explicit QFAlarmManageDetailListDlg(bool bCentre, QWidget* pParent = nullptr);
    ~QFAlarmManageDetailListDlg() override;

    void SetDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    void ClearDeviceInfoComponent() { m_pDeviceInfo = nullptr; }
    void SetBaseInfo(const AlarmDetailInfo& alarm);
    // Lists the channels the device data knows (all of them without device
    // data); the number of ids given.
    int SetLinkChannels(const std::vector<std::string>& channelIds);
    // Appends a copy of the file; 0, or -1 when it is not listed.
    int AddRecordFile(const AlarmRecordFile& file);
    void ClearList();
    static QString RecordTypeName(unsigned nType);

    QTableView* BaseTable() const { return m_listBaseInfo; }
    QTableView* RealTable() const { return m_listRealInfo; }
    QTableView* RecordTable() const { return m_listRecordInfo; }
    QStandardItemModel* BaseModel() const { return m_pBaseModel; }
    QStandardItemModel* RealModel() const { return m_pRealModel; }
    QStandardItemModel* RecordModel() const { return m_pRecordModel; }
    QRadioButton* BaseRadio() const { return m_radioBaseInfo; }
    QRadioButton* RealRadio() const { return m_radioRealInfo; }
    QRadioButton* RecordRadio() const { return m_radioRecordInfo; }

signals:
    // The channel id is valid during the emission only.
    void sgnOpenRealVideo(const char* pszChannelId, int nFlag);
    // The file belongs to the pane until the next ClearList.
    void sgnOpenRecordFile(const GXM::AlarmRecordFile* pFile);
    void sgnResetPlayBtn();

public slots:
    void OnRadioClicked();
    void OnShowTypeChanged(int nShowType);
    void OnTableViewDbClicked(const QModelIndex& index);
    // The alarm-host and door form: the hovered base value as a tip below the
    // cell, kept inside the pane; over the names nothing.
    void OnEneterBaseTableItem(const QModelIndex& index);
    void OnStartPlay();

private:
    void SetShowType(int nListKind);
    void ShowTable(QTableView* pTable);

    bool m_bCentre;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QRadioButton* m_radioBaseInfo = nullptr;
    QRadioButton* m_radioRealInfo = nullptr;
    QRadioButton* m_radioRecordInfo = nullptr;
    QTableView* m_listBaseInfo = nullptr;
    QTableView* m_listRealInfo = nullptr;
    QTableView* m_listRecordInfo = nullptr;
    QStandardItemModel* m_pBaseModel = nullptr;
    QStandardItemModel* m_pRealModel = nullptr;
    QStandardItemModel* m_pRecordModel = nullptr;
    // The listed files; a row keeps its file's index under Qt::UserRole.
    std::vector<std::unique_ptr<AlarmRecordFile>> m_files;
};

}  // namespace GXM
