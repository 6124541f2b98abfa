#pragma once

#include <QPushButton>
#include <QWidget>

#include "gui/common/board/QBoardCounterBar.h"

namespace GXM {

struct AHostCountInfo;

// The counter bar above the status board: each counter is a button that
// chooses its list type for the board.
class QAlarmHostTitleControlWnd : public QBoardCounterBar {
    Q_OBJECT
    // The bar's own "current" is its enabled state; each button carries one of its own.
    Q_PROPERTY(bool current READ isEnabled WRITE setEnabled)

public:
    enum Button { BtnAll, BtnAlarm, BtnByPass, BtnArm, BtnDisArm, BtnOnline, BtnOffline, BtnCount };

    explicit QAlarmHostTitleControlWnd(QWidget* pParent = nullptr);

    void SetCountInfo(const AHostCountInfo* pCount);
    static int ListTypeOf(int nButton);

signals:
    void ChangeShowListType(int nListType);
    // Declared for the bar's users; the bar itself does not emit it.
    void sgnSizeChanged();

public slots:
    // Each button chooses its list type.
    void OnClickShowAllType() { OnButtonClicked(BtnAll); }
    void OnClickShowAlarmType() { OnButtonClicked(BtnAlarm); }
    void OnClickShowArmType() { OnButtonClicked(BtnArm); }
    void OnClickShowDisArmType() { OnButtonClicked(BtnDisArm); }
    void OnClickShowOfflineType() { OnButtonClicked(BtnOffline); }
    void OnClickShowByPassType() { OnButtonClicked(BtnByPass); }
    void OnClickShowOnlineType() { OnButtonClicked(BtnOnline); }
    int InitStyleSheet();

protected:
    void Chosen(int nButton) override;
};

// The command bar below the status board.
class QAlarmHostControlWnd : public QWidget {
    Q_OBJECT

public:
    explicit QAlarmHostControlWnd(QWidget* pParent = nullptr);
    void EnableOperateButtons(bool bEnable);
    QPushButton* ArmButton() const { return m_btnArm; }
    QPushButton* DisArmButton() const { return m_btnDisArm; }
    QPushButton* ClearAlarmButton() const { return m_btnClearAlarm; }

signals:
    // 1 arm, 2 disarm, 3 clear alarm, 4 hide or show the alarm list.
    void SgnOperAlarmHost(int nOperation);

public slots:
    void OnBtnClickArm();
    void OnBtnClickDisArm();
    void OnBtnClickClearAlarm();
    void OnBtnClickShowAlarmList();

private:
    QPushButton* m_btnArm = nullptr;
    QPushButton* m_btnDisArm = nullptr;
    QPushButton* m_btnClearAlarm = nullptr;
    QPushButton* m_btnHideAlarmList = nullptr;
    QPushButton* m_btnShowAlarmList = nullptr;
};

}  // namespace GXM
