#pragma once

#include <QWidget>

#include <vector>

#include "gui/common/IModuleComponent.h"

class QStackedWidget;

namespace GXM {

class IDeviceInfoComponent;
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

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnGroupChange(int nKind, const QString& strCode) override;
    int OnStatusChange(const char*, int, int) override { return 0; }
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
    // The editor while it is open, for the application's notices.
    QTaskSetDlg* m_pEditor = nullptr;
    std::vector<ITaskListener*> m_views;
    QTaskCtrl* m_pView = nullptr;
};

}  // namespace GXM
