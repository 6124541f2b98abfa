#pragma once

#include <QMap>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IDeviceInfoComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class ITaskComponent;
class ITaskListener;
class QProjAbsoluteSetDlg;
class QProjRelativeSetDlg;
class QTaskListener;
class QThumbContainer;
class QThumbCtrl;
class QThumbProjCtrl;
struct TaskInfo;

// The tasks and projects as cards in two tabs, "Task" and "Proj", each with an
// import and an export button. The cards follow the tour component's notices;
// their switches start and stop tasks and projects on the first live view that
// runs nothing.
class QTaskCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QTaskCtrl(QWidget* pParent = nullptr);
    ~QTaskCtrl() override;

    // The components and the live views tasks run on; -1, keeping nothing, without the task,
    // the PTZ or the device information component (the stream, the render and the entity are
    // not used). The PTZ component is asked for the presets of the tasks' channels.
    int Init(ITaskComponent* pTask, IPtzComponent* pPtz, IRealStreamComponent* pStream,
             IRenderComponent* pRender, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDevInfo,
             const std::vector<ITaskListener*>& views);
    // The project editors the view prepares before the module shows them; null is ignored.
    void SetProjRelativeDlg(QProjRelativeSetDlg* pDlg);
    void SetProjAbsoluteDlg(QProjAbsoluteSetDlg* pDlg);
    void AddTaskListener(ITaskListener* pView) { m_views.push_back(pView); }
    // Which live views carry their module's preference for starts.
    void SetPreferenceTest(std::function<bool(ITaskListener*)> test) { m_preferred = std::move(test); }
    void Release();
    void SetCtrlEnabled(bool bEnabled);
    // Builds every card again from the component.
    void Reload();

    // The task of that name (its id), or -1.
    int TaskIdOf(const QString& strName) const;
    QThumbCtrl* TaskCard(int nTaskId) const;
    QThumbProjCtrl* ProjCard(const QString& strName) const;
    int StartTask(int nTaskId);
    int StopTask(int nTaskId);
    int StartProject(const QString& strName);
    int StopProject(const QString& strName);
    // Asks first; refused while the task runs or a project holds it.
    int DeleteTask(int nTaskId);
    int RenameTask(int nTaskId, const QString& strName);
    // Opens a new project's editor: 1 by time of day, 2 by spin time; the editor's result.
    int NewProj(int nType);
    // Opens the project's editor of its kind unless it runs; 0, or -1.
    int EditProject(const QString& strName);
    int DeleteProject(const QString& strName);
    void ImportTask();
    void ExportTask();

    QTabWidget* Tabs() const { return m_tabTaskAndProj; }
    QThumbContainer* TaskContainer() const { return m_pThumbContainer; }
    QThumbContainer* ProjContainer() const { return m_pThumbProjContainer; }
    QThumbCtrl* AddTaskCard() const { return m_pAddTask; }
    QThumbProjCtrl* AddProjCard() const { return m_pAddProj; }
    QPushButton* ImportButton(int nTab) const { return nTab == 0 ? m_btnImport : m_btnImportProj; }
    QPushButton* ExportButton(int nTab) const { return nTab == 0 ? m_btnExport : m_btnExportProj; }
    // The last message shown to the operator.
    QString Notice() const { return m_strNotice; }

signals:
    // -1 a new task, above 0 a task to edit; -2 the lists to the front.
    void ChangeShowWnd(int nTaskId);
    // The project editor to show: 0 by time of day, 1 by spin time.
    void sgnChangeProjWnd(int nEditor);

public slots:
    // A combo box without parent holding the strings; the caller owns it.
    QComboBox* CreateTaskViewComboBox(QStringList& strings);

private slots:
    void OnTaskNotifyMessage(int nId, int nCode, QString strName);
    void OnProjNotifyMessage(QString strName, int nCode);
    void OnHandleTaskThumbEvent(QWidget* pCard, int nEvent, QString strText);
    void OnHandleProjThumbEvent(QWidget* pCard, int nEvent, QString strText);

private:
    QWidget* BuildTab(QPushButton*& pImport, QPushButton*& pExport, QThumbContainer*& pContainer);
    // The card's record: false when the component cannot load the task.
    bool MakeRecord(int nTaskId, TaskInfo& record);
    QThumbCtrl* AddTaskThumb(TaskInfo* pRecord);
    QThumbProjCtrl* AddProjThumb(const std::string& strName);
    void LoadThumbs();
    void ClearTaskRecords();
    void DropTaskCard(QThumbCtrl* pCard);
    void DropProjCard(QThumbProjCtrl* pCard);
    ITaskListener* FreeView() const;
    bool IsTaskPlaying(int nTaskId) const;
    bool IsProjPlaying(const QString& strName) const;
    // The projects (all, or the running ones) whose items hold the task, joined by ",".
    QString ProjectsHolding(int nTaskId, bool bRunningOnly) const;
    bool CheckTaskRunning(int nTaskId, int nOperation);
    void Tell(const QString& strText);
    bool Ask(const QString& strText);
    void ShowNotify(const QString& strText);

    QTabWidget* m_tabTaskAndProj = nullptr;
    QPushButton* m_btnImport = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnImportProj = nullptr;
    QPushButton* m_btnExportProj = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QThumbContainer* m_pThumbProjContainer = nullptr;
    QThumbCtrl* m_pAddTask = nullptr;
    QThumbProjCtrl* m_pAddProj = nullptr;
    ITaskComponent* m_pTask = nullptr;
    std::vector<ITaskListener*> m_views;
    std::function<bool(ITaskListener*)> m_preferred;
    bool m_bTaskTab = true;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    IPtzComponent* m_pPtz = nullptr;
    QMap<QThumbCtrl*, TaskInfo*> m_mapTaskRecords;
    QProjRelativeSetDlg* m_pRelative = nullptr;
    QProjAbsoluteSetDlg* m_pAbsolute = nullptr;
    QTaskListener* m_pNotices = nullptr;
    QString m_strNotice;
};

}  // namespace GXM
