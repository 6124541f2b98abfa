/*
 * Shows alarm schemes as rows of a table and carries out the user's actions on them. The alarm
 * component's answers come in through the listener, leave it as signals and reach the dialog's
 * notify slots, where notices are gathered in a flag and a set of names until a timer lets one
 * refresh cover them. Scheme data sits in the book the dialog owns, and the item model holds what
 * the table displays. Both component pointers are null until SetComponents supplies them.
 */
#pragma once

#include <QByteArray>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "AlarmSchemeProviders.h"
#include "AlarmSchemeRecord.h"
#include "client/components/IAlarmListener.h"

class QComboBox;
class QModelIndex;
class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace GXM {

class CAlarmSchemeBook;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class QAlarmMultiSetAlarmTemDlg;
class QAlarmMultiSetSattusDlg;
class QCheckBoxHeader;

// Draws the launch and close icons, the grey template prompt and its arrow.
class QAlarmSchemeListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QAlarmSchemeListDelegate(QObject* parent = nullptr);
    // Being const, painting can't assign the pixmap members, so they have to be loaded before the
    // first cell is drawn.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // A QPixmap needs a live QGuiApplication, so the delegate can't be built before the
    // application object.
    QPixmap m_dropDown;
    QPixmap m_launch;
    QPixmap m_close;
};

// The alarm analysis component's answers as queued signals; texts are copied.
class QAlarmSchemeListListener : public QObject, public IAlarmListener {
    Q_OBJECT
public:
    explicit QAlarmSchemeListListener(QObject* parent) : QObject(parent) {}
    int OnAlarmNotify(AlarmLinkInfo*) override { return 0; }
    // The signal carries the result and name but not schemeId, so a receiver has to find the
    // scheme by name.
    int OnSaveAlarmScheme(int result, int64_t schemeId, const char* name) override;
    int OnDelAlarmScheme(int result, int64_t schemeId, const char* name) override;
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name) override;
    // kind isn't part of the outgoing signal, so the slot can't tell one sort of update from
    // another.
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, int64_t schemeId, const char* name,
                            const char* text) override;
    int OnQueryIvsbPicData(RWSdk::QueryIvsbAlarmPicMsg*) override { return 0; }

signals:
    // A queued slot runs after the callback has returned, when the component's const char* may be
    // gone; a QByteArray keeps its own bytes. The parameter types used here are built into Qt's
    // meta-type system and need no registration to be queued.
    void sgnSaveAlarmSchemeNotify(int result, QByteArray name);
    void sgnDelAlarmSchemeNotify(int result, QByteArray name);
    void sgnUpdateTimeTemplateNotify(int kind, int templateId);
    void sgnUpdateAlarmSchemeNotify(qint64 schemeId, QByteArray name, QByteArray ip);
};

// The scheme list: the platform's schemes with their launch state and time
// template; add, modify, delete, launch, close, import and export.
class QAlarmSchemeListDlg : public QWidget, public IAlarmSchemeListProvider {
    Q_OBJECT
public:
    // The values double as column indexes: COL_NO is 0 and COL_DESC is 4, which makes COL_COUNT 5.
    // A new column belongs before COL_COUNT to keep that count right.
    enum Column { COL_NO, COL_ACTION, COL_TIME, COL_NAME, COL_DESC, COL_COUNT };
    static constexpr int kImportWarnCount = 10;

    explicit QAlarmSchemeListDlg(QWidget* parent);
    // Defined out of line because m_pBook points to a class that is only forward declared here,
    // and unique_ptr needs the complete type to delete it.
    ~QAlarmSchemeListDlg() override;

    void SetComponents(IDeviceInfoComponent* devices, IAlarmAnalyse* alarm);
    void ReleaseComponents();
    void LoadSchemeList();
    void LoadTimeTemplates();
    void ShowScheme();
    void DiscardCurrentScheme();
    void SetListEnabled(bool enable);
    void SetCurrentScheme(const AlarmScheme_t& scheme);
    int SaveCurrentScheme(bool noRedraw);
    void GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out) override;
    void EditAlarmScheme(int unused = 0);
    bool DeleteSchemeByRow(int row);
    int SetMultiStatus(int status);
    int SetMultiAlarmTimeTemp(int templateId);
    int JudgeCanMultiSetStatus(std::string& busy) const;
    int JudgeCanMultiSetAlarmTimeTemp(std::string& busy) const;
    // Exports the checked rows to path; imports the schemes of path.
    void ExportTo(const QString& path);
    void ImportFrom(const QString& path);

    // The dialog keeps ownership; the pointer must not be deleted or used after the dialog is
    // gone.
    CAlarmSchemeBook* Book() const { return m_pBook.get(); }
    QTableView* Table() const { return m_listAlarmScheme; }
    QStandardItemModel* Model() const { return m_pModel; }
    QCheckBoxHeader* Header() const { return m_pHeader; }
    QAlarmMultiSetSattusDlg* StatusPanel() const { return m_pMultiStatus; }
    QAlarmMultiSetAlarmTemDlg* TemplatePanel() const { return m_pMultiTemplate; }
    QPushButton* Button(const char* objectName) const;
    int MaxSchemeCount() const { return m_nMaxSchemeCount; }
    // Hands out the live map, not a snapshot, so later template changes show through the
    // reference.
    const std::map<int, TimeTemplate_t>& TimeTemplates() const { return m_mapTimeTemplate; }
    bool IsMultiSetReady() const { return m_bMultiSetReady; }
    int CurrentRow() const { return m_nCurRow; }
    // How many full reloads and single-scheme refreshes the notices caused.
    int NoticeReloads() const { return m_nNoticeReloads; }

signals:
    // Only the pointer travels. Over a queued connection the record would have to outlive the emit
    // until the receiver runs.
    void sgnInitAlarmScheme(AlarmScheme_t* scheme, Operator_Scheme_e op, bool show);
    void sgnSetConfigDlgVisible(bool visible);

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBnClickedBtnRevise();
    void OnBnClickedBtnExport();
    void OnBnClickedBtnImport();
    void OnDoubleClickedAlarmScheme(const QModelIndex& index);
    void OnTableViewAlarmSchemeClicked(const QModelIndex& index);
    void OnBnClickedBtnAlarmSchemeStatus();
    void OnCurrentIndexChangedTableView(const QString& text);
    void OnMultiSetStatusFinished();
    void OnMultiSetAlarmTempFinished();
    // Qt normalises const QByteArray& to QByteArray, so this slot matches the listener's by-value
    // signal.
    void OnSaveAlarmSchemeNotify(int result, const QByteArray& name);
    void OnDelAlarmSchemeNotify(int result, const QByteArray& name);
    void OnUpdateTimeTemplateNotify(int kind, int templateId);
    void OnUpdateAlarmSchemeNotify(qint64 schemeId, const QByteArray& name, const QByteArray& ip);
    void OnTimer();
    void OnSelectAllSchemeRows(int section, bool checked);
    void tableItemChanged(QStandardItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string NameOfRow(int row) const;
    // const covers the dialog's own members only; the record returned is mutable, so callers can
    // change scheme data through it.
    SchemeListInfo_t* RowRecord(int row) const;
    // Row numbers hold only while the model stays unchanged. With rows 2 and 5 checked, removing
    // row 2 first moves the other to row 4, so removal has to run from the highest row down.
    std::vector<int> CheckedRows() const;
    void MoveMultiSetDlg(int section);
    void FillTimeTemplateCombo(QComboBox* box) const;
    void RemoveCellWidget();
    bool EnsureRecord(const std::string& name);
    // One document of an imported package as a new scheme; empty, or why it
    // is passed over (number: its place in the file, from 1). taken is false
    // for a document passed over without a word.
    QString ReadImportedScheme(const std::string& text, int number, AlarmScheme_t& scheme, bool& taken) const;
    void FlushNotices();
    void Inform(const QString& text);

    std::unique_ptr<CAlarmSchemeBook> m_pBook;
    IAlarmAnalyse* m_pAlarm = nullptr;
    IDeviceInfoComponent* m_pDevices = nullptr;
    QAlarmSchemeListListener* m_pListener = nullptr;
    std::map<int, TimeTemplate_t> m_mapTimeTemplate;
    // Model rows count from 0, so -1 stands for no current row.
    int m_nCurRow = -1;
    int m_nCurColumn = -1;
    int m_nMaxSchemeCount = 80;
    bool m_bMultiSetReady = true;
    // QStandardItemModel emits itemChanged for edits made by code as well as by the user, so
    // tableItemChanged needs a way to tell filling from a click.
    bool m_bFilling = false;
    // Notices wait here for one reload.
    QTimer* m_pNoticeTimer = nullptr;
    bool m_bFullReloadDue = false;
    // Being a set, it merges repeats: three notices for one scheme before a flush leave a single
    // name.
    std::set<std::string> m_setNoticeNames;
    int m_nNoticeReloads = 0;

    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    QTableView* m_listAlarmScheme = nullptr;
    QAlarmSchemeListDelegate* m_pDelegate = nullptr;
    QAlarmMultiSetSattusDlg* m_pMultiStatus = nullptr;
    QAlarmMultiSetAlarmTemDlg* m_pMultiTemplate = nullptr;
};

}  // namespace GXM
