/*
 * Declares the widget that steps an operator through editing one alarm scheme and holds the scheme
 * being edited. The record lives in the widget by value and is handed out by pointer through the
 * provider interface, so what a page changes through that pointer is changed here directly. Access
 * is meant to be bracketed by the lock and unlock calls, which share one mutex. The outcome is
 * announced through the save and cancel signals, and a separately set provider stands behind the
 * list of schemes.
 */
#pragma once

#include <QWidget>

#include <map>
#include <mutex>

#include "AlarmSchemeProviders.h"
#include "AlarmSchemeTypes.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IPtzComponent;
class QAlarmSchemeGlobalDlg;
class QAlarmSchemeLinkDlg;
class QAlarmSchemeSourceDlg;

// The three-step editor of one scheme: information, alarm sources, links.
class QAlarmSchemeConfigDlg : public QWidget,
                              public IAlarmSchemeListProvider,
                              public IConfigAlarmSchemeProvider {
    Q_OBJECT
public:
    explicit QAlarmSchemeConfigDlg(QWidget* parent);
    ~QAlarmSchemeConfigDlg() override;

    // The components come in as plain pointers, so they have to stay alive until UnInit.
    void Init(IDeviceInfoComponent* devices, RWSdk::IRWSDKEntity* entity,
              CTreeMsgTransfer* pTreeWorker = nullptr);
    void UnInit();
    void SetPtzComponent(IPtzComponent* ptz);
    void SetControlsEnabled(bool enabled);
    // Stores a plain pointer and nothing more, so the provider has to stay alive for as long as
    // this widget may ask it for schemes.
    void SetSchemeListProvider(IAlarmSchemeListProvider* provider) { m_pSchemeListProvider = provider; }
    void ShowCurrentPage();

    void GetSchemeMap(std::map<std::string, SchemeListInfo_t>& out) override;
    void LockConfigAlarmScheme() override;
    // Gives out the member itself, not a copy, and takes no lock. Call it between
    // LockConfigAlarmScheme and UnLockConfigAlarmScheme, and don't use the pointer after
    // unlocking.
    AlarmScheme_t* GetConfigAlarmScheme() override { return &m_scheme; }
    void UnLockConfigAlarmScheme() override;

    int m_nCurPage = 0;

    QAlarmSchemeGlobalDlg* GlobalPage() const { return m_pGlobalDlg; }
    QAlarmSchemeSourceDlg* SourcePage() const { return m_pSourceDlg; }
    QAlarmSchemeLinkDlg* LinkPage() const { return m_pLinkDlg; }
    QRadioButton* StepButton(int page) const;
    QPushButton* PreButton() const { return m_btnPre; }
    QPushButton* NextButton() const { return m_btnNext; }
    QPushButton* FinishButton() const { return m_btnFinsh; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    // A reference to the live map: later changes in the widget show through it, and it ends with
    // the widget.
    const std::map<int, AlarmNotice_t>& AlarmNotices() const { return m_mapAlarmNotice; }
    const SourceAlarmTypes& SourceAlarmTypeTable() const { return m_mapSourceAlarmType; }

signals:
    void sgnSaveDone();
    void sgnCancelDone();

public slots:
    void OnBnClickedBtnCancel();
    void OnBnClickedBtnPre();
    void OnBnClickedBtnNext();
    void OnBnClickedBtnFinish();
    void OnBtnState();
    void setUseDefineSound(bool use);
    int InitAlarmScheme(AlarmScheme_t* scheme, Operator_Scheme_e op);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowBottomButtons();
    void ResetScheme();

    // The page pointers are null until the pages are created, and the getters above return them
    // unchecked.
    QAlarmSchemeGlobalDlg* m_pGlobalDlg = nullptr;
    QAlarmSchemeSourceDlg* m_pSourceDlg = nullptr;
    QAlarmSchemeLinkDlg* m_pLinkDlg = nullptr;
    std::map<int, AlarmNotice_t> m_mapAlarmNotice;
    SourceAlarmTypes m_mapSourceAlarmType;
    // Pages lock again inside the chains they start.
    std::recursive_mutex m_mutex;
    // How often the scheme was locked and unlocked, for the log.
    int m_nLockCalls = 0;
    int m_nUnlockCalls = 0;
    AlarmScheme_t m_scheme;
    // Null until SetSchemeListProvider is called.
    IAlarmSchemeListProvider* m_pSchemeListProvider = nullptr;

    QRadioButton* m_btnGlobal = nullptr;
    QRadioButton* m_btnAlarmSource = nullptr;
    QRadioButton* m_btnLinkVideo = nullptr;
    QButtonGroup* m_pStepGroup = nullptr;
    QWidget* m_pPageArea = nullptr;
    QPushButton* m_btnPre = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnFinsh = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

}  // namespace GXM
