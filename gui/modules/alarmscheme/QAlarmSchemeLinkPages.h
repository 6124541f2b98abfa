#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "client/components/AlarmConfigData.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"

class QCheckBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IPtzComponent;
class QCheckBoxHeader;
class QDeviceTreeWnd;
class QPtzListener;
class TreeItem;

// The first element named key with a value (with firstDecides, the first one at
// all) under "AlarmSchedule" of the local settings file, read as a decimal
// number; false when there is none.
bool ReadAlarmScheduleFlag(const QString& path, const char* key, int& value, bool firstDecides = false);

using VideoLinkList = std::vector<AlarmConfigVideo>;
using ActionLinkList = std::vector<AlarmConfigAction>;

// What the two link sub-pages share: a device tree with check boxes, a stay
// time, add and remove buttons and a four-column table of the working list.
// Rows hold their entry's place in the list, never its address.
class QAlarmLinkTableDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 43200;

    QAlarmLinkTableDlg(QWidget* parent, const QString& name, int limit);
    ~QAlarmLinkTableDlg() override;

    virtual void UnInit();
    // Tree unchecked, search cleared, rows removed, stay time "20"; the list stays.
    void ResetLinks();
    // The stay-time box: false after a message, the box set back to "20".
    bool CheckStayTime();
    int Limit() const { return m_nLimit; }

    QDeviceTreeWnd* DeviceTree() const { return m_pDeviceTree; }
    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    QLineEdit* StayEdit() const { return m_editStaytime; }
    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* RemoveButton() const { return m_btnRemove; }
    QCheckBoxHeader* CheckHeader() const { return m_pCheckHeader; }
    // Entries dropped by the last redraw because their channel is gone.
    int DroppedCount() const { return m_nDropped; }

public slots:
    void OnBnClickedBtnRemove();
    void OnTableViewLinkVideoClicked(const QModelIndex& index);
    void OnEditingFinishedTableView();
    void OnSelectAllRows(int section, bool checked);
    void tableItemChanged(QStandardItem* item);
    // Drops entries whose channel the organisation no longer has, then draws the rows.
    void Redraw();

protected:
    // The tree listens to the given worker (the shell's), else to one of its own.
    bool StartTree(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity, const TreeItemType& kinds,
                   CTreeMsgTransfer* pTreeWorker);
    // The checked channels of the tree.
    std::vector<TreeItem*> CheckedChannels() const;
    // "device-channel"; empty when the channel is unknown.
    QString ChannelText(const std::string& id) const;
    bool ChannelKnown(const std::string& id) const;
    int EntryOfRow(int row) const;
    // The message shown for a full list; -1 after it.
    int RefuseFull();

    virtual int EntryCount() const = 0;
    virtual std::string EntryId(int entry) const = 0;
    virtual void EraseEntry(int entry) = 0;
    virtual int EntryStay(int entry) const = 0;
    virtual void SetEntryStay(int entry, int stay) = 0;
    virtual QString Column2Text(int entry) const = 0;
    // The column-2 editor of a row, set as the cell's widget; null for none.
    virtual void OpenColumn2Editor(int row, const QModelIndex& index) = 0;
    virtual void SaveList() = 0;
    // The link-action page checks digits whatever the column.
    virtual bool DigitsInAnyColumn() const { return false; }
    virtual QString CellRangeMessage() const;

    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QDeviceTreeWnd* m_pDeviceTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    bool m_bTreeInit = false;
    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pCheckHeader = nullptr;
    QTableView* m_pTable = nullptr;
    QWidget* m_pTopBar = nullptr;
    QLineEdit* m_editStaytime = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    int m_nLimit = 0;
    int m_nDropped = 0;
    bool m_bFilling = false;
};

// The cameras an alarm source opens, each with a preset and a stay time.
class QAlarmSchemeLinkVideoDlg : public QAlarmLinkTableDlg {
    Q_OBJECT
public:
    static constexpr int kLimit = 36;
    explicit QAlarmSchemeLinkVideoDlg(QWidget* parent);
    ~QAlarmSchemeLinkVideoDlg() override;

    void SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity, IPtzComponent* ptz,
                       CTreeMsgTransfer* pTreeWorker = nullptr);
    void UnInit() override;
    // The presets of linked cameras come from its cache; without one every preset shows "No".
    void SetPtzComponent(IPtzComponent* ptz);
    // Preset queries of the last load not yet answered.
    int PendingPresetAnswers() const { return m_nPendingPresets; }
    void LoadLinkVideo(const VideoLinkList& links);
    void AddLinkChannels(std::vector<std::string> ids);
    // 0 added or already present, -1 the list is full.
    int AddLinkVideo(const AlarmConfigVideo& entry);
    int RemoveLinkVideo(const std::string& id);
    void ReadLinkChlSetting(const QString& path);
    VideoLinkList& WorkingList() { return m_links; }
    QPushButton* LinkChannelButton() const { return m_btnGetLinkChl; }

signals:
    void sgnCheckChosenAlarmSource();
    void sgnSaveLinkVideo(VideoLinkList& links);
    void sgnGetLinkChl();

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnGetLinkChl();
    void OnNoticeCheckedAlarmSource();
    void ShowAlarmLinkVideo();
    void OnPresetChosen(int index);
    void OnQueryPrePoint(GXM::IPtzComponent* ptz);

protected:
    int EntryCount() const override { return static_cast<int>(m_links.size()); }
    std::string EntryId(int entry) const override { return m_links[entry].deviceId; }
    void EraseEntry(int entry) override { m_links.erase(m_links.begin() + entry); }
    int EntryStay(int entry) const override { return m_links[entry].stayTime; }
    void SetEntryStay(int entry, int stay) override { m_links[entry].stayTime = stay; }
    QString Column2Text(int entry) const override;
    void OpenColumn2Editor(int row, const QModelIndex& index) override;
    void SaveList() override { emit sgnSaveLinkVideo(m_links); }

private:
    IPtzComponent* m_pPtz = nullptr;
    QPtzListener* m_pPtzListener = nullptr;
    int m_nPtzListenerId = -1;
    int m_nPendingPresets = 0;
    QTimer* m_pPresetWait = nullptr;
    VideoLinkList m_links;
    QPushButton* m_btnGetLinkChl = nullptr;
};

// The alarm outputs an alarm source switches, each with auto start and a stay time.
class QAlarmSchemeLinkActionDlg : public QAlarmLinkTableDlg, public ITreeCtrlFilter {
    Q_OBJECT
public:
    static constexpr int kLimit = 50;
    explicit QAlarmSchemeLinkActionDlg(QWidget* parent);

    void SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                       CTreeMsgTransfer* pTreeWorker = nullptr);
    void LoadLinkAction(const ActionLinkList& links);
    int AddLinkAction(const AlarmConfigAction& entry);
    int RemoveLinkAction(const std::string& id);
    bool IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int nDevType, int nChnlType,
                     bool bNoChild) override;
    ActionLinkList& WorkingList() { return m_links; }
    QCheckBox* AutoStartCheck() const { return m_checkBoxAutoStart; }

signals:
    void sgnSaveLinkAction(ActionLinkList& links);

public slots:
    void OnBnClickedBtnAdd();
    void ShowAlarmLinkAction();
    void OnAutoStartChosen(int index);
    void OnAlarmSchemeCmsDisConnect();
    void OnAlarmSchemeCmsReconnect() {}

protected:
    int EntryCount() const override { return static_cast<int>(m_links.size()); }
    std::string EntryId(int entry) const override { return m_links[entry].deviceId; }
    void EraseEntry(int entry) override { m_links.erase(m_links.begin() + entry); }
    int EntryStay(int entry) const override { return m_links[entry].stayTime; }
    void SetEntryStay(int entry, int stay) override { m_links[entry].stayTime = stay; }
    QString Column2Text(int entry) const override;
    void OpenColumn2Editor(int row, const QModelIndex& index) override;
    void SaveList() override { emit sgnSaveLinkAction(m_links); }
    bool DigitsInAnyColumn() const override { return true; }
    QString CellRangeMessage() const override;

private:
    ActionLinkList m_links;
    int m_nAutoStart = 0;
    QCheckBox* m_checkBoxAutoStart = nullptr;
};

}  // namespace GXM
