// The e-map's live popups: opening, placing, reusing and closing them on the page's commands, the
// cameras linked to a channel and the page's numbered windows.
#include "gui/modules/emap/QEmapCtrl.h"

#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/IPageServices.h"
#include "gui/common/popupvideo/QRealPlayWnd.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <list>
#include <string>

namespace GXM {

QPoint QEmapCtrl::CascadePos(int nIndex, const QSize& size) const
{
    // The n-th (from 0) of one command: tiled from the bottom left of the primary screen, rows going
    // up; once the rows reach the top, the tiling starts again lower and to the right.
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect area = pScreen ? pScreen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int nWidth = std::max(1, size.width());
    const int nHeight = std::max(1, size.height());
    const int nColumns = std::max(1, area.width() / nWidth);
    const int nRows = std::max(1, area.height() / nHeight);
    int n = nIndex + 1;
    const int nColumn = (n - 1) % nColumns;
    int nRow = (n - 1) / nColumns;
    int x = area.left() + nColumn * nWidth;
    int y = area.bottom() - (nRow + 1) * nHeight;
    for (int k = 1; y + nHeight < nHeight / 2; ++k) {
        n -= nRows * nColumns;
        nRow = (n - 1) / nColumns;
        y = area.bottom() + 20 * k - (nRow + 1) * nHeight;
        x += 10 * k;
    }
    return QPoint(x, y);
}

int QEmapCtrl::OnOpenVideo(EMapOpenVideo* pItems, int nCount)
{
    if (!m_pInfo)
        return -1;
    int nCascade = 0;
    for (int i = 0; pItems && i < nCount; ++i) {
        // The limit holds before every element, whether it would open a popup or reuse one.
        if (m_popups.size() >= kMaxPopups) {
            PageServicesOf(this).Tell(this, tr("The max wnds of Video Played is %1!").arg(kMaxPopups));
            return -1;
        }
        EMapOpenVideo item = pItems[i];
        if (item.strChannelId.isEmpty())
            continue;
        if (item.nDialogFlag == 1) {
            OpenVideoInWnd(&item, 1);
            continue;
        }
        // Not a camera: nothing to open, nothing to say.
        EncChannelInfo camera;
        if (m_pInfo->GetChannelInfo(item.strChannelId.toUtf8().constData(), camera) != 0)
            continue;
        auto it = m_channelLive.find(item.strChannelId);
        QRealPlayWnd* p = it != m_channelLive.end() ? m_popups.value(it->second).data() : nullptr;
        if (p) {
            // A popup that said why it plays nothing tries again.
            if (!p->CellNote(0).isEmpty() && p->Channels() == QStringList{item.strChannelId})
                p->OpenChannel(item.strChannelId);
            // It comes to the element's point (tiled among several) and follows the map's visibility.
            p->move(nCount > 1 ? CascadePos(nCascade++, p->size()) : QPoint(item.nScreenX, item.nScreenY));
            p->setVisible(isVisible());
            p->raise();
            continue;
        }
        QRealPlayWnd* pWnd = NewPopup(QPoint(item.nScreenX, item.nScreenY), nCount > 1 ? nCascade++ : -1);
        m_channelLive[item.strChannelId] = pWnd->WndId();
        HandPreset(pWnd, item.strChannelId);
        // A channel the user may not watch says so in its cell; a failure the cell does not explain
        // is told, not left as an empty window.
        if (pWnd->OpenChannel(item.strChannelId) != 0 && pWnd->CellNote(0).isEmpty())
            PageServicesOf(this).Tell(this, tr("The camera %1 could not be opened.").arg(pWnd->Title()));
    }
    return 0;
}

QRealPlayWnd* QEmapCtrl::NewPopup(const QPoint& at, int nCascade)
{
    const qint64 nId = m_nNextWnd++;
    auto* pWnd = new QRealPlayWnd(nId, m_pStream, m_pRender, m_pInfo, this);
    pWnd->SetMultiCast(m_bMultiCast);
    if (m_pIvsDraw)
        pWnd->SetIvsDrawComponent(m_pIvsDraw);
    pWnd->SetPtzComponent(m_pPtz, m_pOprLog);
    if (m_pTalk)
        pWnd->SetTalkComponent(m_pTalk, m_pEntity);
    if (m_pRecordAccess)
        pWnd->SetRecordAccessComponent(m_pRecordAccess);
    pWnd->SetRecordPath(m_strRecordPath);
    if (m_pSnap)
        pWnd->SetSnapPicture(m_pSnap);
    // Direct: a page command waiting behind the close finds the popup gone from the tables. The
    // popup is freed later, never inside its own notice.
    connect(pWnd, &QRealPlayWnd::SgnCloseRealPlay, this, &QEmapCtrl::OnCloseRealPlay);
    connect(pWnd, &QRealPlayWnd::SgnSendMessToMap, this, &QEmapCtrl::OnSendMessToMap);
    m_popups.insert(nId, pWnd);
    // At the element the page names, its home; the popups of one command of several are tiled.
    pWnd->SetHomePoint(at);
    if (nCascade >= 0)
        pWnd->move(CascadePos(nCascade, pWnd->size()));
    pWnd->show();
    return pWnd;
}

void QEmapCtrl::HandPreset(QRealPlayWnd* pWnd, const QString& strChannel)
{
    // A reused page window drops the preset of its channel before: it is not the new channel's.
    auto it = m_presets.constFind(strChannel);
    if (it != m_presets.constEnd())
        pWnd->SetPrePoint(it->nPrePoint, it->strPrePointName);
    else
        pWnd->SetPrePoint(0, QString());
}

int QEmapCtrl::OnOpenLinkVideo(EMapOpenVideo* pItems, int nCount)
{
    for (int i = 0; pItems && i < nCount; ++i) {
        const EMapOpenVideo& item = pItems[i];
        const QByteArray id = item.strChannelId.toUtf8();
        DeviceInfo device;
        if (!m_pInfo || item.strChannelId.isEmpty() ||
            m_pInfo->GetDeviceInfoByChnlId(id.constData(), device) != 0)
            return -1;
        // Only alarm hosts' and doors' channels have linked cameras.
        const int nType = device.m_nDevType;
        if (!((nType >= 600 && nType <= 602) || (nType >= 700 && nType <= 702)))
            continue;
        std::list<std::string> linked;
        if (m_pInfo->GetLinkResource(id.constData(), linked) != 0 || linked.empty()) {
            PageServicesOf(this).Tell(this, tr("No Linking Camera!"));
            continue;
        }
        auto it = m_channelLive.find(item.strChannelId);
        if (it != m_channelLive.end()) {
            if (QRealPlayWnd* p = m_popups.value(it->second).data()) {
                p->show();
                p->raise();
                continue;
            }
        }
        QStringList cameras;
        for (const std::string& strCamera : linked)
            cameras << QString::fromStdString(strCamera);
        // The linked cameras' windows do not count toward the limit of the map's own.
        QRealPlayWnd* pWnd = NewPopup(QPoint(item.nScreenX, item.nScreenY), -1);
        m_channelLive[item.strChannelId] = pWnd->WndId();
        pWnd->OpenLinkVideo(item.strChannelId, cameras);
    }
    return 0;
}

int QEmapCtrl::OnAlarmIvsNotify(QString strChannelId, int nType, int, QString, QString, long long, QString,
                                QByteArray data, int nLength, QByteArray, int)
{
    // The bytes are shared arrays: nothing is left to free here.
    if (m_popups.isEmpty() || nType == 579)
        return -1;
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            p->DrawIvsAlarm(strChannelId, nType, data, nLength);
    return 0;
}

bool QEmapCtrl::IsPageWndPopup(qint64 nPopup) const
{
    for (const PageWnd& wnd : m_pageWnds)
        if (wnd.nPopup == nPopup)
            return true;
    return false;
}

int QEmapCtrl::OpenVideoInWnd(EMapOpenVideo* pItems, int nCount)
{
    for (int i = 0; pItems && i < nCount; ++i) {
        const EMapOpenVideo& item = pItems[i];
        EncChannelInfo camera;
        if (!m_pInfo || m_pInfo->GetChannelInfo(item.strChannelId.toUtf8().constData(), camera) != 0)
            continue;
        auto it = m_pageWnds.find(item.nWindowId);
        QRealPlayWnd* pWnd = it != m_pageWnds.end() ? m_popups.value(it->nPopup).data() : nullptr;
        if (!pWnd) {
            // A window the page names for the first time, or whose popup the operator closed.
            pWnd = NewPopup(QPoint(item.nScreenX, item.nScreenY), -1);
            m_pageWnds[item.nWindowId] = {item.strChannelId, pWnd->WndId()};
            HandPreset(pWnd, item.strChannelId);
            pWnd->OpenChannel(item.strChannelId);
            continue;
        }
        const QString strBefore = it->strChannel;
        if (strBefore == item.strChannelId) {
            pWnd->show();
            continue;
        }
        EMapCloseVideo close;
        close.strChannelId = strBefore;
        close.nWindowId = item.nWindowId;
        close.nDialogFlag = 1;
        CloseVideoInWnd(&close, 1);
        // A lone page window not enlarged follows the element's point.
        if (!pWnd->isFullScreen() && pWnd->width() <= 600 && pWnd->height() <= 600 && m_pageWnds.size() == 1)
            pWnd->move(item.nScreenX, item.nScreenY);
        pWnd->show();
        m_pageWnds[item.nWindowId].strChannel = item.strChannelId;
        HandPreset(pWnd, item.strChannelId);
        pWnd->OpenChannel(item.strChannelId);
    }
    return 0;
}

int QEmapCtrl::CloseVideoInWnd(EMapCloseVideo* pItems, int nCount)
{
    // The page windows are walked without a lock here and in the closings below: the tables are
    // only ever touched on the GUI thread.
    for (int i = 0; pItems && i < nCount; ++i) {
        const EMapCloseVideo& item = pItems[i];
        auto it = m_pageWnds.find(item.nWindowId);
        if (it == m_pageWnds.end())
            continue;
        it->strChannel.clear();
        if (QRealPlayWnd* pWnd = m_popups.value(it->nPopup).data()) {
            pWnd->CloseVideo();
            m_presets.remove(item.strChannelId);
        }
    }
    return 0;
}

int QEmapCtrl::OnCloseVideo(EMapCloseVideo* pItems, int nCount)
{
    for (int n = 0; pItems && n < nCount; ++n) {
        EMapCloseVideo item = pItems[n];
        if (item.nDialogFlag == 1) {
            CloseVideoInWnd(&item, 1);
            continue;
        }
        // The popup opened for the channel; a channel without one ends the command, the channels
        // after it left as they are.
        auto it = m_channelLive.find(item.strChannelId);
        if (it == m_channelLive.end())
            return -1;
        const qint64 nId = it->second;
        m_channelLive.erase(it);
        QPointer<QRealPlayWnd> p = m_popups.take(nId);
        if (!p)
            return -1;
        p->CloseVideo();
        p->deleteLater();
        m_presets.remove(item.strChannelId);
    }
    return 0;
}

int QEmapCtrl::OnCloseAllVideo()
{
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p) {
            p->CloseVideo();
            p->deleteLater();
        }
    m_popups.clear();
    m_pageWnds.clear();
    m_channelLive.clear();
    m_presets.clear();
    return 0;
}

void QEmapCtrl::OnCloseRealPlay(qint64 nWndId)
{
    // One owner: the window only asks, the module frees it.
    QPointer<QRealPlayWnd> p = m_popups.take(nWndId);
    if (p)
        p->deleteLater();
    for (auto it = m_pageWnds.begin(); it != m_pageWnds.end();)
        it = it->nPopup == nWndId ? m_pageWnds.erase(it) : std::next(it);
    // Its channel is forgotten with its preset: the next opening is a new popup without it.
    for (auto it = m_channelLive.begin(); it != m_channelLive.end(); ++it)
        if (it->second == nWndId) {
            m_presets.remove(it->first);
            m_channelLive.erase(it);
            break;
        }
}

QList<QRealPlayWnd*> QEmapCtrl::Popups() const
{
    QList<QRealPlayWnd*> out;
    for (const QPointer<QRealPlayWnd>& p : m_popups)
        if (p)
            out << p.data();
    return out;
}

}  // namespace GXM
