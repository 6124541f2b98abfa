#pragma once

#include "client/media/LocalResRecords.h"
#include "gui/common/query/QQueryBaseCtrl.h"
#include "gui/common/query/QQuerySubsscriber.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDate;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace GXM {

class CTreeMsgTransfer;
class IPicAccessComponent;
class IRecordAccessComponent;
class QDeviceTreeWndOrg;
class QQueryCalendarWndHide;
class QQueryLocResCondWnd;
class QQueryLocalResImp;

// The local resource query panel: the snapshots and recordings this client
// keeps in its local database, of the channels ticked in the organisation
// tree, from a first to a last day; pictures may be narrowed by a capture
// reason or a word of their remark.
class QQueryLocalResCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    // Longest reason or remark word the database is asked for, in bytes.
    static constexpr int kMaxKeyBytes = 255;

    explicit QQueryLocalResCtrl(QWidget* pParent = nullptr);

    // -1 when one is null.
    int InitLocalResQuery(IPicAccessComponent* pPictures, IRecordAccessComponent* pRecords,
                          CTreeMsgTransfer* pTreeWorker);
    // 0 with the results handed on; -1 for a bad condition (told in the status line).
    int Search();
    // Unticks every channel of the tree; 0.
    int ClearChannelChecks();
    // The search button's cursor: the arrow when idle, else the wait cursor.
    void SetSearchCursor(bool bIdle);
    // A running search's owner disables the condition's controls with the base's.
    void SetCtrlEnabled(bool bEnabled) override;

    // The panel interface: the local database answers, not the query core,
    // and the period is the editors'.
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* InitCondWnd() override;
    QQueryCalendarWnd* InitCalendar() override;
    std::unique_ptr<QueryCondition> CreateQueryCond() override;
    QDeviceTreeWnd* GetTreeWnd() override;
    QPushButton* GetSearchButton() override { return m_pSearch; }
    QPushButton* GetShowButton() override { return m_btnShow; }
    QPushButton* GetHideButton() override { return m_btnHide; }
    // Open: the calendar and the conditions with the hide button; collapsed: only the show button.
    void ShowCalendar(bool bShow) override;
    void OnBnClickedBtnSearch() override { Search(); }

    QDeviceTreeWndOrg* Tree() const { return m_pTree; }
    // The first and the last day searched, picked from the calendar popups.
    QQueryCalendarWndHide* CalendarWnd() const { return m_pCalendar; }
    QWidget* CalendarArea() const { return m_pCalShow; }
    QWidget* ShowButtonBar() const { return m_pBtnShowBar; }
    void SetDays(const QDate& first, const QDate& last);
    QQueryLocResCondWnd* CondWnd() const { return m_pCondWnd; }
    QQueryLocalResImp* LocalResImp() const { return m_pImp; }
    QCheckBox* PictureBox() const;
    QCheckBox* RecordBox() const;
    QCheckBox* AdvancedBox() const;
    QRadioButton* ReasonChoice() const;
    QRadioButton* RemarkChoice() const;
    QComboBox* ReasonBox() const;
    QLineEdit* RemarkEdit() const;
    QPushButton* SearchButton() const { return m_pSearch; }
    QString StatusText() const;

signals:
    // What a search found: pictures, recordings and the kind asked for
    // (0 pictures, 1 recordings, 2 both).
    void SgnLocalResQuery(GXM::PicCaptureInfoSet pQueryPicSet, GXM::RecordInfoSet recordSet, int nSearchType);

public slots:
    // The subscriber's answer: handed on as SgnLocalResQuery; 0.
    int OnQueryLocalResNotify(GXM::PicCaptureInfoSet pictures, GXM::RecordInfoSet records, int nKind);

private:
    void SetStatus(const QString& strText);

    IPicAccessComponent* m_pPictureAccess = nullptr;
    IRecordAccessComponent* m_pRecordAccess = nullptr;
    QQueryLocalResImp* m_pImp = nullptr;
    QQuerySubsscriber* m_pSubscriber = nullptr;

    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryCalendarWndHide* m_pCalendar = nullptr;
    QWidget* m_pCalShow = nullptr;
    QWidget* m_pBtnShowBar = nullptr;
    QQueryLocResCondWnd* m_pCondWnd = nullptr;
    QPushButton* m_pSearch = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
