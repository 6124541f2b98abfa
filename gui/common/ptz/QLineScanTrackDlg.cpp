/*
 * Drives line scan and tracks of the panel's current camera from two sources, button clicks and
 * keyboard codes, through one set of handlers. The checked state of the two toggle buttons is both
 * display and command: a click has flipped it already, DoLineScanTrackCmd sets it by hand, and the
 * handler then starts or stops by it, putting it back if the start is refused. m_nTrack holds the
 * track chosen last, against which OnCbnSelchange judges a new choice. RestoreLineScanState sets
 * these from outside without sending a command.
 */
#include "gui/common/ptz/QLineScanTrackDlg.h"

#include "client/components/IPtzComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"
#include "gui/common/QCommonCtrl/QSkinCombox.h"
#include "gui/common/ptz/QPtzCtrl.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace GXM {

namespace {

// Function states the panel keeps per camera.
enum { kScanStopped = 2, kScanRunning = 3, kTrackStopped = 4, kTrackRunning = 5 };

QPushButton* ScanTrackButton(QWidget* pPage, const char* pszName, const QString& strText)
{
    auto* pButton = new QPushButton(strText, pPage);
    pButton->setObjectName(pszName);
    return pButton;
}

}  // namespace

// The page widgets own their controls, while this object and the menu belong to the panel.
QLineScanTrackDlg::QLineScanTrackDlg(QPtzCtrl* pCtrl, QWidget* pScanPage, QWidget* pTrackPage)
    : QObject(pCtrl), m_pCtrl(pCtrl)
{
    auto* pScan = new QGridLayout(pScanPage);
    pScan->setContentsMargins(0, 0, 0, 0);
    // Named in words as the lock is: no skin picture of ours draws the borders or the scan.
    m_pLeft = ScanTrackButton(pScanPage, "m_btnSetLeftBorder", QObject::tr("Left Border"));
    m_pLeft->setToolTip(QObject::tr("set leftline"));
    m_pRight = ScanTrackButton(pScanPage, "m_btnSetRightBorder", QObject::tr("Right Border"));
    m_pRight->setToolTip(QObject::tr("set rightline"));
    m_pScan = ScanTrackButton(pScanPage, "m_btnAssisStopStart", QObject::tr("Start"));
    m_pScan->setCheckable(true);
    m_pScan->setToolTip(QObject::tr("Start"));
    pScan->addWidget(m_pLeft, 0, 0);
    pScan->addWidget(m_pRight, 0, 1);
    pScan->addWidget(m_pScan, 1, 0, 1, 2);

    auto* pTrack = new QGridLayout(pTrackPage);
    pTrack->setContentsMargins(0, 0, 0, 0);
    m_pTrackNum = new QSkinCombox(pTrackPage);
    m_pTrackNum->setObjectName("m_cbTrackNum");
    // Index i shows track i + 1, the mapping SelectQuietly and OnCbnSelchange count on.
    for (int i = 1; i <= 5; ++i)
        m_pTrackNum->addItem(QString::number(i));
    // A combo box selects its first entry by itself when filled; this undoes it, before the signal
    // is connected.
    m_pTrackNum->setCurrentIndex(-1);
    m_pSetTrack = ScanTrackButton(pTrackPage, "m_btnAssistSetTrack", QObject::tr("set"));
    m_pRun = ScanTrackButton(pTrackPage, "m_btnAssisStopRun", QObject::tr("excute"));
    m_pRun->setCheckable(true);
    pTrack->addWidget(m_pTrackNum, 0, 0, 1, 2);
    pTrack->addWidget(m_pSetTrack, 1, 0);
    pTrack->addWidget(m_pRun, 1, 1);

    m_pMenu = new QMenu(pCtrl);
    m_pMenu->addAction(QObject::tr("Start Note"))->setObjectName("START_RECORD");
    m_pMenu->addAction(QObject::tr("Stop Note"))->setObjectName("STOP_RECORD");
    connect(m_pMenu, &QMenu::triggered, this, &QLineScanTrackDlg::OnContextMenuClick);
    connect(m_pLeft, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnSetLeftborder);
    connect(m_pRight, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnSetRightborder);
    connect(m_pScan, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisStopStart);
    connect(m_pSetTrack, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisTrackSet);
    connect(m_pRun, &QPushButton::clicked, this, &QLineScanTrackDlg::OnBnClickedBtnAssisStopRun);
    connect(m_pTrackNum, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QLineScanTrackDlg::OnCbnSelchange);
}

// The handlers ask this before they use Ptz(), which may be null, or send the camera's id, which
// may be empty.
bool QLineScanTrackDlg::Ready() const
{
    return m_pCtrl->Ptz() != nullptr && !m_pCtrl->GetCameraId().empty();
}

void QLineScanTrackDlg::Inform(const char* pszText)
{
    PageServicesOf(m_pCtrl).Tell(m_pCtrl, QObject::tr(pszText));
}

// Track 3 selects index 2; a number outside 1 to 5 clears the selection. The blocked signal keeps
// OnCbnSelchange from taking the change for the operator's choice.
void QLineScanTrackDlg::SelectQuietly(int nTrack)
{
    const QSignalBlocker block(m_pTrackNum);
    m_pTrackNum->setCurrentIndex(nTrack >= 1 && nTrack <= 5 ? nTrack - 1 : -1);
}

// Gives -1 without a selection, so callers test for less than 1.
int QLineScanTrackDlg::SelectedTrack() const
{
    const int nIndex = m_pTrackNum->currentIndex();
    return nIndex < 0 ? -1 : m_pTrackNum->itemText(nIndex).toInt();
}

void QLineScanTrackDlg::OnBnClickedBtnSetLeftborder()
{
    if (!Ready())
        return;
    m_pCtrl->Ptz()->SetBorder(m_pCtrl->GetCameraId().c_str(), 0);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Set left Border").toUtf8().constData());
}

void QLineScanTrackDlg::OnBnClickedBtnSetRightborder()
{
    if (!Ready())
        return;
    m_pCtrl->Ptz()->SetBorder(m_pCtrl->GetCameraId().c_str(), 1);
    m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Set Right Border").toUtf8().constData());
}

// The button's checked state has flipped already: checked starts, unchecked stops.
void QLineScanTrackDlg::OnBnClickedBtnAssisStopStart()
{
    // The click has flipped the button, so a refusal must flip it back; setChecked emits no
    // clicked signal and does not lead back here.
    if (!Ready()) {
        m_pScan->setChecked(false);
        return;
    }
    // The local copy owns the bytes pszId points to and must live through the calls below.
    const std::string strId = m_pCtrl->GetCameraId();
    const char* pszId = strId.c_str();
    if (m_pScan->isChecked()) {
        // The panel may refuse the start; text and tooltip are changed only after this, so they
        // need no undoing.
        if (!m_pCtrl->CanStartPtzFunc(kScanRunning)) {
            m_pScan->setChecked(false);
            return;
        }
        m_pScan->setToolTip(QObject::tr("Stop"));
        m_pScan->setText(QObject::tr("Stop"));
        m_pCtrl->Ptz()->ControlLineScan(pszId, true);
        m_pCtrl->SetPtzFuncState(kScanRunning, -1);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Start Scan").toUtf8().constData());
    } else {
        m_pScan->setToolTip(QObject::tr("Start"));
        m_pScan->setText(QObject::tr("Start"));
        m_pCtrl->Ptz()->ControlLineScan(pszId, false);
        m_pCtrl->SetPtzFuncState(kScanStopped, -1);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Stop Scan").toUtf8().constData());
    }
}

void QLineScanTrackDlg::OnBnClickedBtnAssisTrackSet()
{
    // Returns at once; the choice arrives later in OnContextMenuClick.
    m_pMenu->popup(QCursor::pos());
}

void QLineScanTrackDlg::OnContextMenuClick(QAction* pAction)
{
    if (pAction == nullptr)
        return;
    // Told apart by name: the texts change with the language.
    if (pAction->objectName() == QLatin1String("START_RECORD"))
        StartRecordTrack();
    else if (pAction->objectName() == QLatin1String("STOP_RECORD"))
        StopRecordTrack();
}

void QLineScanTrackDlg::RecordTrack(bool bStart)
{
    if (!Ready())
        return;
    // Recording works on the combo's selection and leaves m_nTrack and the run button as they are.
    const int nTrack = SelectedTrack();
    if (nTrack < 1) {
        Inform("Please Select an Item!");
        return;
    }
    m_pCtrl->Ptz()->RecTrack(m_pCtrl->GetCameraId().c_str(), bStart, nTrack);
    m_pCtrl->UploadPtzOprLog(
        QObject::tr(bStart ? "Ptz Start Record Track" : "Ptz Stop Record Track").toUtf8().constData());
}

void QLineScanTrackDlg::StartRecordTrack()
{
    RecordTrack(true);
}

void QLineScanTrackDlg::StopRecordTrack()
{
    RecordTrack(false);
}

void QLineScanTrackDlg::OnBnClickedBtnAssisStopRun()
{
    if (!Ready()) {
        m_pRun->setChecked(false);
        return;
    }
    // Stopping needs a selected track as well; OnCbnSelchange holds the selection on the running
    // one meanwhile.
    const int nTrack = SelectedTrack();
    if (nTrack < 1) {
        Inform("Please Select an Item!");
        m_pRun->setChecked(false);
        return;
    }
    m_nTrack = nTrack;
    const std::string strId = m_pCtrl->GetCameraId();
    const char* pszId = strId.c_str();
    if (m_pRun->isChecked()) {
        if (!m_pCtrl->CanStartPtzFunc(kTrackRunning)) {
            m_pRun->setChecked(false);
            return;
        }
        m_pRun->setText(QObject::tr("Stop"));
        m_pCtrl->Ptz()->EnableTrack(pszId, true, nTrack);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Enable Track").toUtf8().constData());
        m_pCtrl->SetPtzFuncState(kTrackRunning, nTrack);
    } else {
        m_pRun->setText(QObject::tr("Start"));
        m_pCtrl->Ptz()->EnableTrack(pszId, false, nTrack);
        m_pCtrl->UploadPtzOprLog(QObject::tr("Ptz Disable Track").toUtf8().constData());
        m_pCtrl->SetPtzFuncState(kTrackStopped, nTrack);
    }
}

void QLineScanTrackDlg::OnCbnSelchange(int nIndex)
{
    if (nIndex < 0 || nIndex + 1 == m_nTrack)
        return;
    // With track 2 running, a choice of 3 is put back to 2, so the stop request names the track
    // that was started.
    if (m_pRun->isChecked()) {
        SelectQuietly(m_nTrack);
        Inform("Track is running,can't change Track!");
        return;
    }
    m_nTrack = nIndex + 1;
}

// The second value is ignored. 0 means the code was handled or is unknown, not that a command went
// out: the handlers may still give up, for example without a camera. -1 comes only from codes 54
// and 56, for a track number out of range or a running track.
int QLineScanTrackDlg::DoLineScanTrackCmd(int nCode, int, int nTrack)
{
    switch (nCode) {
        case 50:
            OnBnClickedBtnSetLeftborder();
            return 0;
        case 51:
            OnBnClickedBtnSetRightborder();
            return 0;
        case 52:
        case 53:
            // The handler reads the checked state, so it has to be set first: 52 starts and 53
            // stops, even if no scan is shown as running.
            m_pScan->setChecked(nCode == 52);
            OnBnClickedBtnAssisStopStart();
            return 0;
        case 54:
        case 56:
            if (nTrack < 1 || nTrack > 5) {
                Inform("Track id is between 1 and 5!");
                return -1;
            }
            if (m_pRun->isChecked()) {
                Inform(nCode == 54 ? "Track is running,can't change Track!" : "Track is running!");
                return -1;
            }
            // Recording and running read the track from the combo, so the number must be selected
            // before either is called.
            SelectQuietly(nTrack);
            m_nTrack = nTrack;
            if (nCode == 54) {
                StartRecordTrack();
            } else {
                m_pRun->setChecked(true);
                OnBnClickedBtnAssisStopRun();
            }
            return 0;
        // Codes 55 and 57 act on the track selected in the combo; nTrack is not looked at.
        case 55:
            StopRecordTrack();
            return 0;
        case 57:
            m_pRun->setChecked(false);
            OnBnClickedBtnAssisStopRun();
            return 0;
        default:
            return 0;
    }
}

void QLineScanTrackDlg::RestoreLineScanState(bool bScanRunning, bool bTrackRunning, int nTrack)
{
    // setChecked emits no clicked signal, so showing a state sends nothing to the camera.
    m_pScan->setChecked(bScanRunning);
    m_pScan->setToolTip(bScanRunning ? QObject::tr("Stop") : QObject::tr("Start"));
    m_pScan->setText(bScanRunning ? QObject::tr("Stop") : QObject::tr("Start"));
    // Kept even if the track is not running, though the combo then shows none.
    m_nTrack = nTrack;
    SelectQuietly(bTrackRunning ? nTrack : -1);
    m_pRun->setText(bTrackRunning ? QObject::tr("Stop") : QObject::tr("Start"));
    m_pRun->setChecked(bTrackRunning);
}

}  // namespace GXM
