#pragma once

#include "gui/common/query/QQueryBaseCtrl.h"
#include "gui/common/query/QQuerySubsscriber.h"

#include <QString>

class QDateTimeEdit;
class QVBoxLayout;

namespace GXM {

class CQueryComponent;
class QDeviceTreeWndOrg;
class QQueryLockRecCondWnd;
class QQueryLockRecImp;
class QQueryTagCondWnd;
class QQueryTagImp;

namespace DeviceTree {
class QTreeWndRClickAction;
}

// What the tag and lock query panels share: the organisation tree whose
// ticked channels are searched, a month calendar that folds away, whose day
// picked is the period the begin and end editors show, the panel's
// condition window and the search button.
class QQueryMarkCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    QQueryMarkCtrl(QWidget* pParent, const QString& strObjectName);

    // Makes a day the period: its first to its last second.
    void PickDay(const QDate& day);
    bool IsCalendarShown() const;

    QDeviceTreeWndOrg* TreeWndOrg() const { return m_pTree; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* SearchButton() const { return m_pSearch; }
    QPushButton* ShowButton() const { return m_pBtnShow; }
    QPushButton* HideButton() const { return m_pBtnHide; }

    QQueryCalendarWnd* InitCalendar() override { return m_pCalendarView; }
    void GetQueryTime() override;
    QDeviceTreeWnd* GetTreeWnd() override;
    QPushButton* GetSearchButton() override { return m_pSearch; }
    QPushButton* GetShowButton() override { return m_pBtnShow; }
    QPushButton* GetHideButton() override { return m_pBtnHide; }
    void ShowCalendar(bool bShow) override;

protected:
    // The condition window goes above the search button.
    void AddCondWnd(QWidget* pWnd);

    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryCalendarWnd* m_pCalendarView = nullptr;
    QWidget* m_pBtnShowRow = nullptr;
    QWidget* m_pCalShow = nullptr;
    QVBoxLayout* m_pCondLayout = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pSearch = nullptr;
    QPushButton* m_pBtnShow = nullptr;
    QPushButton* m_pBtnHide = nullptr;
};

// The tag query panel of the record-tag page: the tags of the ticked
// channels over the period, by name and kind.
class QQueryTagCtrl : public QQueryMarkCtrl {
    Q_OBJECT
public:
    explicit QQueryTagCtrl(QWidget* pParent = nullptr);

    // -1 when one is null (nothing wired then).
    int InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                  IOprLogHandleComponent* pOprLog);
    // The user name written into tag conditions.
    void SetUserName(const QString& strName) { m_strUserName = strName; }
    // Where the panel keeps pictures for a while.
    void SetTempPicPath(const QString& strFolder) { m_strTempPicPath = strFolder; }
    QString TempPicPath() const { return m_strTempPicPath; }
    QQueryTagCondWnd* TagCondWnd() const { return m_pTagCondWnd; }

    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* InitCondWnd() override;
    std::unique_ptr<QueryCondition> CreateQueryCond() override;

signals:
    void SgnTagQueryNotify(GXM::RecordTagSetPtr pSet);

public slots:
    int OnQueryTagInfoNotfiy(GXM::RecordTagSetPtr pSet);

private:
    QQueryTagImp* m_pTagImp = nullptr;
    QQueryTagCondWnd* m_pTagCondWnd = nullptr;
    QQuerySubsscriber* m_pTagSubscriber = nullptr;
    QString m_strUserName;
    QString m_strTempPicPath;
};

// The lock query panel of the record-lock page: the locks of up to ten ticked
// channels over the period, by source and reason; the tree's menu force-unlocks
// the ticked channels.
class QQueryRecordLockCtrl : public QQueryMarkCtrl {
    Q_OBJECT
public:
    explicit QQueryRecordLockCtrl(QWidget* pParent = nullptr);

    // -1 when one is null (nothing wired then).
    int InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                  IOprLogHandleComponent* pOprLog);
    QQueryLockRecCondWnd* LockCondWnd() const { return m_pLockCondWnd; }
    QQueryLockRecImp* LockImp() const { return m_pLockImp; }
    DeviceTree::QTreeWndRClickAction* TreeWndRClickAction() const { return m_pTreeWndRClickAction; }

    void UnInit() override;
    int InitTree() override;
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* InitCondWnd() override;
    std::unique_ptr<QueryCondition> CreateQueryCond() override;

signals:
    void sgnLockQueryResult(GXM::RecordLockSetPtr pSet);
    void sgnForceUnLockRecord();

public slots:
    int OnQueryRecordLockNotify(GXM::RecordLockSetPtr pSet);
    void OnQueryRecordBusy();
    void OnForceUnlockRecord();

private:
    QQueryLockRecImp* m_pLockImp = nullptr;
    QQueryLockRecCondWnd* m_pLockCondWnd = nullptr;
    QQuerySubsscriber* m_pLockSubscriber = nullptr;
    DeviceTree::QTreeWndRClickAction* m_pTreeWndRClickAction = nullptr;
};

}  // namespace GXM
