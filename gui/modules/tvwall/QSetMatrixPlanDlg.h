#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/tvwall/QTVPlanPages.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace GXM {

class ITVMatrixTaskComponent;
class QThumbContainer;

// A plan of the wall as a tile: kind 0 adds a plan, 1 a fixed-time plan,
// 2 a relative-time plan; its switch runs the plan on the wall.
class QTVPlanThumbnail : public QWidget {
    Q_OBJECT
public:
    QTVPlanThumbnail(QWidget* pParent, int nKind);

    int Kind() const { return m_nKind; }
    void SetRunning(bool bRunning);
    bool IsRunning() const;
    void SetPlanName(const QString& strName);
    QString GetPlanName() const;

    QPushButton* Button(const char* pszObjectName) const;
    QLabel* TitleLabel() const { return m_pLabTitle; }

signals:
    void sgnAddTask(int nKind);
    void sgnOperator(int nOperation, int nKind, QWidget* pThumb);

public slots:
    void OnBtnFixedTimeClick();
    void OnBtnRelativeTimeClick();
    void OnBtnSetClick();
    void OnBtnDelClick();
    void OnBtnSwitchClick();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    int m_nKind = 0;
    QLabel* m_pLabAdd = nullptr;
    QLabel* m_pLabAddText = nullptr;
    QWidget* m_pWgtFixed = nullptr;
    QWidget* m_pWgtRelative = nullptr;
    QLabel* m_pLabTitle = nullptr;
    QPushButton* m_pBtnSwitch = nullptr;
    QString m_strPlanName;
};

// The plans of the wall the task editor has selected: listed as tiles,
// added, modified, deleted and switched on; the two plan pages edit them.
class QSetMatrixPlanDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QSetMatrixPlanDlg(QWidget* pParent = nullptr);

    void SetComponent(ITVMatrixTaskComponent* pTask);
    void LoadPlans(int nWallId, const QString& strWallName, const TVPlanTaskList& tasks);
    void UpdateTaskList(const TVPlanTaskList& tasks);
    void SetWallName(const QString& strWallName);
    void ReleaseComponent();

    int WallId() const { return m_nWallId; }
    int CurrentPage() const;
    QString Title() const;
    QThumbContainer* Container() const { return m_pThumbContainer; }
    QTVPlanThumbnail* AddThumbnail() const { return m_pAddThumb; }
    // The plan tiles in list order (the add-plan tile left out).
    QList<QTVPlanThumbnail*> PlanThumbnails() const;
    QTVPlanThumbnail* RunningThumbnail() const { return m_pRunning; }
    QTVPlanFixedTimeDlg* FixedTimePage() const { return m_pFixedTimeDlg; }
    QTVPlanRelativeTimeDlg* RelativeTimePage() const { return m_pRelativeTimeDlg; }
    QPushButton* CloseButton() const { return m_pBtnClose; }

public slots:
    void OnTvTaskThumbAddTask(int nKind);
    void OnTvTaskThumbOperator(int nOperation, int nKind, QWidget* pThumb);
    void OnTvPlanCancel(int nKind);
    void OnTvPlanSave(int nMode, int nKind, QString strName);
    void OnBtnCloseClick();

signals:
    void sgnShowNotify(const QString& strText);

private:
    void ShowPage(int nPage);
    QTVPlanThumbnail* NewPlanThumbnail(int nKind, const QString& strName);

    ITVMatrixTaskComponent* m_pTask = nullptr;
    int m_nWallId = -1;
    QString m_strWallName;
    TVPlanTaskList m_tasks;
    QTVPlanThumbnail* m_pRunning = nullptr;
    QLabel* m_pLabTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QStackedWidget* m_pStacked = nullptr;
    QThumbContainer* m_pThumbContainer = nullptr;
    QTVPlanThumbnail* m_pAddThumb = nullptr;
    QTVPlanFixedTimeDlg* m_pFixedTimeDlg = nullptr;
    QTVPlanRelativeTimeDlg* m_pRelativeTimeDlg = nullptr;
};

}  // namespace GXM
