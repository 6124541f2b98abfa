#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace GXM {

class QNKBCommunicate;

// Reads the network keyboard's serial port: opens it by number, assembles the
// 8-byte frames, drops the repeats of held keys and tells its owner.
class QNKBDataComThread : public QThread {
    Q_OBJECT
public:
    static const int kFrameSize = 8;

    explicit QNKBDataComThread(QObject* pParent = nullptr);
    ~QNKBDataComThread() override;

    void SetCOMPort(int nPort);
    // "%1" stands for the port number less one ("/dev/ttyS%1": COM1 is ttyS0).
    void SetPortNameTemplate(const QString& strTemplate);
    QString PortName(int nPort) const;
    void ClosePort();
    bool IsPortOpen() const;
    // A copy of the frame buffer and how many bytes it holds.
    int TakeFrame(uint8_t* pFrame);
    // Wakes the loop early (a stop or a port change).
    void Wake();

    // Frame assembly and the repeat filter, also used by the tests of the decoder.
    void Assemble(const uint8_t* pData, int nLength);
    bool IsNewKey();

signals:
    void sgnOpenNKBSuccess(void* hPort);
    void sgnOpenNKBFailed();
    void sgnReadFileSuccess();
    void sgnReadFileFailed();

protected:
    void run() override;

private:
    bool OpenPort(int nPort);
    void WaitMs(int nMs);

    QNKBCommunicate* m_pOwner = nullptr;
    int m_nRequestedPort = -1;
    int m_nCurrentPort = -1;
    int m_fd = -2;  // -2 never opened, -1 closed after a failure
    uint8_t m_frame[kFrameSize] = {0};
    int16_t m_nCollected = 0;
    uint8_t m_byLastKey = 0;
    uint8_t m_byLastState = 0;
    int m_nFailures = 0;
    QString m_strTemplate = "/dev/ttyS%1";
    mutable std::mutex m_portLock;
    std::mutex m_frameLock;
    std::mutex m_requestLock;
    std::mutex m_waitLock;
    std::condition_variable m_wake;
    bool m_bWake = false;
};

}  // namespace GXM
