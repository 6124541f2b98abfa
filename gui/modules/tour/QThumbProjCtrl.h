#pragma once

#include <QPoint>
#include <QWidget>

#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace GXM {

class QZRLabel;

// What the operator did on a project card; the view carries it out.
enum ThumbProj_Event {
    ThumbProj_AddAbsolute = 1,
    ThumbProj_AddRelative = 2,
    ThumbProj_Open = 4,
    ThumbProj_Close = 5,
    ThumbProj_Setting = 6,
    ThumbProj_Delete = 7,
};

// The card of one project: while empty an add button that, under the pointer,
// offers a project by time of day or by spin time; bound to a project, its type,
// its name, the task it plays, an on/off switch, a setting and a delete button.
class QThumbProjCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QThumbProjCtrl(QWidget* pParent = nullptr);

    void SetProjName(const QString& strName);
    // Shows the running state with the task the project plays (UTF-8); sends nothing.
    void SetProjState(bool bRunning, const std::string& strTaskName);
    // 0 by time of day, 1 by spin time.
    void SetProjType(int nType);
    std::string GetProjName() const { return m_strName.toStdString(); }
    int GetProjType() const { return m_nType; }
    bool IsRunning() const { return m_bRunning; }
    void SetPage(int nPage);
    void RefreshPage();
    int Page() const { return m_nPage; }

    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* AbsoluteButton() const { return m_btnAbsolute; }
    QPushButton* RelativeButton() const { return m_btnRelative; }
    QWidget* AbsoluteGroup() const { return wgtAbsolute; }
    QWidget* RelativeGroup() const { return wgtRelative; }
    QLabel* TypeLabel() const { return m_labelProjType; }
    QZRLabel* NameLabel() const { return m_labelProjName; }
    QZRLabel* InfoLabel() const { return m_labelInfo; }
    QCheckBox* Switch() const { return m_checkBoxSwitch; }
    QPushButton* SettingButton() const { return m_btnSetting; }
    QPushButton* DeleteButton() const { return m_btnDelete; }

signals:
    // nEvent is a ThumbProj_Event; the text is always empty.
    void sgnThumbEvent(QWidget* pCard, int nEvent, QString strText);
    void sgnThumbDragEvent(QWidget* pCard);

public slots:
    void onBtnAbsolute();
    void onBtnRelative();
    void onBtnSwitch();
    void onBtnSetting();
    void onBtnDelete();

protected:
    void enterEvent(QEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* wgtAbsolute = nullptr;
    QPushButton* m_btnAbsolute = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QWidget* wgtRelative = nullptr;
    QPushButton* m_btnRelative = nullptr;
    QLabel* m_labelProjType = nullptr;
    QZRLabel* m_labelProjName = nullptr;
    QZRLabel* m_labelInfo = nullptr;
    QCheckBox* m_checkBoxSwitch = nullptr;
    QPushButton* m_btnSetting = nullptr;
    QPushButton* m_btnDelete = nullptr;
    QPoint m_pressAt;
    int m_nPage = 0;
    QString m_strName;
    bool m_bRunning = false;
    int m_nType = 0;
};

}  // namespace GXM
