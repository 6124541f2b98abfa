/*
 * Declares the counter bar, which holds the last counts shown and signals the chosen door filter.
 */
#pragma once

#include <QPushButton>
#include <QWidget>

#include "gui/common/board/QBoardCounterBar.h"
#include "gui/modules/door/DoorInfo.h"

namespace GXM {

// The counters above the door board; each is also the filter of its doors.
class QDoorFilterControlWnd : public QBoardCounterBar {
    Q_OBJECT

public:
    // The values index the base's buttons, the label names passed to it and the filter table. A
    // new button needs the same place in all of them, ahead of BtnCount, which gives the table its
    // size.
    enum Button { BtnAll, BtnAlarm, BtnOpen, BtnClose, BtnOnline, BtnOff, BtnCount };

    explicit QDoorFilterControlWnd(QWidget* pParent = nullptr);

    void UpdateCountInfo(const QMapDoorDevInfo& devices);
    void SetCountInfo(const DoorCountInfo& count);
    const DoorCountInfo& Counts() const { return m_count; }

signals:
    void SgnClickFilterBtn(int nFilterType);

public slots:
    // Each button chooses its filter.
    void OnClickedAllState() { OnButtonClicked(BtnAll); }
    void OnClickedAlarm() { OnButtonClicked(BtnAlarm); }
    void OnClickedOpenDoor() { OnButtonClicked(BtnOpen); }
    void OnClickedCloseDoor() { OnButtonClicked(BtnClose); }
    void OnClickedOnline() { OnButtonClicked(BtnOnline); }
    void OnClickedOffLine() { OnButtonClicked(BtnOff); }

protected:
    void Chosen(int nButton) override;

private:
    DoorCountInfo m_count;
};

}  // namespace GXM
