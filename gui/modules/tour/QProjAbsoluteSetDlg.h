#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class ITaskComponent;
class QAbsoluteTimeCtrl;
class QTimeInputDlg;

// A project by time of day: tasks in sections of the day that never overlap,
// typed into a table of sections and drawn on a day bar, and a leave task.
class QProjAbsoluteSetDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 60;

    QProjAbsoluteSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);

    // Empties the page: name, leave task, sections.
    void ClearDlg();
    // The tasks to choose from, as the component has them now.
    void RefreshTaskList();
    // Prepares a new project: 0, or -1 without a component or without any task (said to the operator).
    int NewProject();
    void SetProjectName(const QString& strName);
    // A stored project by time of day to edit; its name stays. 0, or -1 for none of that kind.
    int LoadProject(const QString& strName);
    // Appends a section "HH:mm[:ss]" to "HH:mm[:ss]" running the task of that name.
    void AddSection(const QString& strTask, const QString& strBegin, const QString& strEnd);
    // The checks, then the component; 0 when saved (the page then hides).
    int Save();
    // The last message the page told the operator.
    QString Error() const { return m_strError; }

    void SetTaskComponent(ITaskComponent* pTask);
    void ClearTaskComponent() { m_pTask = nullptr; }
    void SetCtrlEnabled(bool bEnabled);
    QPushButton* SaveButton() const { return m_btnSave; }
    QPushButton* CancelButton() const { return m_btnCancel; }
    QTimeInputDlg* TimeInput() const { return m_pTimeInputCtrl; }
    QAbsoluteTimeCtrl* TimeBar() const { return m_pAbsoluteTimeCtrl; }
    QCheckBox* LeaveBox() const { return m_chLeaveTask; }
    QComboBox* LeaveTask() const { return m_cmbTask; }
    QLineEdit* NameEdit() const { return m_editPrjName; }

signals:
    // Saved or cancelled: the module shows the lists again.
    void sgnShowTaskCtrl();

private:
    enum class Mode { None, New, Edit };
    void OnBtnSaveClicked();
    void OnBtnCancelClicked();
    void OnTimeBarHover(int nTaskId, QPoint pos);
    void OnDataChange();
    void OnChLeaveTaskClick();
    int CheckInput();
    void Tell(const QString& strText);
    void ReloadTasks();

    ITaskComponent* m_pTask = nullptr;
    std::map<int, std::string> m_tasks;
    Mode m_mode = Mode::None;
    QString m_strError;
    QLineEdit* m_editPrjName = nullptr;
    QTimeInputDlg* m_pTimeInputCtrl = nullptr;
    QAbsoluteTimeCtrl* m_pAbsoluteTimeCtrl = nullptr;
    QCheckBox* m_chLeaveTask = nullptr;
    QComboBox* m_cmbTask = nullptr;
    QPushButton* m_btnSave = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

}  // namespace GXM
