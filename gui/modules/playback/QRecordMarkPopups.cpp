// The playback windows the tag and lock pages open over themselves.
#include "gui/modules/playback/QRecordSpanWnd.h"
#include "gui/modules/playback/QRecordTagCtrl.h"

#include <QGuiApplication>
#include <QScreen>

namespace GXM {

QRecordSpanWnd* QRecordMarkPage::Popup(qint64 nId) const
{
    const auto it = m_popups.find(nId);
    return it != m_popups.end() ? it->second : nullptr;
}

int QRecordMarkPage::OpenPopup(qint64 nId, const PlaybackSegment& segment)
{
    QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect area = pScreen != nullptr ? pScreen->availableGeometry() : QRect(0, 0, 1280, 800);
    // Each further window a little lower and to the right, so none hides another.
    const int nShift = 24 * int(m_popups.size() % 8);
    const QPoint pos(area.center().x() - QRecordSpanWnd::kWidth / 2 + nShift,
                     area.center().y() - QRecordSpanWnd::kHeight / 2 + nShift);
    auto* pPopup = new QRecordSpanWnd(nId, pos, this);
    if (pPopup->Init(m_pEntity, m_pDeviceInfo, m_pClientInit, m_pOprLog) != 0) {
        delete pPopup;
        ShowNotify(QCoreApplication::translate("GXM::QRecordTagCtrl", "Playback is not available"));
        return -1;
    }
    m_popups[nId] = pPopup;
    // Queued: the window never goes while its own close button's slot runs.
    QObject::connect(
        pPopup, &QRecordSpanWnd::SgnClosePlayback, this, [this](qint64 nClosed) { ClosePopup(nClosed); },
        Qt::QueuedConnection);
    pPopup->show();
    pPopup->raise();
    const int nResult = pPopup->StartPlay(segment);
    if (nResult != 0)
        ShowNotify(QCoreApplication::translate("GXM::QRecordTagCtrl", "Fail to play back"));
    return nResult;
}

int QRecordMarkPage::ClosePopup(qint64 nId)
{
    const auto it = m_popups.find(nId);
    if (it == m_popups.end())
        return -1;
    QRecordSpanWnd* pPopup = it->second;
    m_popups.erase(it);
    pPopup->hide();
    pPopup->StopPlay();
    delete pPopup;
    return 0;
}

void QRecordMarkPage::CloseAllPopups()
{
    while (!m_popups.empty())
        ClosePopup(m_popups.begin()->first);
}

}  // namespace GXM
