#pragma once

#include "client/components/MonitorProjScheme.h"
#include "client/components/StayParser.h"

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace GXM {

class ITVMatrixTaskComponent;
class QAbsoluteTimeCtrl;
class QThumbContainer;
class QTimeInputDlg;
class QZRComboBox;
class QZRLineEdit;

// A wall's tasks as the plan pages list them: (task id, task name).
typedef QList<QPair<int, QString>> TVPlanTaskList;

// The name tests both plan pages make before a save, in this order; each
// failure is the message shown.
enum class TVPlanNameFault { None, Empty, Blank, BadChar, TooLong, Used };
TVPlanNameFault CheckTVPlanNameText(const QString& strName, bool bNew, ITVMatrixTaskComponent* pTask);
// Stay minutes of a relative-time step, read as every stay is: 1 to 1440.
StayFault CheckTVPlanStayText(const QString& strText);

// The page of a relative-time plan: tasks one after another, each for its stay time.
class QTVPlanRelativeTimeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTVPlanRelativeTimeDlg(QWidget* pParent = nullptr);

    void SetComponent(ITVMatrixTaskComponent* pTask) { m_pTask = pTask; }
    void Reset();
    void SetNewMode();
    void SetTaskList(const TVPlanTaskList& tasks);
    void LoadPlan(const QString& strName, const std::vector<TVWallProjectItem>& items);
    QString GetTaskNameById(int nTaskId) const;
    bool IsModified() const { return m_bModified; }
    int Mode() const { return m_nMode; }

    QZRLineEdit* NameEdit() const { return m_pEditName; }
    QZRComboBox* TaskCombo() const { return m_pCmbTask; }
    QLineEdit* StayEdit() const { return m_pEditStay; }
    QThumbContainer* Container() const { return m_pThumbContainer; }
    QPushButton* AddButton() const { return m_pBtnAdd; }
    QPushButton* SaveButton() const { return m_pBtnSave; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

signals:
    void sgnRelativeTimeCancel(int nKind);
    void sgnRelativeTimeSave(int nMode, int nKind, QString strName);
    void sgnDrag(QWidget* pThumb);

public slots:
    void OnBtnCancelClick();
    void OnBtnSaveClick();
    void OnBtnAddClick();
    void OnThumbnailOperator(int nId, int nMode, int nOperation, QWidget* pThumb, QString strText);
    void OnDrag(QWidget* pThumb);

private:
    bool CheckPlanName(const QString& strName);
    bool CheckStay(const QString& strText);
    void AddTaskThumbnail(int nTaskId, const QString& strStay, const QString& strName);

    ITVMatrixTaskComponent* m_pTask = nullptr;
    int m_nMode = 0;
    bool m_bModified = false;
    QZRLineEdit* m_pEditName = nullptr;
    QZRComboBox* m_pCmbTask = nullptr;
    QLineEdit* m_pEditStay = nullptr;
    QPushButton* m_pBtnAdd = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QPushButton* m_pBtnSave = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

// The page of a fixed-time plan: sections of the day, each with its task,
// and an optional leave task.
class QTVPlanFixedTimeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QTVPlanFixedTimeDlg(QWidget* pParent = nullptr);

    void SetComponent(ITVMatrixTaskComponent* pTask) { m_pTask = pTask; }
    void Reset();
    void SetNewMode();
    void SetTaskList(const TVPlanTaskList& tasks);
    void LoadPlan(const QString& strName, const std::vector<TVWallProjectItem>& items);
    bool IsModified() const { return m_bModified; }
    int Mode() const { return m_nMode; }

    QZRLineEdit* NameEdit() const { return m_pEditName; }
    QTimeInputDlg* TimeInput() const { return m_pTimeInputCtrl; }
    QAbsoluteTimeCtrl* TimeBar() const { return m_pTimeCtrl; }
    QCheckBox* LeaveCheck() const { return m_pChLeaveTask; }
    QZRComboBox* LeaveCombo() const { return m_pCmbTask; }
    QPushButton* SaveButton() const { return m_pBtnSave; }
    QPushButton* CancelButton() const { return m_pBtnCancel; }

signals:
    void sgnFixedTimeCancel(int nKind);
    void sgnFixedTimeSave(int nMode, int nKind, QString strName);

public slots:
    void OnBtnCancelClick();
    void OnChLeaveTaskClick();
    void OnTimeBarHover(int nTaskId, QPoint pos);
    void OnBtnSaveClick();
    void OnDataChange();

private:
    bool CheckPlanName(const QString& strName);

    ITVMatrixTaskComponent* m_pTask = nullptr;
    int m_nMode = 0;
    bool m_bModified = false;
    bool m_bLoading = false;
    int m_nHoverTask = -1;
    TVPlanTaskList m_tasks;
    QZRLineEdit* m_pEditName = nullptr;
    QTimeInputDlg* m_pTimeInputCtrl = nullptr;
    QAbsoluteTimeCtrl* m_pTimeCtrl = nullptr;
    QCheckBox* m_pChLeaveTask = nullptr;
    QZRComboBox* m_pCmbTask = nullptr;
    QPushButton* m_pBtnSave = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

// The message for a component's refusal of a plan save, empty when it took it.
QString TVPlanSaveFault(int nResult);

}  // namespace GXM
