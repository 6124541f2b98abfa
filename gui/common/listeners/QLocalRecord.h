#pragma once

#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/listeners/QRecordAccessListener.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>

namespace GXM {

class QRealStreamListener;

// The operator's lines for a local recording's results, each window in its own words.
struct LocalRecordTexts {
    // As sgnRecordResult numbers them: started, did not start, stopped, did not stop.
    QString astrResult[4];
    // As sgnStopRecord gives the reason: the maximum length, writing failed, the file did not
    // open; then any other.
    QString astrStopped[4];
    // Empty for a number out of the list.
    QString ForResult(int nResult) const;
    QString ForStop(Enum_Record_info nInfo) const;
};

// Records the live video of a cell into a local file: a second stream of the
// camera feeds the recording component, writing starts with its first data.
class QLocalRecord : public QObject {
    Q_OBJECT
public:
    explicit QLocalRecord(QObject* pParent = nullptr);
    ~QLocalRecord() override;

    int SetRealStreamComponent(IRealStreamComponent* pComponent);
    int SetRecordAccessComponent(IRecordAccessComponent* pComponent);
    // The stream session id of the new recording, 0 when none was started.
    int StartRecord(const QString& strCameraId, int nStreamType, int nFileType, const QString& strFolder,
                    int nFlag);
    int StopRecord(int nStreamSession);
    // A cell's recording (nRecord, its stream session) stops and is cleared when it is the one
    // sgnStopRecord ended; false for another's.
    bool StopEnded(int& nRecord, uint nSession);
    // Tells the results in the window's words through fnTell (on pContext's thread); a recording this
    // recorder ended stops in the cell of pCells that held it (each cell's nRecord), then fnChanged runs.
    template <typename Cells>
    void TellResults(QObject* pContext, const LocalRecordTexts& texts, Cells* pCells,
                     std::function<void(const QString&)> fnTell, std::function<void()> fnChanged)
    {
        connect(this, &QLocalRecord::sgnRecordResult, pContext,
                [texts, fnTell](int, int nResult) { fnTell(texts.ForResult(nResult)); });
        connect(this, &QLocalRecord::sgnStopRecord, pContext,
                [this, texts, pCells, fnTell, fnChanged](uint nSession, GXM::Enum_Record_info nInfo) {
                    for (auto& cell : *pCells)
                        if (StopEnded(cell.nRecord, nSession))
                            fnTell(texts.ForStop(nInfo));
                    fnChanged();
                });
    }
    void DetachComponents();
    int RecordingCount() const { return int(m_recordings.size()); }
    // The record session paired with a recording's stream, 0 when there is none.
    int RecordSessionOf(int nStreamSession) const
    {
        auto it = m_recordings.find(nStreamSession);
        return it == m_recordings.end() ? 0 : it->second;
    }
    // The callback state of the streams this recorder opens.
    int CallbackKey() const { return m_nKey; }
    QRealStreamListener* StreamAdapter() const { return m_pStreamAdapter; }
    QRecordAccessListener* RecordAdapter() const { return m_pRecordAdapter; }

signals:
    // 0 writing began, 1 failed, 2 stopped, 3 stopping failed.
    void sgnRecordResult(int nId, int nResult);
    void sgnStopRecord(uint nSession, GXM::Enum_Record_info recordErr);

public slots:
    void OnGetStreamResult(int nResult, long nSession, long nCallbackState);
    void OnCloseStreamResult(int nResult, long nSession, long nCallbackState);
    void OnFirstStreamOccur(int nResult, long nSession, long nCallbackState);
    void OnStreamTimeOut(long nSession, long nCallbackState);
    void OnRecordStatus(uint nSessionId, GXM::Record_Status_t status);
    void OnRecordResult(uint nSessionId, GXM::Record_Result_t result);

private:
    IRealStreamComponent* m_pStream = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    QRecordAccessListener* m_pRecordAdapter = nullptr;
    QRealStreamListener* m_pStreamAdapter = nullptr;
    const int m_nKey;
    std::map<int32_t, int32_t> m_recordings;  // stream session -> record session
};

}  // namespace GXM
