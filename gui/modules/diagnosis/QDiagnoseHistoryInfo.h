#pragma once

#include <QDialog>

#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class QDiagnoseBarChart;
class QPlaybackWnd;
class QLableHeader;
class QZRTableView;

// One channel's verdict history over a span the operator picks on
// calendars: the verdicts listed, and the abnormal ones counted by item.
class QDiagnoseHistoryInfo : public QDialog {
    Q_OBJECT
public:
    enum Column { ColTime = 0, ColVerdict, ColOperation, ColumnCount };
    explicit QDiagnoseHistoryInfo(QWidget* pParent = nullptr);

    void Init(QVideoDiagnose* pWrapper) { m_pWrapper = pWrapper; }
    void UnInit();
    // The playback window plays through these; -1 when one is null.
    int InitPlayback(IDeviceInfoComponent* pInfo, IPlaybackComponent* pPlayback, CQueryImp* pQuery,
                     IRenderComponent* pRender, IOprLogHandleComponent* pOprLog);
    // The offsets from the settings' "VideoDiagnose" group; a value outside 0 to an hour keeps its default.
    void LoadOffsets(const QString& strSettingsFile);
    // Plays the recording around a row's verdict in the playback window.
    void PlayVerdict(int nRow);
    void SetChnInfo(const QString& strChannel, const QString& strDevice, const QString& strCameraId);
    // The last week up to now, and no rows until its history comes.
    void ResetFilter();

    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QStandardItemModel* Model() const { return m_pModel; }
    QDiagnoseBarChart* Chart() const { return m_pChart; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QLabel* Status() const { return m_pStatus; }
    QZRTableView* Table() const { return m_pTable; }
    QLableHeader* Header() const { return m_pHeader; }
    QVector<int> Counts() const { return m_counts; }
    QString CameraId() const { return m_strCameraId; }
    QPlaybackWnd* PlaybackWindow() const { return m_pPlayback; }

    // Seconds of recording played after and before a verdict's time.
    int m_nForward = 90;
    int m_nBackward = 60;

public slots:
    void OnBtnQueryClick();
    void OnGetDiagnoseChnDate(const QString& strCameraId, const GXM::LASTCOUNTRES& history);

private:
    QVideoDiagnose* m_pWrapper = nullptr;
    QPlaybackWnd* m_pPlayback = nullptr;
    QString m_strCameraId;
    QString m_strChnName;
    QString m_strDevName;
    QVector<int> m_counts;
    QLabel* m_pTitle = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QZRTableView* m_pTable = nullptr;
    QLableHeader* m_pHeader = nullptr;
    QDiagnoseBarChart* m_pChart = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
