#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/common/IPcStatPage.h"
#include "gui/modules/peoplecount/QIvsPcPerCntTlbviewModel.h"

class QAbstractButton;
class QButtonGroup;
class QPainter;
class QwtPlot;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QTimer;

namespace RWSdk {
class IRWSDKIntelligent;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class BarChart;
class QCalendarTimeRange;
class CTreeMsgTransfer;
class QDeviceTreeWndOrg;
class Plot;

// One answer of the counting protocol, copied off the SDK's thread.
struct PcAnswer {
    int nType = 0;
    int nResult = 0;
    std::string strCamera;
    int nSession = 0;
    int nTotal = 0;     // start answer
    int nBeginNum = 0;  // page answer: the request's
    int nAsked = 0;     // page answer: the request's
    std::shared_ptr<QIvsPcPerCntTlbviewModel::Records> records;
};

// The people-counting statistics page: channels ticked in the tree, a unit
// and a period are queried channel after channel; the summed counts show as
// curves, bars or a paged table and export as a spreadsheet or a picture.
class QIvsPcStatCtrl : public QWidget, public IPcStatPage {
    Q_OBJECT
public:
    // The statistics units by button id and the codes the platform takes for them.
    enum Unit { kMinute = 0, kHour = 1, kDay = 2, kMonth = 3, kYear = 4 };
    static int UnitCode(int nUnit);
    // Whether [begin, end] fits the unit; otherwise the aligned range.
    static bool CheckTimeUnit(int nUnit, const QDateTime& begin, const QDateTime& end,
                              QDateTime& alignedBegin, QDateTime& alignedEnd);
    // The five column widths for a table this wide: the base widths share what is left over.
    static QVector<int> ColumnWidths(int nTableWidth, bool bIn, bool bOut);

    explicit QIvsPcStatCtrl(QWidget* pParent = nullptr);
    ~QIvsPcStatCtrl() override;

    QWidget* Widget() override { return this; }
    int Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker) override;
    int LoadTree() override { return InitDeviceTree(); }
    int InitDeviceTree();
    bool IsInited() const override { return m_pIntelligent != nullptr; }
    bool IsReleased() const override { return m_bReleased; }

    int Release() override;
    int Disable() override { return 0; }
    int Enable() override { return 0; }
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

    static int SdkCallback(int nType, RWSdk::RWSDKCBMessage* pMsg, void* pUser);

    // For tests and the exports.
    QIvsPcPerCntTlbviewModel* Model() const { return m_pViewModel; }
    QDeviceTreeWndOrg* Tree() const { return m_pTreeWnd; }
    QCalendarTimeRange* Range() const { return m_pCelendarWidget; }
    BarChart* Bars() const { return m_pHistogram; }
    Plot* Curves() const { return m_pPolygram; }
    QTableView* Table() const { return m_pTbviewPsonInOut; }
    bool IsSearching() const { return m_nPendingCount > 0; }
    // Renders the shown chart into a picture file; false when no chart is shown
    // or the file could not be written.
    bool RenderChart(const QString& strPath);
    // Paints the picture of the shown chart into rect: the title naming the queried
    // devices, the searched period and unit, the chart and its legend. False when no chart is shown.
    bool PaintChartPicture(QPainter& painter, const QRectF& rect);
    // "Period: <begin> to <end>" of the last search, empty when none queried anything.
    QString PicturePeriod() const;
    // "IVS-PC-DEVICE", the queried devices by address with their channel numbers, the time.
    QString SpreadsheetTitle() const;

signals:
    void sgnShowMsgInfo(QString strText);
    void sgnSetButtonState(bool bEnabled);
    void sgnShowNotifyDlg(QString strText);
    void sgnAnswer(GXM::PcAnswer answer);

public slots:
    void sltQueryModeChanged(QAbstractButton* pButton);
    void sltChartModeChanged(QAbstractButton* pButton);
    void sltBtnExportPicClicked();
    void sltBtnExportExcelClicked();
    void sltBtnSearchClicked();
    void sltShowMsgInfo(QString strText);
    void sltBtnPrePageClicked();
    void sltBtnFirstPageClicked();
    void sltBtnNextPageClicked();
    void sltBtnLastPageClicked();
    void SetButtonState(bool bEnabled);
    void sltBtnGoPageClicked();
    void sltViewModelReseted(int nCurrentPage, int nRowsOnPage, int nPageCount, int nRowsPerPage);
    void sltContentShowChanged(int nState);
    void sltCompensateEnableChanged(int nState);
    void OnClockTimerOut();
    void UpdateViewModel();
    void UpdatePsonInOutView();
    void ShowNotifyDlg(QString strText);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // A channel's query: waiting for its start answer (no session yet), paging, or stopping.
    struct PcQueryEntry {
        int querySession = -1;
        QString channelId;
        int ticksLeft = 10;
        bool bStarted = false;
        bool bStopping = false;
    };

    void BuildForm();
    void ResetResultView();
    void RefreshCharts();
    void QueryChannel(const std::string& strChannel, qint64 nBegin, qint64 nEnd);
    void QueryNextChannel(qint64 nBegin, qint64 nEnd);
    void QueryPage(PcQueryEntry& entry, int nBeginNum, int nCount);
    void StopEntry(PcQueryEntry& entry);
    void ChannelDone();
    void OnAnswer(GXM::PcAnswer answer);
    void NotifyQueryFailed(const std::string& strCamera);
    PcQueryEntry* FindEntry(const std::string& strCamera, int nSession, bool bStarted);
    void EraseEntry(const PcQueryEntry* pEntry);
    QString CheckedUnitText() const;
    QwtPlot* ShownChart() const;
    void PaintPictureLegend(QPainter& painter, const QRectF& rect);
    QTimer* GetClockTimer();

    QIvsPcPerCntTlbviewModel* m_pViewModel = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    std::list<std::string> m_lstPendingChnl;
    std::list<std::string> m_lstQueriedChnl;
    qint64 m_nBeginTime = 0;
    qint64 m_nEndTime = 0;
    RWSdk::IRWSDKIntelligent* m_pIntelligent = nullptr;
    QTimer* m_pClockTimer = nullptr;
    int m_nPendingCount = 0;
    QString m_strNoDataChnl;
    float m_fCompensate = 1.0f;
    std::vector<PcQueryEntry> m_vecQuery;
    std::unique_ptr<CTreeMsgTransfer> m_pOwnWorker;
    bool m_bReleased = false;
    bool m_bTreeInited = false;

    // The form.
    QDeviceTreeWndOrg* m_pTreeWnd = nullptr;
    QLabel* m_lbPerSonNumberStat = nullptr;
    QButtonGroup* m_groupStatUnit = nullptr;
    QButtonGroup* m_groupRltStyle = nullptr;
    QRadioButton* m_rdioUnits[5] = {};
    QRadioButton* m_rdioHistogram = nullptr;
    QRadioButton* m_rdioPolygram = nullptr;
    QRadioButton* m_rdioDetail = nullptr;
    QCalendarTimeRange* m_pCelendarWidget = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QWidget* m_wgtQueryMode = nullptr;
    QWidget* m_wgtChartMode = nullptr;
    QWidget* m_wgtCompensat = nullptr;
    QCheckBox* m_chkboxDataCompensate = nullptr;
    QLineEdit* m_lnEdCompensat = nullptr;
    QLabel* m_lbStatUnit = nullptr;
    QCheckBox* m_ckboxIn = nullptr;
    QCheckBox* m_ckboxOut = nullptr;
    QStackedWidget* m_stkWgtChart = nullptr;
    QWidget* m_pgPolygram = nullptr;
    QWidget* m_pgHistogram = nullptr;
    QWidget* m_pgDetail = nullptr;
    Plot* m_pPolygram = nullptr;
    BarChart* m_pHistogram = nullptr;
    QTableView* m_pTbviewPsonInOut = nullptr;
    QPushButton* m_btnExportPic = nullptr;
    QPushButton* m_btnExportExcel = nullptr;
    QPushButton* m_btnFirstPage = nullptr;
    QPushButton* m_btnPrePage = nullptr;
    QPushButton* m_btnNextPage = nullptr;
    QPushButton* m_btnLastPage = nullptr;
    QPushButton* m_btnGoPage = nullptr;
    QLabel* m_lbCurPage = nullptr;
    QLabel* m_lbTotalPage = nullptr;
    QLineEdit* m_lnEdCountEachPage = nullptr;
    QLineEdit* m_editCurPage = nullptr;
    QWidget* m_wgtPageEvery = nullptr;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::PcAnswer)
