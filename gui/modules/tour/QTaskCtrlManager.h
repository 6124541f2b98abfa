#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "gui/common/IModuleComponent.h"
#include "gui/common/videogrid/ILivePreviewGrid.h"

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IRealStreamComponent;
class IRenderComponent;
class IPtzComponent;
class ITaskComponent;
class ITaskListener;
class QProjAbsoluteSetDlg;
class QProjRelativeSetDlg;
class QTaskCtrl;
class QTaskSetDlg;

// The tour task module: four pages over the same area, one shown at a time:
// the task and project lists, the task editor and the two project editors.
class QTaskCtrlManager : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QTaskCtrlManager(QWidget* pParent = nullptr);

    // The components of the pages and the live views tasks run on, in the
    // order they are tried; each page checks and keeps what it needs, and its
    // refusal is its own. Always 0.
    virtual int Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
                     IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo,
                     const std::vector<ITaskListener*>& views,
                     IOprLogHandleComponent* pOperationLog = nullptr,
                     CTreeMsgTransfer* pTreeTransfer = nullptr);
    void AddTaskListener(ITaskListener* pView);
    // Whether a live view is the one to take starts first (its live-view module's flag).
    void SetPreferenceTest(std::function<bool(ITaskListener*)> test);
    // Who makes the task editor's preview grid; set before Init.
    void SetPreviewMaker(LivePreviewGridMaker maker);
    IDeviceInfoComponent* DeviceInfo() const { return m_pDevInfo; }
    IPtzComponent* PtzComponent() const { return m_pPtz; }

    // The application's local setting for the editor's preview: set, the preview offers the main
    // stream only. -1 while the editor has no preview to apply it to, else 0.
    int ApplyLocalSetting(unsigned char nOption);
    // The shell's by-name form of the same setting.
    Q_INVOKABLE int SetMultiCast(bool bMultiCast) { return ApplyLocalSetting(bMultiCast ? 1 : 0); }

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnGroupChange(int nKind, const QString& strCode) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nState) override;
    int HandleText(const QString&) override { return 0; }

    QTaskCtrl* TaskView() const { return m_pView; }
    QTaskSetDlg* TaskEditor() const { return m_pEditor; }
    QProjRelativeSetDlg* RelativeEditor() const { return m_pRelative; }
    QProjAbsoluteSetDlg* AbsoluteEditor() const { return m_pAbsolute; }
    ITaskComponent* Component() const { return m_pTask; }
    bool IsDisabled() const { return m_bDisabled; }

public slots:
    // The lists again, the editor kept as it is.
    void ShowTaskCtrlDlg();
    // -1 a new task, above 0 the task of that id in the editor; -2 back to the lists.
    void ShowTaskCtrlSetDlg(int n);
    // 0 the project editor by time of day, 1 the one by spin time, where the lists were.
    void OnShowProjSetDlg(int n);
    void OnProjShowTaskCtrl();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QTaskCtrl* m_pView = nullptr;
    QTaskSetDlg* m_pEditor = nullptr;
    bool m_bDisabled = false;
    QProjRelativeSetDlg* m_pRelative = nullptr;
    QProjAbsoluteSetDlg* m_pAbsolute = nullptr;
    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
};

}  // namespace GXM
