// The live-view page: IVS alarms from the alarm listener, drawn in the cells of their channel.
#include "gui/modules/liveview/QRealMonitorCtrl.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

namespace GXM {

namespace {

// Face alarms belong to the face page.
const int kFaceAlarm = 579;

}  // namespace

int QRealMonitorCtrl::OnAlarmIvsNotify(QString strChannelId, int nType, int, QString, QString, long long,
                                       QString, QByteArray data, int nLength, QByteArray, int)
{
    if (m_pPlayerWnd == nullptr || nType == kFaceAlarm)
        return -1;
    // The length travels beside the bytes: never read past what came.
    const int nBytes = qMin(nLength, data.size());
    if (nBytes > 0)
        m_pPlayerWnd->SetIvsRuleConfig(strChannelId, nType, data.constData(), nBytes);
    return 0;
}

}  // namespace GXM
