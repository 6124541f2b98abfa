#include "gui/app/QAnprPopups.h"

#include "gui/common/IModuleComponent.h"
#include "gui/common/QMetaCall.h"
#include "gui/modules/alarmcentre/AlarmPopup.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

QAnprPopups::QAnprPopups(QObject* pParent) : QObject(pParent) {}

// The popups belong to their Qt parents (the e-map).
QAnprPopups::~QAnprPopups() = default;

QPoint QAnprPopups::CalcAnprPopupPosition(int n, const QRect& r, const QRect& available)
{
    const int w = r.width();
    const int h = r.height();
    if (w <= 0 || h <= 0)
        return available.topLeft();
    const int rows = available.height() / h;
    int cols = available.width() / w;
    if (available.width() % w > (2 * w) / 3)
        ++cols;
    if (cols == 0)
        cols = 1;
    int q = n / cols;
    int c = n % cols;
    if (c == 0) {
        c = cols;
        q -= 1;
    }
    int x = available.left() + w * (c - 1);
    int y = available.bottom() - h * (q + 1);
    int dx = 0;
    int dy = 0;
    // A popup that would start more than half its height above the screen
    // goes to a further layer, a little offset.
    while (y + h < h / 2 && rows > 0) {
        n -= cols * rows;
        q = n / cols;
        if (n % cols == 0)
            q -= 1;
        dx += 10;
        dy += 20;
        x += dx;
        y = available.bottom() + dy - h * (q + 1);
    }
    return QPoint(x, y);
}

QAnprPopups::Kind QAnprPopups::KindOf(const QString& strChannelId) const
{
    return m_entranceTest && m_entranceTest(strChannelId) ? KindEntrance : KindMini;
}

QWidget* QAnprPopups::Popup(Kind kind, const QString& strChannelId) const
{
    const Map& map = MapOf(kind);
    auto it = map.find(strChannelId.toStdString());
    return it == map.end() ? nullptr : it->second.data();
}

int QAnprPopups::Count(Kind kind) const
{
    return int(MapOf(kind).size());
}

QWidget* QAnprPopups::OpenAnprMonitor(const QString& strChannelId, const QPoint& pos, QWidget* pParent)
{
    const Kind kind = KindOf(strChannelId);
    Map& map = MapOf(kind);
    const std::string key = strChannelId.toStdString();
    auto it = map.find(key);
    if (it != map.end() && it->second) {
        PopUpAlarmWindow(it->second.data());
        return it->second.data();
    }
    if (it != map.end())
        map.erase(it);  // gone with its parent
    if (!m_factory)
        return nullptr;
    QWidget* pPopup = m_factory(kind, strChannelId, pos, pParent);
    if (!pPopup)
        return nullptr;
    map[key] = pPopup;
    if (pPopup->metaObject()->indexOfSignal("sgnWndClose()") >= 0)
        connect(pPopup, SIGNAL(sgnWndClose()), this, SLOT(OnAnprClose()));
    PopUpAlarmWindow(pPopup);
    return pPopup;
}

void QAnprPopups::OnOpenAnprMonitor(const PictureRecord* pRecords, int nCount, QWidget* pParent,
                                    const QRect& available)
{
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_INFO, "OnOpenAnprMonitor");
    if (!pRecords || nCount < 1)
        return;
    for (int i = 1; i <= nCount; ++i) {
        const PictureRecord& record = pRecords[i - 1];
        const QString strChannel = QString::fromStdString(record.strChannelId);
        OpenAnprMonitor(strChannel, QPoint(record.nX, record.nY), pParent);
        if (nCount > 1) {
            if (QWidget* pPopup = Popup(KindOf(strChannel), strChannel)) {
                pPopup->move(CalcAnprPopupPosition(i, pPopup->geometry(), available));
                pPopup->show();
            }
        }
    }
}

void QAnprPopups::Dispose(QWidget* pPopup)
{
    if (!pPopup)
        return;
    if (auto* pComponent = dynamic_cast<IModuleComponent*>(pPopup))
        pComponent->Release();
    pPopup->hide();
    pPopup->deleteLater();
}

void QAnprPopups::OnAnprClose()
{
    QObject* pSender = sender();
    for (Map* pMap : {&m_mini, &m_entrance}) {
        for (auto it = pMap->begin(); it != pMap->end();) {
            if (it->second.data() == pSender) {
                Dispose(it->second.data());
                it = pMap->erase(it);
            } else {
                ++it;
            }
        }
    }
}

void QAnprPopups::CloseAll()
{
    for (Map* pMap : {&m_mini, &m_entrance}) {
        for (auto& entry : *pMap)
            Dispose(entry.second.data());
        pMap->clear();
    }
}

void QAnprPopups::SetAllVisible(bool bVisible)
{
    for (Map* pMap : {&m_mini, &m_entrance})
        for (auto& entry : *pMap)
            if (entry.second)
                entry.second->setVisible(bVisible);
}

template <class Call>
void QAnprPopups::ForEachMini(Call call)
{
    for (auto& entry : m_mini)
        if (auto* pComponent = dynamic_cast<IModuleComponent*>(entry.second.data()))
            call(pComponent);
}

void QAnprPopups::ForwardStatus(const QString& strId, int nNodeType, int nStatus)
{
    const QByteArray id = strId.toUtf8();
    ForEachMini([&](IModuleComponent* p) { p->OnStatusChange(id.constData(), nNodeType, nStatus); });
}

void QAnprPopups::ForwardDeviceChange(const QString& strDeviceCode, int nChangeType)
{
    const QByteArray id = strDeviceCode.toUtf8();
    ForEachMini([&](IModuleComponent* p) { p->OnDeviceChange(id.constData(), nChangeType); });
}

void QAnprPopups::ForwardGrantChange()
{
    ForEachMini([](IModuleComponent* p) { p->OnGrantChange(); });
}

void QAnprPopups::ForwardDisconnect()
{
    ForEachMini([](IModuleComponent* p) { p->Disable(); });
}

void QAnprPopups::ForwardReconnect()
{
    ForEachMini([](IModuleComponent* p) { p->Enable(); });
}

void QAnprPopups::ForwardReopen()
{
    for (auto& entry : m_mini)
        CallByName(entry.second.data(), "ReopenBays", {});
}

void QAnprPopups::ForwardConfig(const QString& strPictureFolder)
{
    for (auto& entry : m_mini)
        CallByName(entry.second.data(), "SetPicturePath", {strPictureFolder});
}

}  // namespace GXM
