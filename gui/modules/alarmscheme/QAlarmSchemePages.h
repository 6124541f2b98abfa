/*
 * Declares two pages that edit one alarm scheme, reached through an IConfigAlarmSchemeProvider.
 * The first holds general settings: it is filled by InitGlobalInfo, judged by CheckGlobalInfo and
 * written into the scheme by SaveGlobalInfo. The second lists the scheme's sources and, for the
 * current one, passes link lists to and from a video page and an action page through its slots.
 * Both pages keep plain pointers to their providers, so these must be set before the scheme is
 * touched and must stay alive while in use.
 */
#pragma once

#include <QWidget>

#include <functional>
#include <map>

#include "AlarmSchemeRecord.h"
#include "QAlarmSchemeLinkPages.h"

// Forward declarations are enough here because the header handles these classes only through
// pointers. Code that calls into a returned widget has to include its Qt header itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QLineEdit;
class QKeyEvent;
class QModelIndex;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class QTextEdit;

namespace RWSdk {
// Declared in its own namespace: the same line inside GXM would introduce a different, unrelated
// type.
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IAlarmSchemeListProvider;
class IConfigAlarmSchemeProvider;
class IDeviceInfoComponent;
class IPtzComponent;

// The scheme information page: name, description, when the scheme is in
// force with its alarm levels, how its alarms sound, and two options.
class QAlarmSchemeGlobalDlg : public QWidget {
    Q_OBJECT
public:
    // Sizes m_rows and so bounds the time sections; the row accessors below accept 1 to 10.
    static constexpr int kRows = 10;
    // The sound file player; the default plays nothing when no sound output exists.
    using SoundPlayer = std::function<void(const QString& path)>;
    // Static, so one player serves all instances of the page. Any callable that takes a path fits,
    // which lets the sound output be replaced without touching the page.
    static void SetSoundPlayer(SoundPlayer player);

    explicit QAlarmSchemeGlobalDlg(QWidget* parent);
    // Only the pointer is stored. The class declares no destructor that would delete it, so the
    // provider's lifetime is the caller's concern.
    void SetAlarmSchemeListProvider(IAlarmSchemeListProvider* list) { m_pListProvider = list; }
    void SetConfigAlarmSchemeProvider(IConfigAlarmSchemeProvider* config) { m_pConfigProvider = config; }
    void SetProviders(IAlarmSchemeListProvider* list, IConfigAlarmSchemeProvider* config);
    // The map is taken by value, so the page works on its own copy and later changes to the
    // caller's map do not reach it.
    void InitGlobalInfo(std::map<int, AlarmNotice_t> sounds, Operator_Scheme_e op);
    // 0 when the step may be left; 3 name or description, 2 name in use,
    // 8 time sections, 1 sound settings refused (each with its message).
    int CheckGlobalInfo();
    // 0 when the values went into the edited scheme; 1 or 3 refused.
    int SaveGlobalInfo();
    // True when a section is refused: rows first and second (1-based; equal when
    // a section does not begin before it ends).
    bool CheckTimeSection(int& first, int& second) const;
    void ShowTimeSection(int divided, int count);
    void ShowAlarmSound(const std::map<int, AlarmNotice_t>& sounds);
    // Reads "AlarmAutoDisplayPicture" of the local settings file.
    void LoadAlarmSchedule(const QString& path);

    // The name and description rules; an empty text when the input passes.
    static QString NameProblem(const QString& name);
    // Static like NameProblem: the rule depends on the text alone and can be applied without a
    // page or a scheme.
    static QString DescriptionProblem(const QString& description);

    QLineEdit* NameEdit() const { return m_editSchemeName; }
    QTextEdit* DescriptionEdit() const { return m_editSchemeDsc; }
    QRadioButton* DivideButton() const { return m_btnDivide; }
    QRadioButton* AllDayButton() const { return m_btnNotDivide; }
    // Rows are counted from 1 here and from 0 in the array, so BeginEdit(1) returns
    // m_rows[0].begin and BeginEdit(10) the last one. The index is not checked: 0 or 11 would read
    // outside the array. The same holds for the four accessors after it.
    QTimeEdit* BeginEdit(int row) const { return m_rows[row - 1].begin; }
    QTimeEdit* EndEdit(int row) const { return m_rows[row - 1].end; }
    QComboBox* LevelCombo(int row) const { return m_rows[row - 1].level; }
    QPushButton* AddRowButton(int row) const { return m_rows[row - 1].add; }
    QPushButton* DelRowButton(int row) const { return m_rows[row - 1].del; }
    QComboBox* AllDayLevelCombo() const { return m_comboNoALevel; }
    QComboBox* OtherLevelCombo() const { return m_comboALevelOther; }
    QLabel* OtherLevelLabel() const { return m_staticOther; }
    QComboBox* AlarmTypeCombo() const { return m_comboAlarmType; }
    QLineEdit* SoundPathEdit() const { return m_editSoundPath; }
    QPushButton* DefaultButton() const { return m_btnDefault; }
    QPushButton* PlayButton() const { return m_btnPlay; }
    QRadioButton* DefaultSoundButton() const { return radioDefaultSound; }
    QRadioButton* UserSoundButton() const { return radioSoundSet; }
    QCheckBox* LoopCheck() const { return m_cbxSoundLoop; }
    QLineEdit* LoopCountEdit() const { return m_LineEditSounLoopCount; }
    QCheckBox* FlashCheck() const { return m_cbxAlarmFlash; }
    QCheckBox* AutoShowPicCheck() const { return m_cbxAutoShowPic; }
    int SectionCount() const { return m_nSectionCount; }
    int Divided() const { return m_nDivided; }

signals:
    // Carries a flag only; a receiver that needs the sound path has to read it from the page.
    void sgnSelUseDefineSound(bool use);

public slots:
    void OnBnClickedBtnAdd();
    void OnBnClickedBtnDel();
    void OnBnClickedRadioDivide();
    void OnBnClickedRadioNotDivide();
    void OnCurrentIndexChangedAlarmType(int index);
    void OnBnClickedBtnBrowser();
    void OnBnClickedBtnDefault();
    void OnBnClickedBtnPlaySound();
    void OnTextEditedSoundPath(const QString& text);
    void OnDefaultSoundCheckChanged();
    void OnSoundCheckChanged();
    void OnLoopCheckChanged(int state);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The widgets of one time section, kept together so that a row can be handled as a unit. The
    // pointers stay null until the widgets are created; the struct itself deletes nothing.
    struct Row {
        QTimeEdit* begin = nullptr;
        QTimeEdit* end = nullptr;
        QComboBox* level = nullptr;
        QPushButton* add = nullptr;
        QPushButton* del = nullptr;
    };
    void ShowRow(int row, bool shown);
    void ShowSecondHeadings(bool shown);
    // Shown under row count while rows are left to add.
    void ShowOtherLevel(int count);
    int TypeAtCurrent() const;

    // Null until a setter has run, so code that uses either provider depends on the setters having
    // been called first.
    IAlarmSchemeListProvider* m_pListProvider = nullptr;
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    Operator_Scheme_e m_nOperator = SCHEME_OP_NONE;
    int m_nDivided = 0;
    // Starts at 1, not 0: a new page counts one section before anything is loaded.
    int m_nSectionCount = 1;
    int m_nCurAlarmType = 0;
    // Keyed by alarm type number, like the map given to InitGlobalInfo. Being an ordered map, it
    // is walked in ascending order of the types.
    std::map<int, AlarmNotice_t> m_mapDefaultSounds;

    QLineEdit* m_editSchemeName = nullptr;
    QTextEdit* m_editSchemeDsc = nullptr;
    QGroupBox* m_groupBoxTime = nullptr;
    QGroupBox* m_groupBoxAudio = nullptr;
    QGroupBox* m_groupBoxOthers = nullptr;
    QRadioButton* m_btnDivide = nullptr;
    QRadioButton* m_btnNotDivide = nullptr;
    QWidget* m_allDayRow = nullptr;
    QTimeEdit* m_ctrlNoStartTime = nullptr;
    QTimeEdit* m_ctrlNoEndTime = nullptr;
    QComboBox* m_comboNoALevel = nullptr;
    QWidget* m_sectionArea = nullptr;
    QList<QLabel*> m_secondHeadings;
    QList<QLabel*> m_firstHeadings;
    // A fixed array with an entry for each possible row, whatever the number of sections in use.
    // m_nSectionCount holds the count separately.
    Row m_rows[kRows];
    QLabel* m_staticOther = nullptr;
    QComboBox* m_comboALevelOther = nullptr;
    QRadioButton* radioDefaultSound = nullptr;
    QRadioButton* radioSoundSet = nullptr;
    QComboBox* m_comboAlarmType = nullptr;
    QLineEdit* m_editSoundPath = nullptr;
    QPushButton* m_btnScan = nullptr;
    QPushButton* m_btnDefault = nullptr;
    QPushButton* m_btnPlay = nullptr;
    QCheckBox* m_cbxSoundLoop = nullptr;
    QLabel* m_labelSounLoopCount = nullptr;
    QLineEdit* m_LineEditSounLoopCount = nullptr;
    QCheckBox* m_cbxAlarmFlash = nullptr;
    QCheckBox* m_cbxAutoShowPic = nullptr;
};

// The linkage step: the scheme's sources, and for the chosen one the cameras
// and alarm outputs it sets off.
class QAlarmSchemeLinkDlg : public QWidget {
    Q_OBJECT
public:
    explicit QAlarmSchemeLinkDlg(QWidget* parent);
    // Writes the same member as SetConfigProvider, so the two setters are interchangeable and the
    // later call wins.
    void SetSchemeProvider(IConfigAlarmSchemeProvider* config) { m_pConfigProvider = config; }
    void SetConfigProvider(IConfigAlarmSchemeProvider* config) { m_pConfigProvider = config; }
    // The tree worker may be left out, in which case null is passed on; the other three have no
    // default and must be named by the caller.
    void SetComponents(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity, IPtzComponent* ptz,
                       CTreeMsgTransfer* pTreeWorker = nullptr);
    void UnInit();
    void InitLinkInfo(const std::map<int, AlarmNotice_t>& types);
    // 0 when some listed source links something or the operator saves without; -1 otherwise.
    int CheckLinkInfo();

    QTableView* SourceTable() const { return m_listCtrlSource; }
    QStandardItemModel* SourceModel() const { return m_pModel; }
    QComboBox* AlarmTypeCombo() const { return m_cmbAlarmType; }
    QLineEdit* SearchEdit() const { return m_editDeviceName; }
    QPushButton* ClearButton() const { return m_btnClear; }
    QRadioButton* VideoButton() const { return m_btnLinkVideo; }
    QRadioButton* OutputButton() const { return m_btnAlarmOutput; }
    QStackedWidget* Stack() const { return stkSchemLinks; }
    QAlarmSchemeLinkVideoDlg* VideoPage() const { return m_dlgLinkVideo; }
    QAlarmSchemeLinkActionDlg* ActionPage() const { return m_dlgLinkAction; }

signals:
    void sgnNoticeChosenAlarmSource();
    void sgnShowAlarmLinkVideo();
    void sgnShowAlarmLinkAction();

public slots:
    void OnBnClickedBtnFilter();
    void OnBtnLinkVideo();
    void OnBtnAlarmOutput();
    void OnTableViewAlarmSourceClicked(const QModelIndex& index);
    void OnCheckChosenAlarmSource();
    // The list comes as a non-const reference, so the handler may change the sender's own list and
    // not just read it. OnSaveLinkAction has the same form for action links.
    void OnSaveLinkVideo(VideoLinkList& links);
    void OnSaveLinkAction(ActionLinkList& links);
    void OnGetLinkChl();
    void OnBnClickedBtnClear();
    void OnEnChangeSearch(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowAlarmSource(const std::string* nameFilter, int alarmType);
    // The record of the current row, null without one.
    AlarmSchemeSource_t* CurrentSource() const;

    // Shared target of SetSchemeProvider and SetConfigProvider; null until one of them is called.
    IConfigAlarmSchemeProvider* m_pConfigProvider = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::map<int, AlarmNotice_t> m_mapAlarmType;
    QStandardItemModel* m_pModel = nullptr;
    QComboBox* m_cmbAlarmType = nullptr;
    QLineEdit* m_editDeviceName = nullptr;
    QPushButton* m_btnClear = nullptr;
    QPushButton* m_btnFilter = nullptr;
    QTableView* m_listCtrlSource = nullptr;
    QRadioButton* m_btnLinkVideo = nullptr;
    QRadioButton* m_btnAlarmOutput = nullptr;
    QStackedWidget* stkSchemLinks = nullptr;
    QWidget* pgLinkVideo = nullptr;
    QWidget* pgLinkAction = nullptr;
    // The two link editors are reached from outside through VideoPage and ActionPage, which return
    // null as long as these are unset.
    QAlarmSchemeLinkVideoDlg* m_dlgLinkVideo = nullptr;
    QAlarmSchemeLinkActionDlg* m_dlgLinkAction = nullptr;
};

}  // namespace GXM
