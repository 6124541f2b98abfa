#pragma once

#include <QDialog>

#include <list>
#include <map>

#include "client/components/SchemeRecords.h"

class QLabel;
class QLineEdit;
class QTableWidget;

namespace GXM {

class ITaskComponent;

// A project by time of day: tasks in sections of the day that never overlap.
class QProjAbsoluteSetDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxNameBytes = 60;

    QProjAbsoluteSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);

    void SetProjectName(const QString& strName);
    // A stored project by time of day to edit; its name stays. 0, or -1 for none of that kind.
    int LoadProject(const QString& strName);
    // A section "HH:mm" to "HH:mm" running the task of that name.
    void AddSection(const QString& strTask, const QString& strBegin, const QString& strEnd);
    int Save();
    QString Error() const;

    // The sections as the component takes them, or the first fault in strError.
    static bool BuildItems(const std::map<QString, int>& tasks, const QList<QStringList>& rows,
                           std::list<SchemeProjectTask>& items, QString& strError);

private:
    ITaskComponent* m_pTask = nullptr;
    QLineEdit* m_pName = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pError = nullptr;
    bool m_bLoaded = false;
};

}  // namespace GXM
