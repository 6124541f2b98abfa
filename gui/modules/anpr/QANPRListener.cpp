/*
 * Passes the monitor component's callbacks on as Qt signals. Most handlers emit their arguments as
 * they came and return 0. A vehicle push takes a longer path: the pooled record is copied under
 * its lock into a QImageNotify of its own, then released, and only then is the copy emitted, so
 * that no receiver holds up the pool.
 */
#include "gui/modules/anpr/QANPRListener.h"

#include "client/components/CCarPicInfo.h"

namespace GXM {

QANPRListener::QANPRListener(QObject* pParent) : QObject(pParent)
{
    // Qt finds the type of a queued argument by its name as text, so both spellings are
    // registered; a queued emit with an unknown name would be dropped.
    qRegisterMetaType<GXM::QImageNotifyPtr>("GXM::QImageNotifyPtr");
    qRegisterMetaType<GXM::QImageNotifyPtr>("QImageNotifyPtr");
}

int QANPRListener::OnGetANPRMonitorResult(int result, long sequence, long value)
{
    emit sgnGetANPRMonitorResult(result, sequence, value);
    return 0;
}

int QANPRListener::OnCloseANPRMonitorResult(int result, long sequence, long value)
{
    emit sgnCloseANPRMonitorResult(result, sequence, value);
    return 0;
}

int QANPRListener::OnANPRMonitorRtpState(int result, long sequence, long value)
{
    emit sgnANPRMonitorRtpState(result, sequence, value);
    return 0;
}

int QANPRListener::OnPCSClose(int result)
{
    emit sgnPCSClose(result);
    return 0;
}

int QANPRListener::OnPCSLogin(int result)
{
    emit sgnPCSLogin(result);
    return 0;
}

int QANPRListener::OnRwalarmNotify(void* pNotice)
{
    emit sgnRwalarmNotify(pNotice);
    return 0;
}

int QANPRListener::OnWantedNotify(void* pNotice)
{
    emit sgnWantedNotify(pNotice);
    return 0;
}

int QANPRListener::OnGetEmapIpAddress(const char* pszAddress, int nPort)
{
    emit sgnGetEmapIpAddress(const_cast<char*>(pszAddress), nPort);
    return 0;
}

void QANPRListener::CopyBlock(const CarInfoBlock& block, QImageNotify& car)
{
    car.strPlate = QString::fromStdString(block.Plate());
    car.nPlateColor = block.PlateColor();
    car.nCarColor = block.CarColor();
    car.nBrand = block.Brand();
    car.nSpeed = block.Speed();
    car.nSpeedLimit = block.SpeedLimit();
    car.nViolations = block.Violations();
    car.nCaptureTime = block.CaptureTime();
    car.strBayName =
        QString::fromUtf8(block.displayName, int(strnlen(block.displayName, sizeof block.displayName)));
}

QImageNotifyPtr QANPRListener::Copy(int sequence, ICCarPicInfo* record)
{
    if (!record)
        return {};
    auto pass = QSharedPointer<QImageNotify>::create();
    pass->nSequence = sequence;
    record->Lock();
    pass->nPoolIndex = record->GetIndex();
    // A record without a vehicle block still yields its pictures; the recognition fields then keep
    // their defaults.
    if (const CarInfoBlock* block = record->GetCarInfo())
        CopyBlock(*block, *pass);
    for (const CarPicEntry& entry : record->GetPicList()) {
        // The stated length is held between 0 and the bytes really there: 500 stated over 300 held
        // gives 300, and -1 gives 0.
        const size_t n = std::min(entry.data.size(), size_t(std::max(entry.length, 0)));
        if (n == 0) {
            ++pass->nEmpty;
            continue;
        }
        const bool isJpeg = n >= 3 && uint8_t(entry.data[0]) == 0xFF && uint8_t(entry.data[1]) == 0xD8 &&
                            uint8_t(entry.data[2]) == 0xFF;
        if (!isJpeg || n > size_t(kMaxPictureBytes)) {
            ++pass->nRefused;
            continue;
        }
        // A deep copy, since the record's buffer may be reused after the release.
        QByteArray jpeg(entry.data.data(), int(n));
        QImage image = QImage::fromData(jpeg, "JPEG");
        if (image.isNull()) {
            ++pass->nRefused;
            continue;
        }
        // The three lists grow together, so position i means the same picture in each.
        pass->pictures.push_back(image);
        pass->jpegs.push_back(jpeg);
        pass->indexes.push_back(entry.index);
    }
    record->Unlock();
    return pass;
}

int QANPRListener::OnPushANPRData(int sequence, const char*, ICCarPicInfo* record)
{
    if (!record)
        return -1;
    QImageNotifyPtr pass = Copy(sequence, record);
    record->Release();
    if (pass)
        emit sgnPushANPRDataToCtrl(pass);
    return 0;
}

}  // namespace GXM
