#pragma once

#include "client/media/CQueryComponent.h"
#include "client/media/CQueryImp.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/playback/IRecordTagListListener.h"

#include <QWidget>

#include <map>
#include <memory>

class QDateTimeEdit;
class QPushButton;
class QVBoxLayout;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IClientInitComponent;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IQuerySubsscriber;
class IRenderComponent;
class QDeviceTreeWndOrg;
class QPlaybackCommonCtrl;
class QQueryMarkCtrl;
class QQueryTagCondWnd;
class QQueryTagCtrl;
class QSnapPic;
class QTagMgrDlgEx;

// A span of a channel's recording to play: what a tag or a lock opens.
struct PlaybackSegment {
    QString strChannelId;
    int nRecordSource = 0;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int nStreamType = 0;
};

// What the tag and lock pages share: the shell's components they borrow, the
// organisation tree whose checked channels are queried, the span picked on the
// right, the popups that play spans, and the toast.
class QRecordMarkPage : public QWidget {
public:
    explicit QRecordMarkPage(QWidget* pParent = nullptr);
    ~QRecordMarkPage() override;

    QDeviceTreeWndOrg* ChannelTree() const { return m_pTree; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* SearchButton() const { return m_pSearch; }
    IPlaybackComponent* Playback() const { return m_pPlayback; }
    QStringList Notices() const { return m_notices; }
    // The open playback windows, by the id they were opened under.
    QPlaybackCommonCtrl* Popup(qint64 nId) const;
    int PopupCount() const { return int(m_popups.size()); }

protected:
    // A window that plays the span, opened over the page; -1 when it cannot start.
    int OpenPopup(qint64 nId, const PlaybackSegment& segment);
    // -1 for an id without a window.
    int ClosePopup(qint64 nId);
    void CloseAllPopups();
    // The strip on the right; its layout takes a page's own buttons below the search button.
    QVBoxLayout* BuildQueryStrip(const QString& strObjectName);
    // The query panel on the right in place of the strip: its tree, period and
    // search button are the page's. Returns the layout below the panel.
    QVBoxLayout* AdoptPanel(QQueryMarkCtrl* pPanel);
    // The strip's least width, beside the main area the page laid out first.
    static constexpr int kStripWidth = 190;
    void PlaceStrip(QWidget* pStrip);
    // The shell's components, in the pages' order; -1 when one is null (nothing kept).
    int StartComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                        CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                        IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                        IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker);
    // No answer of the query component reaches a page going away.
    void StopQuery();
    void ForgetComponents();
    // The channels checked in the tree (devices and departments left out), each once.
    std::vector<std::string> PickedChannels() const;
    // A channel of an answer is unchecked in the tree.
    void UncheckChannel(const std::string& strChannelId);
    void ShowNotify(const QString& strText);
    // A query's answer, copied on the query component's thread and handed over on the GUI thread.
    virtual void OnTagSet(std::shared_ptr<QueryRecTagSet_t>) {}
    virtual void OnLockSet(std::shared_ptr<QueryRecLockSet_t>) {}

    std::unique_ptr<IQuerySubsscriber> m_pSubscriber;
    RWSdk::IRWSDKEntity* m_pEntity = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    IClientInitComponent* m_pClientInit = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    IPlaybackComponent* m_pPlayback = nullptr;
    CQueryComponent* m_pQuery = nullptr;
    IRenderComponent* m_pRender = nullptr;
    QSnapPic* m_pSnap = nullptr;
    bool m_bStarted = false;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryMarkCtrl* m_pPanel = nullptr;
    CTreeMsgTransfer* m_pTreeWorker = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pSearch = nullptr;
    QStringList m_notices;
    std::map<qint64, QPlaybackCommonCtrl*> m_popups;
};

// The record tag page: the tags of the channels picked on the right over a
// span, listed on the left, where they are played, edited and deleted, one by
// one or checked in a batch.
class QRecordTagCtrl : public QRecordMarkPage, public IRecordTagListListener, public IModuleComponent {
    Q_OBJECT
public:
    // A tag plays from a minute before it to four minutes after.
    static constexpr int kPlayBefore = 60;
    static constexpr int kPlayAfter = 240;
    // The one playback window the page keeps open.
    static constexpr qint64 kPopupId = 110;

    explicit QRecordTagCtrl(QWidget* pParent = nullptr);
    ~QRecordTagCtrl() override;

    // The shell's components, borrowed; -1 when one is null (nothing kept).
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                       CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                       IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                       IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker);
    // The tags of the picked channels over the span; -1 without a channel or with an empty span.
    int QueryTags();

    // The failure text of one channel's answer ("Device Name:...\nChannel Name:... reason"); empty
    // without a channel id or device information.
    static QString ChannelFailureText(IDeviceInfoComponent* pDeviceInfo, const std::string& strChannelId,
                                      const QString& strReason);
    static PlaybackSegment SegmentOfTag(const RecordTagItem& tag, int nStreamType);

    int OnPlayTag(RecordTagItem tag, int nStreamType) override;
    int OnDelTag(RecordTagItem) override { return 0; }
    int OnModifyTag(RecordTagItem) override { return 0; }

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QTagMgrDlgEx* TagList() const { return m_pTagMgrDlg; }
    QQueryTagCondWnd* TagCondition() const { return m_pTagCond; }
    QQueryTagCtrl* QueryPanel() const { return m_pTagPanel; }

signals:
    // A tag to play; the shell's playback page plays it.
    void sgnPlaySegment(GXM::PlaybackSegment segment);
    // A tag query ended with so many tags listed.
    void sgnTagsListed(int nCount);

public slots:
    void OnQueryRecordTagNotify(std::shared_ptr<const QueryRecTagSet_t> set);
    int OnStartTagPlayback(RecordTagItem tag, int nStreamType);
    void OnBnClickedBtnDelBatch();

protected:
    void OnTagSet(std::shared_ptr<QueryRecTagSet_t> set) override { OnQueryRecordTagNotify(set); }

private:
    QTagMgrDlgEx* m_pTagMgrDlg = nullptr;
    QQueryTagCondWnd* m_pTagCond = nullptr;
    QQueryTagCtrl* m_pTagPanel = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::PlaybackSegment)
