#pragma once

#include <QPushButton>
#include <QWidget>

#include "gui/modules/door/DoorInfo.h"

namespace GXM {

// The counters above the door board; each is also the filter of its doors.
class QDoorFilterControlWnd : public QWidget {
    Q_OBJECT

public:
    enum Button { BtnAll, BtnAlarm, BtnOpen, BtnClose, BtnOnline, BtnOff, BtnCount };

    explicit QDoorFilterControlWnd(QWidget* pParent = nullptr);

    void UpdateCountInfo(const QMapDoorDevInfo& devices);
    void SetCountInfo(const DoorCountInfo& count);
    void ResetShowType();
    void EnableFilterButtons(bool bEnable);
    QPushButton* ButtonAt(int nButton) const { return m_pButtons[nButton]; }
    const DoorCountInfo& Counts() const { return m_count; }

signals:
    void SgnClickFilterBtn(int nFilterType);

public slots:
    // The background follows the buttons; each button chooses its filter.
    void OnSizeChanged();
    void OnClickedAllState();
    void OnClickedAlarm();
    void OnClickedOpenDoor();
    void OnClickedCloseDoor();
    void OnClickedOnline();
    void OnClickedOffLine();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnButtonClicked(int nButton);
    void SetCurrent(int nButton, bool bCurrent);
    void PlaceBackground();

    QPushButton* m_pButtons[BtnCount] = {};
    QWidget* m_pWidgetBak = nullptr;
    DoorCountInfo m_count;
};

}  // namespace GXM
