#pragma once

#include <QDialog>

#include <vector>

#include "client/components/TaskRecords.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMultiSetStreamTypeDlg;
class QTableWidget;

namespace GXM {

class IDeviceInfoComponent;
class ITaskComponent;
class QMoveItemToOtherWnd;
class QMultiDealWith;
class QMultiDelete;

// The task editor: name, window count and the channels of each window with
// their stay times. Saves through the component and stays open on a failure.
class QTaskSetDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxName = 20;
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 86400;
    static constexpr int kMaxPerWindow = 36;

    QTaskSetDlg(ITaskComponent* pTask, QWidget* pParent = nullptr);

    // Names the channels and drops those the organisation no longer holds.
    void SetDeviceInfo(IDeviceInfoComponent* pDevInfo) { m_pDevInfo = pDevInfo; }
    // An existing task to edit (its id), or a new one (-1).
    int LoadTask(int nTaskId);
    // Adds a channel to a window (0-based) with its stay time in seconds and its stream type.
    void AddChannel(int nWindow, const QString& strChannelId, int nStay, int nStream = 1);
    void SetTaskName(const QString& strName);
    void SetWndCount(int nCount);
    // Checks and saves; 0, or the reason's code (the reason is shown).
    int Save();
    QString Error() const;
    QTableWidget* Table() const { return m_pTable; }
    QMultiDealWith* StayPanel() const { return m_pStayPanel; }
    QMultiDelete* DeletePanel() const { return m_pDeletePanel; }
    QMultiSetStreamTypeDlg* StreamPanel() const { return m_pStreamPanel; }
    QMoveItemToOtherWnd* MoveDialog() const { return m_pMove; }
    // The batch operations on the selected rows, as the panels' buttons start them.
    void AskStayTime();
    void AskDelete();
    void AskStreamType();
    void AskMove();

    // The application's notices while the editor is open: the rows of a
    // deleted device, and those the organisation or the rights no longer
    // hold, leave the task. 0, or -1 without the device information.
    int OnGrantChange();
    int OnDeviceChange(const char* pszDevId, int nKind);
    int OnGroupChange(int nKind, const QString& strCode);

    // The first fault of a name ("" when it is sound).
    static QString CheckName(const QString& strName);

private:
    bool BuildTask(TaskInfo& task, QString& strError) const;
    std::vector<int> SelectedRows() const;
    QString ChannelIdAt(int nRow) const;
    // Removes the rows whose channel the test picks; how many went.
    template <class Gone>
    int RemoveRows(Gone gone);
    void ShowPanel(QWidget* pPanel, QWidget* pUnder);
    void AskPanel(QWidget* pPanel);
    void MoveSelected(int nWindow);

    ITaskComponent* m_pTask = nullptr;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    int m_nTaskId = -1;
    QLineEdit* m_pName = nullptr;
    QComboBox* m_pCount = nullptr;
    QTableWidget* m_pTable = nullptr;
    QLabel* m_pError = nullptr;
    QMultiDealWith* m_pStayPanel = nullptr;
    QMultiDelete* m_pDeletePanel = nullptr;
    QMultiSetStreamTypeDlg* m_pStreamPanel = nullptr;
    QMoveItemToOtherWnd* m_pMove = nullptr;
    QWidget* m_pBatchBar = nullptr;
};

}  // namespace GXM
