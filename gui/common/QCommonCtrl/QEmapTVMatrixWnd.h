#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace GXM {

class ITVMatrixTaskCtrl;

// A frameless window that puts the TV-wall task control on screen for the
// e-map page and the live view: a title bar with maximise and close, the
// control below it; the rest forwards to the control.
class QEmapTVMatrixWnd : public QBmpDialog {
    Q_OBJECT
public:
    enum { kWidth = 913, kHeight = 529, kTreePaneWidth = 192 };
    // Makes the task control (a widget implementing ITVMatrixTaskCtrl) with
    // the parent and mode; the TV-wall module registers it.
    using TaskFactory = std::function<QWidget*(QWidget* pParent, int nMode)>;
    static void SetTaskFactory(TaskFactory factory);

    explicit QEmapTVMatrixWnd(QWidget* pParent = nullptr);

    // Nothing when any of the nine components is null; the first complete
    // call makes the control.
    void Init(void* const pCores[9], int nValue);
    int ShowTVWall(const QList<int>& ids);
    // Binds the channels on the selected TV wall: how many were bound.
    int ShowTVWall(const std::vector<std::string>& channelIds);
    void SelectTVWall(int nIndex);
    int SetModuleText(int nValue, const QString& strText);
    void CloseWnd();
    void Release();
    QWidget* TaskWidget() const { return m_pTaskWidget; }
    bool IsMaximised() const { return m_bMaximised; }
    // The geometry the window takes from the normal/maximise switch on that area.
    static QRect SwitchGeometry(bool bMaximised, const QRect& available);

public slots:
    void OnTreeShow(bool bShow);
    void OnBtnMax();
    void OnBtnClose();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QRect TaskArea() const;
    ITVMatrixTaskCtrl* Task() const;

    QLabel* m_pLabelTitle = nullptr;
    QPushButton* m_btnMax = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* m_pTaskWidget = nullptr;
    bool m_bMaximised = false;
};

}  // namespace GXM
