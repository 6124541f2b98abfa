#pragma once

#include <QWidget>

#include <vector>

#include "gui/common/IModuleComponent.h"

class QStackedWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IRealStreamComponent;
class IRenderComponent;
class IPtzComponent;
class ITaskComponent;
class ITaskListener;
class QTaskCtrl;
class QTaskSetDlg;

// The tour task module: the task and project lists, with the editors opened from them.
class QTaskCtrlManager : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QTaskCtrlManager(QWidget* pParent = nullptr);

    // The live views tasks run on, in the order they are tried.
    int Init(ITaskComponent* pTask, const std::vector<ITaskListener*>& views);
    void AddTaskListener(ITaskListener* pView);
    // The editors name channels with it.
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo) { m_pDevInfo = pDevInfo; }
    IDeviceInfoComponent* DeviceInfo() const { return m_pDevInfo; }
    // The task editor offers the presets of dome cameras through it; may stay null.
    void SetPtzComponent(IPtzComponent* pPtz) { m_pPtz = pPtz; }
    // The task editor's tree and preview play through these; any may stay null.
    void SetPreviewComponents(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream,
                              IRenderComponent* pRender)
    {
        m_pEntity = pEntity;
        m_pStream = pStream;
        m_pRender = pRender;
    }

    // The application's local setting for the editor's preview: set, the preview offers the main
    // stream only. -1 while the editor has no preview to apply it to, else 0.
    int ApplyLocalSetting(unsigned char nOption);

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnGroupChange(int nKind, const QString& strCode) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nState) override;
    int HandleText(const QString&) override { return 0; }

    QTaskCtrl* TaskView() const { return m_pView; }
    ITaskComponent* Component() const { return m_pTask; }

private:
    void EditTask(int nTaskId);
    void NewProject();
    void NewSpinProject();
    void EditProject(const QString& strName);

    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IRealStreamComponent* m_pStream = nullptr;
    IRenderComponent* m_pRender = nullptr;
    // The editor while it is open, for the application's notices.
    QTaskSetDlg* m_pEditor = nullptr;
    bool m_bPreviewOption = false;
    std::vector<ITaskListener*> m_views;
    QTaskCtrl* m_pView = nullptr;
};

}  // namespace GXM
