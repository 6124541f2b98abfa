/*
 * Turns query, record and stream numbers into what the popup shows, and mouse positions into
 * slider positions. Each function works from its arguments alone and touches no window state, so
 * there is no call order to keep. The speed functions share a scale in which one slider step
 * doubles or halves the speed, and SliderFromSpeed undoes SpeedFromSlider for positions 1 to 9.
 * QueryErrorText and RecordTypePicture rest on narrower lookups, KnownQueryErrorText and
 * DrawnType.
 */
#include "gui/common/popupplay/QPlaybackCommonCtrl.h"

#include "gui/common/QCommon.h"

#include <algorithm>

// The popup's fixed rules: its texts for failures, the record types of its time bar and the slider
// encodings of speed and volume.
namespace GXM {

// Types 0 to 9 keep their number, so 12 is drawn as 2 while 8 stays 8 and gets no picture.
int QPlaybackCommonCtrl::DrawnType(int nType)
{
    return nType > 9 ? 2 : nType;
}

QString QPlaybackCommonCtrl::QueryErrorText(int nCode)
{
    const QString strText = KnownQueryErrorText(nCode);
    // An empty text is the sign for an unlisted code, so a new case in the lookup must not return
    // one.
    if (!strText.isEmpty())
        return strText;
    return QStringLiteral("%1%2").arg(tr("Query Error Reasson:"), QCommon::CovertErrorNameByType(nCode));
}

QString QPlaybackCommonCtrl::KnownQueryErrorText(int nCode)
{
    switch (nCode) {
        case -7308:
            return tr("Query busy");
        case -7307:
            return tr("Query time out");
        case -7306:
            return tr("Fail to send command");
        case -7305:
            return tr("Offline");
        case -7303:
            return tr("No Record");
        case -7302:
            return tr("Fail to query");
        case -7001:
            return tr("Query with invalid parameter");
        default:
            return QString();
    }
}

QString QPlaybackCommonCtrl::PlaybackErrorText(int nCode)
{
    switch (nCode) {
        case 1:
            return tr("Fail to parse protocol");
        case 2:
            return tr("Fail to send data");
        case 3:
            return tr("Net connect fails");
        case 4:
            return tr("Already login");
        case 5:
            return tr("Already logout");
        case 6:
            return tr("Fail to parse XML");
        case 7:
            return tr("No right to playback");
        case 8:
            return tr("Unknow Device");
        case 9:
            return tr("Unknow Channel");
        case 10:
            return tr("Device is offline");
        case 11:
            return tr("RTSP connect fails");
        case 12:
            return tr("RTP listening fails");
        case 13:
            return tr("RTP connect fails");
        case 14:
            return tr("RTSP transport fails");
        case 15:
            return tr("Command has been canceled");
        case 16:
            return tr("Unknow Session");
        case 316:
            return tr("SS service unavaliable");
        case 1000430:
            return tr("service no register");
        case 1000527:
            return tr("SS service reconnect");
        default:
            // The record server's own RTSP refusals (404 and the like) come as 1003000 plus the
            // status: a sentence, as the playback page gives it, not an unknown number.
            if (nCode >= 1003400 && nCode <= 1003499)
                return tr("The record server refused to play the record");
            // Codes outside the list and the 1003400 to 1003499 range keep the prefix, so the
            // operator can tell them from the plain sentences above.
            return QStringLiteral("%1%2").arg(tr("Playback Error Reason:"),
                                              QCommon::CovertErrorNameByType(nCode));
    }
}

QString QPlaybackCommonCtrl::RecordTypePicture(int nType)
{
    switch (DrawnType(nType)) {
        case 1:
        case 6:
        case 7:
            return QStringLiteral("skin/theme/QPlayBackCtrl/greenrec.png");
        case 3:
        case 4:
        case 5:
            return QStringLiteral("skin/theme/QPlayBackCtrl/yellowrec.png");
        case 2:
            return QStringLiteral("skin/theme/QPlayBackCtrl/redrec.png");
        default:
            return QString();
    }
}

bool QPlaybackCommonCtrl::DrawnSpan(int64_t nBegin, int64_t nEnd, int64_t nQueryBegin, int64_t nQueryEnd,
                                    int64_t& nFrom, int64_t& nTo)
{
    // A query begin of 0 counts as no span. The comparisons are strict, so a record that only
    // touches an end of the query still passes, as a single point. nFrom and nTo stay unwritten on
    // this return.
    if (nQueryBegin == 0 || nEnd < nQueryBegin || nBegin > nQueryEnd)
        return false;
    // For a query of 100 to 200, a record of 50 to 120 is drawn from 100 to 120.
    nFrom = std::max(nBegin, nQueryBegin);
    nTo = std::min(nEnd, nQueryEnd);
    // Fails for a record or query whose end lies before its begin; the outputs have been written
    // by then, so callers must go by the result.
    return nFrom <= nTo;
}

int QPlaybackCommonCtrl::SpeedFromSlider(int nPosition)
{
    // Position 7 gives 1024 << 2 = 4096, four times normal; position 3 gives 1024 >> 2 = 256, a
    // quarter. Positions outside 1 to 9 play at normal speed.
    if (nPosition >= kNormalPosition + 1 && nPosition <= 9)
        return kNormalSpeed << (nPosition - kNormalPosition);
    if (nPosition < kNormalPosition && nPosition >= 1)
        return kNormalSpeed >> (kNormalPosition - nPosition);
    return kNormalSpeed;
}

int QPlaybackCommonCtrl::SliderFromSpeed(int nSpeed)
{
    int nPosition = kNormalPosition;
    // Also keeps the division below from dividing by zero.
    if (nSpeed <= 0)
        return nPosition;
    // Counts the halvings: speed 256 gives n = 4, then 2, so the position drops from 5 to 3. At
    // most one of the two loops moves it, since one of the quotients is 1 or 0. Speeds between two
    // steps land on the one nearer normal, so 3000 gives 6.
    for (int n = kNormalSpeed / nSpeed; n > 1 && nPosition > 1; n /= 2)
        --nPosition;
    for (int n = nSpeed / kNormalSpeed; n > 1 && nPosition < 9; n /= 2)
        ++nPosition;
    return nPosition;
}

QString QPlaybackCommonCtrl::SpeedText(int nSpeed)
{
    if (nSpeed <= 0)
        nSpeed = kNormalSpeed;
    return nSpeed >= kNormalSpeed ? QStringLiteral("%1%2").arg(nSpeed / kNormalSpeed).arg(QLatin1Char('X'))
                                  : QStringLiteral("%1%2%3")
                                        .arg(QStringLiteral("1/"))
                                        .arg(kNormalSpeed / nSpeed)
                                        .arg(QLatin1Char('X'));
}

int QPlaybackCommonCtrl::SpeedPositionAt(int x, int nWidth, int nMin, int nMax)
{
    if (nWidth <= 0)
        return nMin;
    // Cuts the width into equal bands, one for each position: on 90 pixels with a range of 1 to 9,
    // x = 45 gives 1 + int(4.5) = 5. The result stays in range for x from 0 to nWidth - 1.
    return nMin + int(double(x) / nWidth * (nMax - nMin + 1));
}

int QPlaybackCommonCtrl::SoundPositionAt(int x, int nWidth, int nMax)
{
    if (nWidth <= 0)
        return 0;
    // Nearest position; an exact half goes down.
    const int nScaled = x * nMax;
    const int nWhole = nScaled / nWidth;
    // Compares the remainder with what is missing to the next position, in integers. With a width
    // of 100 and 5 steps, x = 30 leaves 50 against 50 and stays at 1, while x = 31 leaves 55
    // against 45 and gives 2.
    return nScaled - nWhole * nWidth > nWidth - (nScaled - nWhole * nWidth) ? nWhole + 1 : nWhole;
}

int QPlaybackCommonCtrl::SoundPositionOf(int nVolume)
{
    // Rounds down, so 13107 is the lowest volume that shows as 1 and only 65535 or more shows as
    // 5. The 64-bit product cannot overflow for a large volume.
    return nVolume <= 0 ? 0 : std::min(kSliderSteps, int(int64_t(nVolume) * kSliderSteps / 65535));
}

}  // namespace GXM
