#pragma once

#include <QWidget>

#include "AlarmSchemeRecord.h"
#include "gui/common/IModuleComponent.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IPtzComponent;
class QAlarmSchemeConfigDlg;
class QAlarmSchemeListDlg;

// The alarm scheme module: the scheme list, or the wizard while a scheme is edited.
class QAlarmSchemeMainDlg : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QAlarmSchemeMainDlg(QWidget* parent = nullptr);
    ~QAlarmSchemeMainDlg() override;

    // The trees listen to the given worker (the shell's), else to workers of their own.
    void Init(IDeviceInfoComponent* devices, IAlarmAnalyse* alarm, RWSdk::IRWSDKEntity* entity,
              CTreeMsgTransfer* pTreeWorker = nullptr);
    // The presets offered for linked cameras.
    void SetPtzComponent(IPtzComponent* ptz);
    int Release() override;
    // The platform went away (disable) or came back (enable).
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QAlarmSchemeListDlg* List() const { return m_pList; }
    QAlarmSchemeConfigDlg* Wizard() const { return m_pWizard; }
    bool IsDisabled() const { return m_bDisabled; }

public slots:
    void OnSaveDone();
    void OnCancelDone();
    void OnInitAlarmScheme(AlarmScheme_t* scheme, Operator_Scheme_e op, bool show);
    void OnSetConfigDlgVisible(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QAlarmSchemeListDlg* m_pList = nullptr;
    QAlarmSchemeConfigDlg* m_pWizard = nullptr;
    bool m_bDisabled = false;
};

}  // namespace GXM
