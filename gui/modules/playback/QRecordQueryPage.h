#pragma once

#include "gui/common/IModuleComponent.h"
#include "gui/common/query/QQuerySubsscriber.h"
#include "gui/modules/playback/QRecordTagCtrl.h"

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;

namespace GXM {

class QQueryRecordImp;
class QRecTypeComboBox;

// The record query page: the record files of the channels picked on the
// right, over a span, from devices or from central storage and of one type
// or all, listed one row a file with the channel, its span and its type.
class QRecordQueryPage : public QRecordMarkPage, public IModuleComponent {
    Q_OBJECT
public:
    enum Column { kColChannel, kColBegin, kColEnd, kColType, kColFile, kColumnCount };
    static constexpr int kMaxChannels = 36;

    explicit QRecordQueryPage(QWidget* pParent = nullptr);
    ~QRecordQueryPage() override;

    // The shell's components, borrowed; -1 when one is null (nothing kept).
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo,
                       CQueryComponent* pQuery, IOprLogHandleComponent* pOprLog,
                       IPlaybackComponent* pPlayback, IClientInitComponent* pClientInit,
                       IRenderComponent* pRender, QSnapPic* pSnap, CTreeMsgTransfer* pTreeWorker);
    // Asks for the picked channels' records; 0 when asked, -1 for no channel,
    // too many or an empty span, else the query component's result.
    int QueryRecords();

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    QTableWidget* Table() const { return m_pTable; }
    QComboBox* SourceBox() const { return m_pSource; }
    QRecTypeComboBox* RecordTypeBox() const { return m_pRecType; }
    QString StatusText() const;

signals:
    // A query ended with so many files listed.
    void sgnRecordsListed(int nCount);

private:
    void OnRecordSet(RecordFileSetPtr set);
    void KeepTicks();
    void SetStatus(const QString& strText);

    QQuerySubsscriber* m_pRecords = nullptr;
    QQueryRecordImp* m_pRecordImp = nullptr;
    QTableWidget* m_pTable = nullptr;
    QComboBox* m_pSource = nullptr;
    QRecTypeComboBox* m_pRecType = nullptr;
    QLabel* m_pStatus = nullptr;
    // The channels ticked at the last search or click.
    std::vector<std::string> m_ticked;
};

}  // namespace GXM
