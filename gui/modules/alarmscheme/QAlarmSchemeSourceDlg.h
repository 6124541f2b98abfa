#pragma once

#include <QWidget>

#include <map>
#include <memory>

#include "AlarmSchemeRecord.h"
#include "AlarmSchemeTypes.h"
#include "gui/common/devicetree/QDeviceTreeCtrl.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IConfigAlarmSchemeProvider;
class IDeviceInfoComponent;
class QAlarmSound;
class QCheckBoxHeader;
class QDeviceTreeWnd;
class TreeItem;

// The wizard's alarm source page: channels of the device tree with an alarm
// type become the edited scheme's sources.
class QAlarmSchemeSourceDlg : public QWidget, public ITreeCtrlFilter {
    Q_OBJECT
public:
    static constexpr int kMaxSources = 500;

    explicit QAlarmSchemeSourceDlg(QWidget* parent);
    ~QAlarmSchemeSourceDlg() override;

    void SetConfigProvider(IConfigAlarmSchemeProvider* provider) { m_pConfigProvider = provider; }
    // The tree listens to the given worker (the shell's), else to one of its own.
    void InitDeviceTree(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
                        CTreeMsgTransfer* pTreeWorker = nullptr);
    void UnInitDeviceTree();
    void LoadAlarmScheme(const std::map<int, AlarmNotice_t>& notices, const SourceAlarmTypes& kinds);
    // The wizard's gate on the source count: 0 with sources; -1 the operator goes on
    // without (finishing) or was told to add some; -2 stay.
    int CheckSourceCount(bool finishing);
    void RefreshAlarmSound();
    bool IsAlarmTypeOfSource(const SourceKind& kind, int alarmType) const;
    bool IsNodeShown(const TreeItemType& devType, const TreeItemType& chnlType, int nDevType, int nChnlType,
                     bool bNoChild) override;

    // A ticked alarm type with the text its item shows, stored as the source's type text.
    struct TickedType {
        int alarmType = 0;
        QString text;
    };
    // The checked channels, then the checked devices, as sources of every ticked type their
    // kind can raise: -1 once the scheme is full, else the alarm inputs refused for their right.
    int AddSources(const std::vector<TreeItem*>& items, const std::vector<TickedType>& types);

    QDeviceTreeWnd* DeviceTree() const { return m_pDeviceTree; }
    QTreeWidget* AlarmTypeTree() const { return m_treeAlarmType; }
    QComboBox* AlarmTypeCombo() const { return m_cmbAlarmType; }
    QTableView* SourceTable() const { return m_listCtrlSource; }
    QStandardItemModel* SourceModel() const { return m_pModel; }
    QLineEdit* SearchEdit() const { return m_editDeviceName; }
    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* RemoveButton() const { return m_btnRemove; }
    // The spoken text of the selected source, shown while the scheme uses its own sounds.
    QWidget* SoundRow() const { return m_widgetAlarmSound; }
    QLineEdit* SoundEdit() const { return m_editAlarmSound; }
    int FilterAlarmType() const { return m_nFilterAlarmType; }

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnRemove();
    void OnBnClickedBtnFilter();
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnSelectAllSourceRows(int section, bool checked);
    void tableItemChanged(QStandardItem* item);
    void OnBnClickedBtnClear();
    void OnEnChangeSearch(const QString& text);
    void OnTableViewAlarmSourceClicked(const QModelIndex& index);
    void OnEditAlarmSound(const QString& text);
    void OnBnClickedPlay();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildAlarmTypeTree();
    void FillAlarmTypeCombo();
    void ShowSources(const QString& nameFilter, int alarmType);
    // 0 when the source is in the scheme afterwards, -1 when the scheme is full (said).
    int AddSource(const AlarmSchemeSource_t& source);
    QString DefaultSoundText(const AlarmSchemeSource_t& source) const;
    AlarmSchemeSource_t* SourceOfRow(int row) const;
    void ShowSoundOf(const QModelIndex& index);

    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pCheckHeader = nullptr;
    std::map<int, AlarmNotice_t> m_mapAlarmNotice;
    SourceAlarmTypes m_mapSourceAlarmType;
    int m_nSourceCount = 0;
    bool m_bFilling = false;
    QDeviceTreeWnd* m_pDeviceTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    bool m_bTreeInit = false;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QTreeWidgetItem* m_pCurTypeItem = nullptr;
    int m_nFilterAlarmType = 0;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    QAlarmSound* m_pAlarmSound = nullptr;

    QPushButton* m_btnAll = nullptr;
    QGroupBox* m_groupBoxLeft = nullptr;
    QTreeWidget* m_treeAlarmType = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QComboBox* m_cmbAlarmType = nullptr;
    QLineEdit* m_editDeviceName = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnFilter = nullptr;
    QTableView* m_listCtrlSource = nullptr;
    QWidget* m_widgetAlarmSound = nullptr;
    QLineEdit* m_editAlarmSound = nullptr;
    QPushButton* m_btnAlarmPlay = nullptr;
};

}  // namespace GXM
