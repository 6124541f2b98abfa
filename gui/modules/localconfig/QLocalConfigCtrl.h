#pragma once

#include "gui/common/IModuleComponent.h"

#include <QMap>
#include <QVariant>
#include <QWidget>

#include <functional>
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

// The local settings module: every setting of the program on seven pages,
// over the one settings store. Other code reads settings through the two
// getters and learns of changes through sgnConfigChange(key).
class QLocalConfigCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    // One control of a page, in the table of controls.
    struct Control;

    explicit QLocalConfigCtrl(QWidget* pParent = nullptr);
    ~QLocalConfigCtrl() override;

    Q_INVOKABLE int GetIntConfigInfo(int nKey) const;
    Q_INVOKABLE QString GetStrConfigInfo(int nKey) const;
    CConfigParser* Store() const { return m_pStore.get(); }
    // Why the last load fell back to the defaults; empty after a clean load.
    QString LoadProblem() const;

    // The folder picker; tests answer it instead of a dialog.
    using FolderPicker = std::function<QString(QWidget* pParent, const QString& strStart)>;
    void SetFolderPicker(FolderPicker picker) { m_folderPicker = std::move(picker); }

    int Release() override { return 0; }
    int Disable() override { return EnableConfigCtrls(false), 0; }
    int Enable() override { return EnableConfigCtrls(true), 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

signals:
    void sgnConfigChange(int nKey);
    void sgnSetInitInfo(int nKey);
    void sgnBeChangeNetTime(bool bOn);
    void sgnGetAlarmSuspendInfo(bool bShow);

public slots:
    int LoadConfigFile(const QString& strPath);
    void SetCurrentPage(int nPage);
    int SetVersionInfo(const QString& strVersion, const QString& strDate);
    void setLocalAutoLogin(bool bAutoLogin);
    // Whether the SMS modem fields are shown, filled and read back.
    void EnableSMSSetting(bool bEnable);
    bool IsSMSEnabled() const { return m_bSMSEnable; }
    void OnSaveBtnClicked();
    void OnResumeClicked();

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void BuildForm();
    QWidget* BuildPage(const char* pszPage);
    void ShowValues(const QMap<int, QVariant>& values);
    // The controls read back into the working copy, with the range tests.
    void ReadBack();
    void UpdateEnabled();
    void EnableConfigCtrls(bool bOn);
    void PickFolder(int nKey);
    QMap<int, QVariant> StoredValues() const;
    QWidget* BuildSmsPage();
    // The FTP row of the capture page: never shown, its settings carried unchanged.
    void BuildFtpRow(QWidget* pPage);
    // The file's problem and the FTP password's, in the line above the pages.
    void ShowProblem();
    void OnBtnHideMClicked();

    std::unique_ptr<CConfigParser> m_pStore;
    QMap<int, QVariant> m_working;
    QMap<int, QWidget*> m_controls;
    QStackedWidget* m_pPages = nullptr;
    QButtonGroup* m_pPageGroup = nullptr;
    QPgVersionCtrl* m_pVersionPage = nullptr;
    QWidget* m_pActions = nullptr;
    QLabel* m_pProblem = nullptr;
    QWidget* m_pLanguage = nullptr;
    FolderPicker m_folderPicker;
    QString m_strConfigPath;
    bool m_bApplied = false;
    bool m_bSMSEnable = false;
    QWidget* m_pSmsGroup = nullptr;
    QPushButton* m_pBtnStrech = nullptr;
    QPushButton* m_pBtnReduce = nullptr;
    QMap<int, QLineEdit*> m_smsEdits;
};

}  // namespace GXM
