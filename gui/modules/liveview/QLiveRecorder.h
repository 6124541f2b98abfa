#pragma once

#include <QObject>
#include <QString>

#include <map>

namespace GXM {

class IRealStreamComponent;
class IRecordAccessComponent;
class QLiveRecordListener;
class QRealStreamListener;

// Records a cell's channel into a local file: a stream of its own feeds the
// record component, and writing begins with that stream's first data. A
// recording is named by the session of that stream (its handle).
class QLiveRecorder : public QObject {
    Q_OBJECT
public:
    explicit QLiveRecorder(QObject* pParent = nullptr);
    ~QLiveRecorder() override;

    int SetRealStreamComponent(IRealStreamComponent* pStream);
    int SetRecordAccessComponent(IRecordAccessComponent* pRecord);
    bool HasRecordComponent() const { return m_pRecord != nullptr; }
    // The handle of the new recording, 0 when none was started.
    int StartRecord(const QString& strChannelId, int nStreamType, int nProvider, const QString& strFolder,
                    int nFlag);
    // 0, or -1 for an unknown handle or a failed stop.
    int StopRecord(int nHandle);
    void DetachComponents();
    int RecordingCount() const { return int(m_recordings.size()); }

signals:
    // 0 writing began, 1 start failed, 2 stopped, 3 stopping failed.
    void sgnRecordResult(int nHandle, int nKind);
    // The record component stopped taking data: 0 time limit, 1 write failed, 2 no file, 3 data dropped.
    void sgnStopRecord(unsigned int nHandle, int nInfo);

private slots:
    void OnGetStreamResult(int nResult, long nSession, long nKey);
    void OnFirstStreamOccur(int nResult, long nSession, long nKey);
    void OnStreamTimeOut(long nSession, long nKey);
    void OnRecordResult(int nRecordSession, int nCode);

private:
    IRealStreamComponent* m_pStream = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    QRealStreamListener* m_pStreamListener = nullptr;
    QLiveRecordListener* m_pRecordListener = nullptr;
    int m_nKey = 0;
    std::map<int, int> m_recordings;  // stream session -> record session
};

}  // namespace GXM
