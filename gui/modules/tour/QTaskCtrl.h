#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace GXM {

class ITaskComponent;
class ITaskListener;
class QTaskListener;

// The tasks and projects as lists, with their actions. Tasks and projects
// run on the first live view that runs nothing.
class QTaskCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QTaskCtrl(QWidget* pParent = nullptr);
    ~QTaskCtrl() override;

    int Init(ITaskComponent* pTask, const std::vector<ITaskListener*>& views);
    void SetViews(const std::vector<ITaskListener*>& views) { m_views = views; }
    void Release();
    // Reads the lists again from the component.
    void Reload();

    // The task of that name (its id), or -1.
    int TaskIdOf(const QString& strName) const;
    int StartTask(int nTaskId);
    int StopTask(int nTaskId);
    int StartProject(const QString& strName);
    int StopProject(const QString& strName);
    int DeleteTask(int nTaskId);
    // Asks for the project's editor unless it runs; 0, or -1.
    int EditProject(const QString& strName);

    QListWidget* Tasks() const { return m_pTasks; }
    QListWidget* Projects() const { return m_pProjects; }
    QString Notice() const;

signals:
    void sgnEditTask(int nTaskId);
    void sgnNewProject();
    void sgnNewSpinProject();
    // A project to edit; a running one is refused before this.
    void sgnEditProject(QString strName);

private:
    // The component's notices of an edit: tasks added, changed, deleted or
    // imported (0 to 3), projects added, changed or deleted (16 to 18).
    static constexpr int kLastTaskEdit = 3;
    static constexpr int kFirstProjEdit = 16;
    static constexpr int kLastProjEdit = 18;

    void OnNotice(bool bEdited);
    ITaskListener* FreeView() const;
    ITaskListener* ViewRunning(int nTaskId) const;
    void Tell(const QString& strText);

    ITaskComponent* m_pTask = nullptr;
    std::vector<ITaskListener*> m_views;
    QTaskListener* m_pNotices = nullptr;
    QListWidget* m_pTasks = nullptr;
    QListWidget* m_pProjects = nullptr;
    QLabel* m_pNotice = nullptr;
};

}  // namespace GXM
