#pragma once

#include "gui/common/QBmpDialog.h"

#include "gui/modules/diagnosis/QVideoDiagnose.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class IOprLogHandleComponent;
class IPlaybackComponent;
class IRenderComponent;
class QCalendarCtrlEx;
class QBarChart;
class QPlaybackWnd;
class QLableHeader;
class QZRTableView;

// One channel's whole verdict history: the verdicts listed, and the abnormal
// ones counted by item; the list narrows locally by a span picked on a
// calendar, by items, to abnormal verdicts and by the diagnosis' success.
class QDiagnoseHistoryInfo : public QBmpDialog {
    Q_OBJECT
public:
    enum Column { ColTime = 0, ColVerdict, ColOperation, ColumnCount };
    // The time edit the calendar serves.
    enum PickedEdit { PickedNone = -1, PickedBegin = 1, PickedEnd = 2 };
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
    // Every box checked, no bounds, all types and results, the list shown;
    // another channel's rows go.
    void ResetFilter();
    // Asks the server for the channel's verdicts from the beginning up to now.
    int AskHistory();
    void SetControlsEnabled(bool bEnabled);

    QLineEdit* BeginEdit() const { return m_pEditBegin; }
    QLineEdit* EndEdit() const { return m_pEditEnd; }
    QComboBox* ShowType() const { return m_pShowType; }
    QComboBox* ActionState() const { return m_pActionState; }
    QCheckBox* CheckAll() const { return m_pCheckAll; }
    // The check box of an item, in screen order.
    QCheckBox* ItemCheck(int nItem) const { return m_pItemChecks[nItem]; }
    QCalendarCtrlEx* Calendar() const { return m_pCalendar; }
    QLabel* ChannelLabel() const { return m_pLabChnName; }
    QLabel* DeviceLabel() const { return m_pLabDevName; }
    QStandardItemModel* Model() const { return m_pModel; }
    QBarChart* Chart() const { return m_pChart; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QLabel* Status() const { return m_pStatus; }
    QZRTableView* Table() const { return m_pTable; }
    QLableHeader* Header() const { return m_pHeader; }
    QVector<int> Counts() const { return m_counts; }
    QString CameraId() const { return m_strCameraId; }
    QPlaybackWnd* PlaybackWindow() const { return m_pPlayback; }
    int ShownKinds() const { return m_nShownKinds; }

    // Seconds of recording played after and before a verdict's time.
    int m_nForward = 90;
    int m_nBackward = 60;

public slots:
    // The local search: the last history narrowed by the filters.
    void OnBtnSearchClick();
    void OnGetDiagnoseChnDate(const QString& strCameraId, const GXM::LASTCOUNTRES& history, bool bComplete);
    void OnCalendarCtrlOk(const QString& strDateTime);
    void OnClearEditTime();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // "All" follows the items, or the items follow "All" when it was the one clicked.
    void OnItemChecked(QCheckBox* pClicked);
    void OpenCalendar(QLineEdit* pEdit);
    void ApplyShownItems();

    QPushButton* m_pBtnClose = nullptr;
    QVideoDiagnose* m_pWrapper = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QPlaybackWnd* m_pPlayback = nullptr;
    QCalendarCtrlEx* m_pCalendar = nullptr;
    int m_nPicked = PickedNone;
    int m_nShownKinds = 6;
    bool m_bEnabled = true;
    QString m_strCameraId;
    QString m_strChnName;
    QString m_strDevName;
    QVector<int> m_counts;
    QLabel* m_pLabChnName = nullptr;
    QLabel* m_pLabDevName = nullptr;
    QLineEdit* m_pEditBegin = nullptr;
    QLineEdit* m_pEditEnd = nullptr;
    QComboBox* m_pShowType = nullptr;
    QComboBox* m_pActionState = nullptr;
    QPushButton* m_pBtnQuery = nullptr;
    QCheckBox* m_pCheckAll = nullptr;
    QCheckBox* m_pItemChecks[6] = {};
    QTabWidget* m_pTabs = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QZRTableView* m_pTable = nullptr;
    QLableHeader* m_pHeader = nullptr;
    QBarChart* m_pChart = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
