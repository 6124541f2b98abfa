#pragma once

#include <QWidget>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "client/components/SchemeRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace GXM {

class ITaskComponent;
class QProjRelativeSetThumb;
class QThumbContainer;

// A project by spin time: tasks in order, each staying on for its spin time
// (minutes here, seconds in the component), one card per entry.
class QProjRelativeSetDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 60;
    static constexpr int kMaxSpin = 1440;

    QProjRelativeSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);

    // 0, or -1 when there is no task to add (the reason in Error()).
    int NewProject();
    // An existing project of this name for editing; its name stays.
    int LoadProject(const QString& strName);
    void SetProjectName(const QString& strName);
    // Appends the task of that name for so many minutes; false when refused.
    bool AddTask(const QString& strTask, int nMinutes);
    // The cards' entries in their order, spins in seconds, as the component takes them.
    std::list<SchemeProjectTask> Items() const;
    int Save();
    QString Error() const;

    // The page's component; cleared when the module releases it.
    void SetTaskComponent(ITaskComponent* pTask) { m_pTask = pTask; }
    void ClearTaskComponent() { m_pTask = nullptr; }
    void SetCtrlEnabled(bool bEnabled);
    QPushButton* SaveButton() const { return m_btnOK; }
    QPushButton* CancelButton() const { return m_btnCancel; }

    QThumbContainer* Container() const { return m_pContainer; }
    QProjRelativeSetThumb* Card(int n) const;
    int CardCount() const;

signals:
    // Saved or cancelled: the module shows the lists again.
    void sgnShowTaskCtrl();

private:
    // A refusal: in the page's error line and told to the operator.
    void Refuse(const QString& strText);
    // A card's entry: edits of a card change its own entry, whatever else was removed.
    struct Entry {
        SchemeProjectTask item;
        bool bDeletedTask = false;
    };

    void ReloadTasks();
    QProjRelativeSetThumb* MakeCard(const Entry& entry, const QString& strName);
    void OnCardEvent(QWidget* pCard, int nEvent, const QString& strText);
    QString CheckName(const QString& strName) const;

    void OnBtnClicked();

    ITaskComponent* m_pTask = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    // None until NewProject or LoadProject opened the page for a project.
    enum class Mode { None, New, Edit } m_mode = Mode::None;
    std::map<int, std::string> m_tasks;
    std::map<QWidget*, Entry> m_entries;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pTaskList = nullptr;
    QLineEdit* m_pSpin = nullptr;
    QPushButton* m_pAdd = nullptr;
    QThumbContainer* m_pContainer = nullptr;
    QLabel* m_pError = nullptr;
};

}  // namespace GXM
