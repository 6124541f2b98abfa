#pragma once

#include "gui/common/IModuleComponent.h"
#include "gui/modules/localconfig/LocalConfigRecords.h"

#include <QMap>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace GXM {

class CConfigParser;
class QPgVersionCtrl;
class QSplitSlider;

// The local settings module: every setting of the program on seven pages,
// over the one settings store. Other code reads settings through the two
// getters and learns of changes through sgnConfigChange(key).
class QLocalConfigCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QLocalConfigCtrl(QWidget* pParent = nullptr);
    ~QLocalConfigCtrl() override;

    Q_INVOKABLE int GetIntConfigInfo(int nKey) const;
    Q_INVOKABLE QString GetStrConfigInfo(int nKey) const;
    CConfigParser* Store() const { return m_pStore.get(); }
    // Why the last load fell back to the defaults; empty after a clean load.
    QString LoadProblem() const;

    // Slider positions 0 to 9 stand for 1, 4, 6, 8, 9, 13, 16, 20, 25 and 36 windows.
    static int SliderPosToSplitNum(int nPos);
    static int SplitNumToSliderPos(int nNum);

    // The working copy: refreshed from the store (with auto log-in marked
    // first when asked), and stored back into it; nothing is written here.
    void GetConfigFromParser(bool bMarkAutoLogin);
    void SetConfigToParser();
    // With bSaveAndValidate, the controls are read back into the working copy
    // with the range tests; otherwise they show the working copy, or the
    // defaults when bDefault is set.
    void UpdateConfigData(bool bSaveAndValidate, bool bDefault);

    int Release() override { return 0; }
    int Disable() override { return EnableConfigCtrls(false), 0; }
    int Enable() override { return EnableConfigCtrls(true), 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

signals:
    void sgnSetInitInfo(int nKey);
    void sgnConfigChange(int nKey);
    void sgnGetAlarmSuspendInfo(bool bShowSuspendDlg);
    void sgnBeChangeNetTime(bool bChangeNetTime);

public slots:
    int LoadConfigFile(const QString& strPath);
    void SetCurrentPage(int nPage);
    int SetVersionInfo(const QString& strVersion, const QString& strDate);
    void setLocalAutoLogin(bool bAutoLogin);
    // Whether the SMS modem fields are shown, filled and read back.
    void EnableSMSSetting(bool bEnable);
    bool IsSMSEnabled() const { return m_bSMSEnable; }
    void OnSaveBtnClicked();
    // Keeps the tour a live view ran last as setting 49 and writes the file; -1 for ids of 0 and below.
    int OnSaveLastTaskId(int nTaskId);
    void OnResumeClicked();
    void OnPicPathClicked();
    void OnRecPathClicked();
    void OnDefStreamClicked();
    void OnAdaptStreamClicked();
    void OnUnitCastClicked();
    void OnMultiCastClicked();
    void OnPlayBackPreViewClicked(int nFlag);
    void OnClickCheckAutoLogin();
    void OnOpenStateSoundClicked();
    void sltSetPageChanged(QAbstractButton* pClickedBtnSet);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void BuildForm();
    QWidget* BuildPage(const char* pszPage);
    // Shows values by key in the controls: the working copy, or the defaults.
    void ShowValues(const QMap<int, QVariant>& values);
    // The controls read back into the working copy, with the range tests.
    void ReadBack();
    void UpdateEnabled();
    void EnableConfigCtrls(bool bOn);
    void PickFolder(int nKey);
    template <class F>
    void ForEachWorkingRecord(F&& f);
    QMap<int, QVariant> WorkingValues() const;
    QVariant WorkingValue(int nKey) const;
    void SetWorkingValue(int nKey, const QVariant& value);
    // A row of a page with its label, shown or hidden as one.
    void SetRowVisible(const char* pszRow, bool bVisible);
    void ShowSplitTip(int nPos);
    QWidget* BuildSmsPage();
    // The FTP row of the capture page: never shown, its settings carried unchanged.
    void BuildFtpRow(QWidget* pPage);
    // The file's problem and the FTP password's, in the line above the pages.
    void ShowProblem();
    void OnBtnHideMClicked();

    std::unique_ptr<CConfigParser> m_pStore;
    // The split layout under the mouse, a window of its own over the slider.
    std::unique_ptr<QLabel> m_lblSplitTip;
    QMap<int, QPixmap> m_tipPictures;

    // The working copy, one record per section.
    BaseSettingInfo m_stBaseSettingInfo;
    AlarmInfo m_stAlarmInfo;
    WndShowInfo m_stWndShowInfo;
    PicAccessInfo m_stPicAccessInfo;
    RecordConfig m_stRecordConfig;
    TalkConfInfo m_stTalkConfInfo;
    SMSConfig m_stSMSConfig;
    TaskConfig m_stTaskConfig;
    ShowSetting m_stShowSetting;

    QMap<int, QWidget*> m_controls;
    QSplitSlider* m_pSplitSlider = nullptr;
    QStackedWidget* m_pPages = nullptr;
    QButtonGroup* m_pPageGroup = nullptr;
    QPgVersionCtrl* m_pVersionPage = nullptr;
    QWidget* m_pActions = nullptr;
    QLabel* m_pProblem = nullptr;
    QWidget* m_pLanguage = nullptr;
    QString m_strConfigPath;
    bool m_bApplied = false;
    bool m_bSMSEnable = false;
    QWidget* m_pSmsGroup = nullptr;
    QPushButton* m_pBtnStrech = nullptr;
    QPushButton* m_pBtnReduce = nullptr;
    QMap<int, QLineEdit*> m_smsEdits;
};

}  // namespace GXM
