#pragma once

#include "gui/modules/playback/StdStringMetaType.h"

#include "client/media/QueryTypes.h"
#include "gui/modules/playback/PendingLockOperation.h"

#include <QModelIndex>
#include <QWidget>

#include <string>
#include <vector>

class QPushButton;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QTimer;

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IPlaybackListener;
class QCheckBoxHeader;
class QPlayBackListener;

// The locked spans a lock query found: play one, unlock one, or unlock up to
// 30 checked rows. An unlock is followed by its sequence number until the
// platform answers or ten seconds pass; rows hold their lock entry by value.
class QRecordLockListDlg : public QWidget {
    Q_OBJECT
public:
    enum Column { kNo, kName, kBegin, kEnd, kSource, kLockTime, kOperatorIp, kReason, kOperation, kColumns };
    static constexpr int kMaxBatch = 30;

    explicit QRecordLockListDlg(QWidget* pParent = nullptr);
    ~QRecordLockListDlg() override;

    virtual void InitTable();
    // -1 when one is null.
    int SetComponents(IPlaybackComponent* pPlayback, IDeviceInfoComponent* pDeviceInfo,
                      IClientInitComponent* pClientInit, IOprLogHandleComponent* pOprLog);
    void ReleaseComponents();
    void SetButtonsEnabled(bool bEnabled);
    void SetLockList(const std::vector<RecordLockItem>& locks);
    void ClearTable();
    void SetCurrentRow(int nRow);
    void PlayLockRecord(int nStreamType);
    // The lock entry a row stands for; null outside the table.
    const RecordLockItem* EntryOfRow(int nRow) const;

    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    QPushButton* BatchButton() const { return m_pBatch; }
    QCheckBoxHeader* CheckHeader() const { return m_pCheckHeader; }
    QTimer* LockTimer() const { return m_pLockTimer; }
    QPlayBackListener* OwnListener() const { return m_pListener; }
    int PendingCount() const { return m_pending.Count(); }
    int CurrentRow() const { return m_nCurRow; }
    QString LastNotice() const { return m_strLastNotice; }

signals:
    void sgnDlgClose();
    void sgnLockRecordPlay(GXM::RecordLockItem recordlockInfo, int streamType);
    void sgnUnLockRecord(GXM::RecordLockItem recordlockInfo);
    void sgnUnLockRecordForce();
    void sgnShowNotifyDlg(QString strText);

public slots:
    void ShowNotifyDlg(const QString& strMsg);
    void OnLockRecTimeOut();
    void OnUnlockBtnClicked();
    void OnBtnUnLockBatch();
    void OnForceUnlockChnlNotify(std::string szChnlId);
    void OnSelectAllLockRows(int nIndex, bool bChecked);
    void OnLockTableItemChanged(QStandardItem* pItem);
    void OnGeneralJsonTransNotify(int nResult, int nSequence, GXM::IPlaybackListener* pListener);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void AddLockRow(const RecordLockItem& lock);
    void ShowRowButtons(int nRow);
    void Renumber();
    void SendUnlock(int nRow);
    int WriteOprLog(const std::string& strChannelId, const QString& strText);

    QTableView* m_pTable = nullptr;
    QPushButton* m_pBatch = nullptr;
    int m_nCurRow = -1;
    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pCheckHeader = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    QPlayBackListener* m_pListener = nullptr;
    CPendingLockBook m_pending;
    QTimer* m_pLockTimer = nullptr;
    // The entries by row, in table order.
    std::vector<RecordLockItem> m_entries;
    QString m_strLastNotice;
};

}  // namespace GXM
