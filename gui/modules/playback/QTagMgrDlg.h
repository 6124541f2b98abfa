#pragma once

#include "client/media/QueryTypes.h"
#include "gui/common/QBmpDialog.h"

#include <QModelIndex>

#include <vector>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

class IClientInitComponent;
class IDeviceInfoComponent;
class IPlaybackComponent;
class IPlaybackListener;
class IRecordTagListListener;
class QPlayBackListener;

// The tags of a window or of a tag query in a table: play, edit or delete the
// tag of the current row with its row buttons. Changes are requests; the
// table follows only their answers, matched by tag id.
class QTagMgrDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum Column { kNo, kName, kContent, kChannel, kRecordTime, kSource, kTagTime, kOperation, kColumns };
    // The tag operations of the playback component.
    enum Operation { kAdd = 1, kModify = 2, kDelete = 3 };

    explicit QTagMgrDlg(QWidget* pParent = nullptr);
    ~QTagMgrDlg() override;

    virtual void InitTable();
    void SetTagListListener(IRecordTagListListener* pListener) { m_pTagListListener = pListener; }
    // -1 when one is null.
    int InitComponents(IPlaybackComponent* pPlayback, IDeviceInfoComponent* pDeviceInfo,
                       IClientInitComponent* pClientInit);
    void UninitComponents();
    void SetTagList(std::vector<RecordTagItem> tags);
    // The table from a playback window's tag list (a copy); nothing for null.
    void LoadTagsFromPlayInfo(const std::vector<RecordTagItem>* pTags);
    void ClearTagList();
    void AddTagRow(const RecordTagItem& tag);
    int UpdateTagInfo(int nTagId, const QString& strSubject, const QString& strContent, int nUserId,
                      int64_t nTagTime);
    void HandleModifyTag(int nResult, int nTagId, const QString& strSubject, const QString& strContent);
    void HandleDeleteTag(int nResult, int nTagId);
    void HandleDeleteTag(int nResult, int nTagId, const RecordTagItem& tag);
    int DeleteCheckedTags();
    void PlayCurrentTag(int nStreamType);
    // Puts the row buttons on a row, as a click or a move of the current row does.
    void SetCurrentRow(int nRow);

    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    QPlayBackListener* OwnListener() const { return m_pPlaybackListener; }
    int CurrentRow() const { return m_nCurRow; }
    const std::vector<RecordTagItem>& Tags() const { return m_vecTagInfo; }
    QString LastNotice() const { return m_strLastNotice; }
    static QString SourceText(int nSource);
    static QString TimeText(int64_t nSeconds);

signals:
    void sgnDlgClose();

public slots:
    virtual void OnPlayBtnClicked();
    void OnDelBtnClicked();
    void OnModiBtnClikced();
    void OnClose();
    void OnRecordTagNotify(int nResult, int nOperate, int nTagID, QString szSubject, QString szContent,
                           int nSequence, GXM::IPlaybackListener* pListener);
    void OnEnterTagView(const QModelIndex& index);

protected:
    virtual QStandardItemModel* CreateModel(int nRows, int nColumns, QObject* pParent);
    virtual const int* ColumnWidths() const;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void ShowMessage(const QString& strText);
    int RowOfTag(int nTagId) const;
    void RemoveTagRow(int nTagId);
    void Renumber();
    void ShowRowButtons(int nRow);

    QWidget* m_pBg = nullptr;
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pClose = nullptr;
    QPushButton* m_pDelBatch = nullptr;
    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    int m_nCurRow = -1;
    IPlaybackComponent* m_pPlayback = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    std::vector<RecordTagItem> m_vecTagInfo;
    IRecordTagListListener* m_pTagListListener = nullptr;
    QPlayBackListener* m_pPlaybackListener = nullptr;
    QString m_strLastNotice;
};

// The tag table embedded in the record tag page: check boxes per row, a batch
// delete, and no moving or Esc of a floating dialog.
class QTagMgrDlgEx : public QTagMgrDlg {
    Q_OBJECT
public:
    explicit QTagMgrDlgEx(QWidget* pParent = nullptr);

    QPushButton* DeleteBatchButton() const { return m_pDelBatch; }

signals:
    void BtnDelBatchClicked();

protected:
    QStandardItemModel* CreateModel(int nRows, int nColumns, QObject* pParent) override;
    const int* ColumnWidths() const override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

}  // namespace GXM
