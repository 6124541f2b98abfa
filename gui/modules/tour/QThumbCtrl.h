#pragma once

#include <QWidget>

#include <list>
#include <string>

#include "client/components/TaskRecords.h"

class QCheckBox;
class QHBoxLayout;
class QMouseEvent;
class QPushButton;
class QStackedWidget;

namespace GXM {

class QTaskLayouttDrawerCtrl;
class QZRLineEdit;

// What the operator did on a task card; the view carries it out.
enum Thumb_Event {
    Thumb_Add = 1,
    Thumb_Rename = 2,
    Thumb_Open = 3,
    Thumb_Close = 4,
    Thumb_Setting = 5,
    Thumb_Delete = 6,
};

// The card of one tour task: an add button while empty; bound to a task, its
// name (renamed after a double-click on it, taken with Enter), a picture of
// its window layout, an on/off switch, a setting and a delete button. The
// card never changes the task itself: every action is an event.
class QThumbCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxName = 20;

    explicit QThumbCtrl(QWidget* pParent = nullptr);

    // The record stays the caller's; null is ignored.
    void SetTask(TaskInfo* pTask);
    void RefreshTask();
    void SetName(const QString& strName);
    // 0 the add page, 1 the task page.
    void SetPage(int nPage);
    void RefreshPage();
    int Page() const { return m_nPage; }
    // Shows the task's running state; sends nothing.
    void SetSwitchState(bool bOn);

    int GetTaskId() const;
    std::string GetTaskName() const;
    std::string GetTaskDesc() const;
    int GetWindowCount() const;
    TaskWndScheme GetScheme() const;
    // The layout a task without one of its own shows.
    TaskWndScheme GetDefaultScheme() const;
    std::list<TaskWndChannels> GetWindowList() const;
    bool IsEditing() const { return m_bEditing; }

    QPushButton* AddButton() const { return m_btnAdd; }
    QZRLineEdit* NameEdit() const { return m_lineEditName; }
    QTaskLayouttDrawerCtrl* SplitPicture() const { return m_pSplitPic; }
    QCheckBox* Switch() const { return m_checkBoxSwitch; }
    QPushButton* SettingButton() const { return m_btnSetting; }
    QPushButton* DeleteButton() const { return m_btnDelete; }

signals:
    // nEvent is a Thumb_Event; the text is the new name of a rename, else empty.
    void sgnThumbEvent(QWidget* pCard, int nEvent, QString strText);
    void sgnThumbDragEvent(QWidget* pCard);

public slots:
    void onBtnAdd();
    void onBtnSwitch();
    void onBtnSetting();
    void onBtnDelete();
    void onEditFinish();
    void onDrag(QMouseEvent* pEvent);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    bool OnGlobalRect(QWidget* pWidget, const QPoint& globalPos) const;
    void ShowStoredName();

    QStackedWidget* m_stackedWidget = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QWidget* widgetTitle = nullptr;
    QZRLineEdit* m_lineEditName = nullptr;
    QTaskLayouttDrawerCtrl* m_pSplitPic = nullptr;
    QWidget* widgetClt = nullptr;
    QCheckBox* m_checkBoxSwitch = nullptr;
    QPushButton* m_btnSetting = nullptr;
    QPushButton* m_btnDelete = nullptr;
    int m_nPage = 0;
    bool m_bEditing = false;
    TaskInfo* m_pTask = nullptr;
};

// The tour module's line icons and the cards' base look.
void ApplyTourIcon(QPushButton* pButton, const char* pszIcon, int nSize);
QString TourCardSheet(const QString& strObjectName);
// A card's bottom row: the on/off switch on the left, the setting and the
// delete button on the right.
void AddCardControls(QWidget* pRow, QHBoxLayout* pLayout, QCheckBox*& pSwitch, QPushButton*& pSetting,
                     QPushButton*& pDelete);

}  // namespace GXM
