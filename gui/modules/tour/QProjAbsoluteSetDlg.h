#pragma once

#include <QWidget>

#include <list>
#include <map>

#include "client/components/SchemeRecords.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace GXM {

class ITaskComponent;

// A project by time of day: tasks in sections of the day that never overlap.
class QProjAbsoluteSetDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 60;

    QProjAbsoluteSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);

    // Empties the page for a new project.
    void NewProject();
    void SetProjectName(const QString& strName);
    // A stored project by time of day to edit; its name stays. 0, or -1 for none of that kind.
    int LoadProject(const QString& strName);
    // A section "HH:mm" to "HH:mm" running the task of that name.
    void AddSection(const QString& strTask, const QString& strBegin, const QString& strEnd);
    int Save();
    QString Error() const;

    // The page's component; cleared when the module releases it.
    void SetTaskComponent(ITaskComponent* pTask) { m_pTask = pTask; }
    void ClearTaskComponent() { m_pTask = nullptr; }
    void SetCtrlEnabled(bool bEnabled);
    QPushButton* SaveButton() const { return m_btnOK; }
    QPushButton* CancelButton() const { return m_btnCancel; }

    // The sections as the component takes them, or the first fault in strError.
    static bool BuildItems(const std::map<QString, int>& tasks, const QList<QStringList>& rows,
                           std::list<SchemeProjectTask>& items, QString& strError);

signals:
    // Saved or cancelled: the module shows the lists again.
    void sgnShowTaskCtrl();

private:
    void OnBtnClicked();

    ITaskComponent* m_pTask = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QLineEdit* m_pName = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pError = nullptr;
    bool m_bLoaded = false;
};

}  // namespace GXM
