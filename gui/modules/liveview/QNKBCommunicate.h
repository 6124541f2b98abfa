#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

namespace GXM {

class QNKBDataComThread;

// The serial network keyboard: its worker reads the frames, this object checks
// and decodes them on the GUI thread into split, selection and PTZ signals.
class QNKBCommunicate : public QObject {
    Q_OBJECT
public:
    explicit QNKBCommunicate(QObject* pParent = nullptr);
    ~QNKBCommunicate() override;

    void EnableNKB(bool bEnable);
    void SetCOMPort(int nPort);
    void SetPortNameTemplate(const QString& strTemplate);
    bool StopRequested() const { return m_bStop.load(); }
    QNKBDataComThread* Worker() const { return m_pWorker; }

    // Decodes one frame: 0, or -1 for a checksum mismatch.
    int ParseFrame(const uint8_t* pFrame);

signals:
    void sgnShowMsgInfo(QString);
    void sgnMsgSplitOrSelWnd(int nValue, bool bSelect = true);
    void sgnMsgPtzOpr(int nCode, int nSpeed, int nParam);
    void sgnPushNotifyMsg(QString);

public slots:
    void OnOpenNKBSuccess(void* hPort);
    void OnOpenNKBFailed();
    void OnReadFileSuccess();
    void OnReadFileFailed();

private:
    int ParsePtzCommand();

    std::atomic<bool> m_bStop{false};
    QNKBDataComThread* m_pWorker = nullptr;
    QString m_strTemplate;
    uint8_t m_frame[8] = {0};
};

}  // namespace GXM
