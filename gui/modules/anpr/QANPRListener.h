#pragma once

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include "client/components/CarInfo.h"
#include "client/components/IANPRMonitorComponent.h"

Q_DECLARE_INTERFACE(GXM::IANPRMonitorListener, "IANPRMonitorListener")

namespace GXM {

// One vehicle as the screens show it: copied out of the pooled record, its
// pictures already decoded, so nothing here refers back to the pool. Shared
// read-only by every screen that shows it; freed with its last holder.
struct QImageNotify {
    int nSequence = 0;
    int nPoolIndex = -1;  // the record's number in the component's pool
    QString strBayName;
    QString strPlate;
    int nPlateColor = 0;
    int nCarColor = 0;
    int nBrand = 0;
    int nSpeed = 0;
    int nSpeedLimit = 0;
    int nViolations = 0;
    qint64 nCaptureTime = 0;  // seconds since the epoch
    QVector<QImage> pictures;
    QVector<QByteArray> jpegs;  // as received, for saving
    QVector<int> indexes;       // each picture's index in its record
    int nRefused = 0;           // pictures that were no JPEG or too large
    int nEmpty = 0;             // entries without bytes, passed over
};
using QImageNotifyPtr = QSharedPointer<const QImageNotify>;

// Turns the component's calls on its threads into queued signals. Pictures
// are checked and decoded on the calling thread; the record goes back to
// its pool before the call returns.
class QANPRListener : public QObject, public IANPRMonitorListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IANPRMonitorListener)
public:
    enum { kMaxPictureBytes = 20 * 1024 * 1024 };
    explicit QANPRListener(QObject* pParent = nullptr);

    int OnGetANPRMonitorResult(int result, long sequence, long filter) override;
    int OnCloseANPRMonitorResult(int result, long sequence, long filter) override;
    int OnANPRMonitorRtpState(int result, long sequence, long filter) override;
    int OnPushANPRData(int sequence, const char* nodeId, ICCarPicInfo* record) override;
    int OnPCSClose(int result) override;
    int OnPCSLogin(int result) override;
    // These three are passed on at once on the calling thread.
    int OnRwalarmNotify(void* pNotice) override;
    int OnWantedNotify(void* pNotice) override;
    int OnGetEmapIpAddress(const char* pszAddress, int nPort) override;

    // Null for a missing record; pictures that are not JPEG are counted, not kept.
    static QImageNotifyPtr Copy(int sequence, ICCarPicInfo* record);
    // The recognition data of a vehicle block, the bay's name included.
    static void CopyBlock(const CarInfoBlock& block, QImageNotify& car);

signals:
    // The result, the monitor's handle and the value the listener was registered with.
    void sgnGetANPRMonitorResult(int nResult, long nSequence, long nValue);
    void sgnCloseANPRMonitorResult(int nResult, long nSequence, long nValue);
    void sgnANPRMonitorRtpState(int nResult, long nSequence, long nValue);
    void sgnPushANPRDataToCtrl(GXM::QImageNotifyPtr pass);
    void sgnPCSClose(int nResult);
    void sgnPCSLogin(int nResult);
    void sgnRwalarmNotify(void* pNotice);
    void sgnWantedNotify(void* pNotice);
    // The address is a NUL-terminated text valid only during the call.
    void sgnGetEmapIpAddress(void* pAddress, int nPort);
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::QImageNotifyPtr)
