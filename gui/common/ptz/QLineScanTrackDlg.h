#pragma once

#include <QObject>

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QWidget;

namespace GXM {

class QPtzCtrl;

// The line-scan page (left and right border, start and stop) and the track
// page (one of five tracks: record, run, stop) of the PTZ panel. It builds
// its controls into the two pages the panel gives it; the two toggle buttons
// are its picture of what runs on the current camera.
class QLineScanTrackDlg : public QObject {
    Q_OBJECT
public:
    QLineScanTrackDlg(QPtzCtrl* pCtrl, QWidget* pScanPage, QWidget* pTrackPage);

    // Shows a camera's state: scan running, track running, its number (-1 none).
    void RestoreLineScanState(bool bScanRunning, bool bTrackRunning, int nTrack);
    // Keyboard codes 50 to 57; nTrack is the third value.
    int DoLineScanTrackCmd(int nCode, int nParam, int nTrack);
    void StartRecordTrack();
    void StopRecordTrack();

    int CurrentTrack() const { return m_nTrack; }
    QComboBox* TrackCombo() const { return m_pTrackNum; }
    QPushButton* ScanButton() const { return m_pScan; }
    QPushButton* RunButton() const { return m_pRun; }
    QMenu* RecordMenu() const { return m_pMenu; }

public slots:
    void OnBnClickedBtnSetLeftborder();
    void OnBnClickedBtnSetRightborder();
    void OnBnClickedBtnAssisStopStart();
    void OnBnClickedBtnAssisTrackSet();
    void OnBnClickedBtnAssisStopRun();
    void OnCbnSelchange(int nIndex);
    void OnContextMenuClick(QAction* pAction);

private:
    bool Ready() const;
    void Inform(const char* pszText);
    void SelectQuietly(int nTrack);
    int SelectedTrack() const;
    void RecordTrack(bool bStart);

    QPtzCtrl* m_pCtrl;
    int m_nTrack = -1;
    QMenu* m_pMenu = nullptr;
    QPushButton* m_pLeft = nullptr;
    QPushButton* m_pRight = nullptr;
    QPushButton* m_pScan = nullptr;
    QComboBox* m_pTrackNum = nullptr;
    QPushButton* m_pSetTrack = nullptr;
    QPushButton* m_pRun = nullptr;
};

}  // namespace GXM
