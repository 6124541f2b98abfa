// The PTZ panel, the keys and the slider of the linked-video window, and what
// it does when the server, the rights or the devices change.
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/media/IRealStreamComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/videogrid/CellRecords.h"
#include "gui/modules/liveview/QLinkVideoWnd.h"
#include "gui/modules/liveview/QRealMonitorWnd.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>
#include <cstdlib>

namespace GXM {

// An empty string covers every case without a camera: no grid, no selected cell, a cell that can't
// be copied, or a cell without a channel id. The PTZ slots therefore need to test only for empty.
QString QLinkVideoWnd::SelectedCamera() const
{
    if (m_pRealWnd == nullptr)
        return QString();
    int nSel = -1;
    QWidget* pSel = nullptr;
    Grid::WndInfo info;
    if (m_pRealWnd->GetSelWndHandle(&nSel, &pSel) != 0 || !m_pRealWnd->CopyCell(nSel, info))
        return QString();
    return info.strChannelId;
}

// Serves all ten PTZ buttons and tells them apart by sender(), so it has to run from a button's
// signal. The command goes out at once; its kind and value are kept so that OnPtzTimeout can
// repeat it while the button is held.
void QLinkVideoWnd::OnBtnPtzPressed()
{
    if (m_pPtz == nullptr || m_pRealWnd == nullptr)
        return;
    const std::string strId = SelectedCamera().toStdString();
    if (strId.empty() || m_pPtz->HasPtzRight(strId.c_str()) <= 0)
        return;
    const bool bStop = false;
    QObject* pBtn = sender();
    // Points into strId, which must outlive the calls below.
    const char* psz = strId.c_str();
    if (pBtn == m_pBtnUp || pBtn == m_pBtnDown || pBtn == m_pBtnLeft || pBtn == m_pBtnRight) {
        // The kinds are 1 direction, 2 zoom, 3 focus and 4 aperture, and must match the cases in
        // OnPtzTimeout. The values must match those OnBtnPtzReleased sends, or the stop would name
        // another movement than the start.
        m_nPtzKind = 1;
        m_nPtzValue = pBtn == m_pBtnUp ? 1 : pBtn == m_pBtnDown ? 2 : pBtn == m_pBtnLeft ? 3 : 4;
        m_pPtz->ControlDirection(psz, m_nPtzValue, bStop);
    } else if (pBtn == m_pBtnFocusIn || pBtn == m_pBtnFocusOut) {
        m_nPtzKind = 3;
        m_nPtzValue = pBtn == m_pBtnFocusIn ? 0 : 1;
        m_pPtz->ChangeFocus(psz, m_nPtzValue, bStop);
    } else if (pBtn == m_pBtnZoomIn || pBtn == m_pBtnZoomOut) {
        m_nPtzKind = 2;
        m_nPtzValue = pBtn == m_pBtnZoomIn ? 0 : 1;
        m_pPtz->ChangeZoom(psz, m_nPtzValue, bStop);
    } else if (pBtn == m_pBtnApertureIn || pBtn == m_pBtnApertureOut) {
        m_nPtzKind = 4;
        m_nPtzValue = pBtn == m_pBtnApertureIn ? 0 : 1;
        // bStop is false here, so the toggle becomes 0, which stands for "start was sent last".
        // The first timer tick flips it to 1.
        m_nApertureToggle = bStop ? 1 : 0;
        m_pPtz->ChangeAperture(psz, m_nPtzValue, bStop);
    } else {
        // An unknown sender leaves before the timer starts, so an older kind and value are not
        // repeated for it.
        return;
    }
    // A nonzero id means the timer is running. A second press meanwhile changes what is repeated
    // but doesn't restart the interval.
    if (m_nTimerId == 0) {
        m_pPtzTimer->start(kPtzRepeatMs);
        m_nTimerId = m_pPtzTimer->timerId();
    }
}

// Sends the stop that matches the released button. It is worked out from sender() and not from
// m_nPtzKind, which may by then belong to another button pressed later.
void QLinkVideoWnd::OnBtnPtzReleased()
{
    if (m_pPtz == nullptr || m_pRealWnd == nullptr)
        return;
    const std::string strId = SelectedCamera().toStdString();
    if (strId.empty() || m_pPtz->HasPtzRight(strId.c_str()) <= 0)
        return;
    QObject* pBtn = sender();
    const char* psz = strId.c_str();
    if (pBtn == m_pBtnUp || pBtn == m_pBtnDown || pBtn == m_pBtnLeft || pBtn == m_pBtnRight) {
        m_pPtz->ControlDirection(psz,
                                 pBtn == m_pBtnUp     ? 1
                                 : pBtn == m_pBtnDown ? 2
                                 : pBtn == m_pBtnLeft ? 3
                                                      : 4,
                                 true);
    } else if (pBtn == m_pBtnFocusIn || pBtn == m_pBtnFocusOut) {
        m_pPtz->ChangeFocus(psz, pBtn == m_pBtnFocusIn ? 0 : 1, true);
    } else if (pBtn == m_pBtnZoomIn || pBtn == m_pBtnZoomOut) {
        m_pPtz->ChangeZoom(psz, pBtn == m_pBtnZoomIn ? 0 : 1, true);
    } else if (pBtn == m_pBtnApertureIn || pBtn == m_pBtnApertureOut) {
        m_nApertureToggle = 1;
        m_pPtz->ChangeAperture(psz, pBtn == m_pBtnApertureIn ? 0 : 1, true);
    }
    // Clearing the id along with the timer is what lets the next press start it again;
    // PtzTimerRunning() reads the same id.
    m_pPtzTimer->stop();
    m_nTimerId = 0;
}

// Selection and PTZ right are looked up afresh on each tick, so the repeat goes to the cell
// selected now, and a tick without the right sends nothing.
void QLinkVideoWnd::OnPtzTimeout()
{
    if (m_pPtz == nullptr)
        return;
    const std::string strId = SelectedCamera().toStdString();
    if (strId.empty() || m_pPtz->HasPtzRight(strId.c_str()) <= 0)
        return;
    const char* psz = strId.c_str();
    switch (m_nPtzKind) {
        case 1:
            m_pPtz->ControlDirection(psz, m_nPtzValue, false);
            break;
        case 2:
            m_pPtz->ChangeZoom(psz, m_nPtzValue, false);
            break;
        case 3:
            m_pPtz->ChangeFocus(psz, m_nPtzValue, false);
            break;
        case 4:
            // Unlike the other kinds, aperture alternates stop and start instead of repeating the
            // start. With the button held, the press sends a start, the tick at 200 ms a stop
            // (toggle 1), the one at 400 ms a start (toggle 0), and so on.
            m_nApertureToggle = m_nApertureToggle == 0 ? 1 : 0;
            m_pPtz->ChangeAperture(psz, m_nPtzValue, m_nApertureToggle != 0);
            break;
        default:
            break;
    }
}

void QLinkVideoWnd::OnPtzStepStretch(int nStep)
{
    if (m_pPtz == nullptr)
        return;
    const std::string strId = SelectedCamera().toStdString();
    if (strId.empty())
        return;
    // The step is sent and remembered only with the PTZ right, so m_nPtzStep keeps the last step
    // that was sent. The tip follows the slider either way.
    if (m_pPtz->HasPtzRight(strId.c_str()) > 0) {
        m_pPtz->SetStep(strId.c_str(), nStep);
        m_nPtzStep = nStep;
    }
    ShowStepTip(nStep);
}

// Places the small number above the slider, in proportion to the value. With a width of 90 and a
// maximum of 9, value 4 lands 90 * 3 / 9 = 30 pixels from the slider's left edge, and value 1
// right on it. A value outside the slider's range shrinks the tip to nothing.
void QLinkVideoWnd::ShowStepTip(int nValue)
{
    if (nValue < m_pSliderStep->minimum() || nValue > m_pSliderStep->maximum()) {
        m_pStepTip->resize(0, 0);
        return;
    }
    m_pStepTip->resize(16, 16);
    // The slider's position is taken as one within the PTZ panel and turned into this window's
    // coordinates.
    const QPoint at = m_ptzCtrl->mapTo(this, m_pSliderStep->pos());
    // Multiplied before dividing, since (nValue - 1) / maximum would be 0 in whole numbers.
    m_pStepTip->move(at.x() + m_pSliderStep->width() * (nValue - 1) / m_pSliderStep->maximum(), at.y() - 5);
    m_pStepTip->setText(QString::number(nValue));
    m_pStepTip->show();
    m_pStepTip->raise();
}

// Sees only objects that this window was installed on as a filter. Returning true swallows the
// event, so a key press can't trigger the close and maximize buttons.
bool QLinkVideoWnd::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if ((pWatched == m_btnClose || pWatched == m_btnMax) && pEvent->type() == QEvent::KeyPress)
        return true;
    if (pWatched == m_pSliderStep && m_pSliderStep->isEnabled()) {
        if (pEvent->type() == QEvent::HoverLeave || pEvent->type() == QEvent::Leave) {
            m_pStepTip->resize(0, 0);
            m_pStepTip->hide();
            return true;
        }
        if (pEvent->type() == QEvent::MouseButtonPress) {
            const int x = static_cast<QMouseEvent*>(pEvent)->pos().x();
            const int nWidth = m_pSliderStep->width();
            // Also keeps the division below from a zero width.
            if (x < 0 || x > nWidth || nWidth <= 0)
                return true;
            // Makes a click jump to the place clicked. With a width of 200 and a maximum of 9, x =
            // 80 gives 3.6 and so 4, while x = 100 gives exactly 4.5 and stays at 4, as only more
            // than a half rounds up. setValue limits the result to the slider's range. The press
            // then goes on to the base class.
            const double f = double(x) * m_pSliderStep->maximum() / nWidth;
            const double whole = std::floor(f);
            const int nValue = int(f - whole > 0.5 ? whole + 1 : whole);
            if (nValue != m_pSliderStep->value())
                m_pSliderStep->setValue(nValue);
        }
    }
    return QBmpDialog::eventFilter(pWatched, pEvent);
}

// Qt dialogs close on Escape and press their default button on Enter; accepting these keys here
// prevents both. Other keys go straight to QWidget, past the handler of QBmpDialog.
void QLinkVideoWnd::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            pEvent->accept();
            return;
        default:
            QWidget::keyPressEvent(pEvent);
    }
}

// A start opens a second stream for the camera, with the record component's callback as its data
// sink, and then a record session on it. A stop only asks for the stream to be closed and leaves
// the pair as it is; stopping a cell that has no session counts as success.
int QLinkVideoWnd::StartStopLinkRecord(const char* pszCameraId, bool bStart, int nWnd, int nStreamType)
{
    if (pszCameraId == nullptr || m_pRealWnd == nullptr || m_pStream == nullptr || m_pRecord == nullptr ||
        nWnd < 0 || nWnd >= kCells)
        return -1;
    if (!bStart) {
        if (m_pairs[nWnd].nSession < 0)
            return 0;
        return m_pStream->CloseStream(m_pairs[nWnd].nSession) == -1 ? -1 : 0;
    }
    // Asked under the grid's caller key, so that the grid passes on its first-data and close results.
    const int nSession = m_pStream->GetStream(pszCameraId, nStreamType, m_pRecord->GetRecordDataCallback(),
                                              m_pRecord, m_pRealWnd->CallerKey(), false);
    if (nSession <= 0)
        return -1;
    const int nHandle = m_pRecord->CreateRecordSession(nSession, pszCameraId, m_szRecordPath, -1, 1, false);
    if (nHandle == 0 || nHandle == -1) {
        // Nothing would ever close the stream otherwise.
        m_pStream->CloseStream(nSession);
        return -1;
    }
    // Stored only after both calls succeeded, so a failed start never leaves half a pair behind.
    m_pairs[nWnd].nSession = nSession;
    m_pairs[nWnd].nHandle = nHandle;
    return 0;
}

int QLinkVideoWnd::CloseVideos()
{
    m_ptzCtrl->hide();
    if (m_pRealWnd == nullptr)
        return -1;
    // Runs before CloseAllVideo, so that recording flag, camera and stream type are read from
    // cells not yet closed. A camera whose recording can't start is passed over, and the result is
    // still 0.
    for (int i = 0; i < kCells; ++i) {
        Grid::WndInfo info;
        if (m_pRealWnd->CopyCell(i, info) && info.byLocalRecord != 0 && !info.strChannelId.isEmpty())
            StartStopLinkRecord(info.strChannelId.toStdString().c_str(), true, i, info.nStreamType);
    }
    m_pRealWnd->CloseAllVideo(1);
    return 0;
}

int QLinkVideoWnd::ReopenVideos()
{
    m_ptzCtrl->show();
    if (m_pRealWnd == nullptr)
        return -1;
    for (int i = 0; i < kCells; ++i) {
        Grid::WndInfo info;
        // Only cells marked as closed for reopening are opened again; empty cells and those with
        // another failure stay as they are.
        if (!m_pRealWnd->CopyCell(i, info) || info.strChannelId.isEmpty() ||
            info.nFailure != Grid::Failure_ClosedForReopen)
            continue;
        // Stays 0 when the device isn't found; atoi also gives 0 for a manufacturer text that
        // doesn't start with a number.
        int nMaker = 0;
        DeviceInfo device;
        if (m_pDeviceInfo != nullptr &&
            m_pDeviceInfo->GetDeviceInfoByChnlId(info.strChannelId.toStdString().c_str(), device) == 0)
            nMaker = std::atoi(device.m_strManufacturer.c_str());
        m_pRealWnd->OpenVideo(info.strChannelId, info.nStreamType, nMaker, i, true);
    }
    return 0;
}

// Closes the whole grid before reopening it, so that cells already playing go through a new open
// as well.
int QLinkVideoWnd::OnGrantChange()
{
    if (m_pRealWnd == nullptr)
        return -1;
    m_pRealWnd->CloseAllVideo(1);
    m_pRealWnd->ReOpenAllVideo(true);
    return 0;
}

int QLinkVideoWnd::OnDevStatusChange(const char* pszDeviceId, int nKind)
{
    if (m_pDeviceInfo == nullptr || pszDeviceId == nullptr)
        return -1;
    if (nKind != 1 || m_pRealWnd == nullptr)
        return 0;
    int nStatus = -1;
    if (m_pDeviceInfo->GetDeviceState(pszDeviceId, nStatus) != 0)
        return 0;
    // States 0 and 2 close the device's cells and 1 reopens them; any other state changes nothing.
    if (nStatus == 0 || nStatus == 2)
        m_pRealWnd->CloseVideoOfDevice(pszDeviceId, 0);
    else if (nStatus == 1)
        m_pRealWnd->ReOpenVideoOfDevice(pszDeviceId);
    return 0;
}

int QLinkVideoWnd::OnVideoDevChange(const char* pszCameraId, int nKind)
{
    if (m_pRealWnd == nullptr || pszCameraId == nullptr)
        return -1;
    if (nKind != 1)
        return 0;
    const QString strId = QString::fromUtf8(pszCameraId);
    // Doesn't stop at the first match, as the same camera may be in several cells. The recording
    // is stopped before its cell is closed.
    for (int i = 0; i < kCells; ++i) {
        Grid::WndInfo info;
        if (!m_pRealWnd->CopyCell(i, info) || info.strChannelId != strId)
            continue;
        if (m_pairs[i].nSession >= 0)
            StartStopLinkRecord(pszCameraId, false, i, info.nStreamType);
        CloseLinkCell(i);
    }
    return 0;
}

// Keeps the type and moves cells already playing over to it. Cells that are still opening or have
// failed are left alone.
void QLinkVideoWnd::SetDefaultStreamType(int nType)
{
    if (m_pRealWnd == nullptr)
        return;
    m_nDefaultStreamType = nType;
    // The split type serves as the number of cells: 16 means cells 0 to 15.
    const int nSplit = std::min(m_pRealWnd->GetSplitType(), int(kCells));
    for (int i = 0; i < nSplit; ++i) {
        Grid::WndInfo info;
        if (!m_pRealWnd->CopyCell(i, info) || info.nVideoState != Grid::OpenVideo_Result_Complete ||
            info.strChannelId.isEmpty())
            continue;
        const std::string strId = info.strChannelId.toStdString();
        DeviceInfo device;
        int nMaker = 0;
        if (m_pDeviceInfo != nullptr && m_pDeviceInfo->GetDeviceInfoByChnlId(strId.c_str(), device) == 0)
            nMaker = std::atoi(device.m_strManufacturer.c_str());
        if (nType == 1 && info.nStreamType == 2) {
            // info is a copy, so its channel id can still be used after the cell is closed.
            CloseLinkCell(i);
            m_pRealWnd->OpenVideo(info.strChannelId, 1, nMaker, i, true);
        } else if (nType == 2 && info.nStreamType == 1 && m_pDeviceInfo != nullptr) {
            // Asked before closing, so a camera without the assist stream keeps playing on the
            // main one and only a notice appears.
            if (AssistIfOffered(strId) == 2) {
                CloseLinkCell(i);
                m_pRealWnd->OpenVideo(info.strChannelId, 2, nMaker, i, true);
            } else {
                Notify(QObject::tr("No AssisStream Right"));
            }
        }
    }
}

int QLinkVideoWnd::SetStreamParam(int nValue)
{
    if (m_pRealWnd == nullptr)
        return -1;
    m_pRealWnd->SetStreamParam(nValue);
    return 0;
}

void QLinkVideoWnd::SetWndTitle(const QString& strTitle)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetWndTitle(strTitle);
}

void QLinkVideoWnd::SetShowStreamText(bool bShow)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetShowInfo(bShow);
}

void QLinkVideoWnd::SetShowCellText(bool bShow)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetShowTexts(bShow);
}

int QLinkVideoWnd::SetMultiCast(bool bMultiCast)
{
    if (m_pRealWnd == nullptr)
        return -1;
    m_pRealWnd->SetStreamFlag(bMultiCast);
    return 0;
}

int QLinkVideoWnd::SetDelayTime(int nMs)
{
    return m_pRealWnd != nullptr ? m_pRealWnd->SetDelayTime(nMs) : -1;
}

void QLinkVideoWnd::SetPtzBtnShow(bool bShow)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetPtzShow(bShow);
}

void QLinkVideoWnd::SetPlayMode(int nMode)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetDelayLevel(nMode);
}

void QLinkVideoWnd::SetGridExtra(QObject* pExtra)
{
    if (m_pRealWnd != nullptr)
        m_pRealWnd->SetGridExtra(pExtra);
}

void QLinkVideoWnd::SetTitleText(const QString& strText)
{
    m_title->setText(strText);
}

void QLinkVideoWnd::AddUserWidget(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    m_layoutUser->addWidget(pWidget, 0, 0);
    m_layoutUser->setSpacing(6);
    // Qt doesn't show a child added to an already visible parent by itself.
    pWidget->show();
}

}  // namespace GXM
