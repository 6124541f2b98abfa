#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>
#include <string>

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKDiagnose;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class IDeviceInfoComponent;

// Verdict values of one item.
enum DiagnoseState { DiagNormal = 0, DiagWarning = 1, DiagAbnormal = 2, DiagUnknown = 3, DiagOffline = 4 };

// The six items of a verdict, in the order they stand on screen.
struct DIAGNOSEVALUE {
    int highLight = 0;
    int lowLight = 0;
    int colourCast = 0;
    int contrast = 0;
    int resolution = 0;
    int videoLost = 0;
    int At(int nItem) const;
};

struct ChnVerdict {
    QString strCameraId;
    int64_t nDiagTime = 0;
    DIAGNOSEVALUE values;
};

struct ReportFinding {
    int nCode = 0;
    QString strCameraId;
};

// Value of an item a filter left out: drawn blank.
constexpr int kDiagNotShown = 5;

// A local filter of a result: the items kept (1) or left out (0), in screen
// order as DIAGNOSEVALUE, a keyword of the names, abnormal verdicts only
// (showType 1) and diagnosis succeeded (actionState 1) or failed (2).
struct DIAGNOSEFILTER {
    std::string keyword;
    int highLight = 1;
    int lowLight = 1;
    int colourCast = 1;
    int contrast = 1;
    int resolution = 1;
    int videoLost = 1;
    int showType = 0;
    int actionState = 0;
    int At(int nItem) const;
};

// The same for a history, with bounds in seconds (0: no bound).
struct DIAGNOSEHISFILTER : DIAGNOSEFILTER {
    int64_t beginTime = 0;
    int64_t endTime = 0;
};

// The verdict as a filter lets it show: left-out items not shown, and
// whether it passes the filter's abnormal and result tests (the keyword and
// the time are the caller's).
bool ApplyDiagnoseFilter(const DIAGNOSEFILTER& filter, DIAGNOSEVALUE& values);

using LASTCOUNTRES = QVector<ChnVerdict>;
using ABNORMALREPORT = QVector<ReportFinding>;

// A channel's and its device's names, as the organisation gives them.
struct DiagnoseNames {
    bool bKnown = false;
    QString strChannel;
    QString strDevice;
};

// The one client object that talks to the SDK's diagnosis facade: turns its
// paged sessions into whole results, delivered on the GUI thread.
class QVideoDiagnose : public QObject {
    Q_OBJECT
public:
    static constexpr int kPageSize = 500;

    explicit QVideoDiagnose(QObject* pParent = nullptr);
    ~QVideoDiagnose() override;

    // -1 when the entity has no diagnosis function.
    int Init(RWSdk::IRWSDKEntity* pEntity);
    void UnInit();

    // The latest verdicts of the channels under an organisation node.
    int QueryDiagnoseDateByChn(const QByteArray& orgCode);
    // The abnormal report of an organisation node, all its pages.
    int QueryDiagnoseCount(const QByteArray& orgCode);

    // One channel's verdicts of a span, all their pages; -1 for a span that ends before it starts.
    int QueryChnDiagnoseCount(const QByteArray& cameraId, int64_t nBegin, int64_t nEnd);

    // One page of a running fetch, and its end on the server; -1 for a negative
    // session or without the diagnosis function.
    int GetDiagnoseDate(int nSession, int nStartIndex, int nCount);
    int StopDiagnose(int nSession);
    int GetDiagnoseChnDate(int nSession, int nStartIndex, int nCount);
    int StopChnDiagnose(int nSession);

    // The names the keyword of a filter is looked for in; -1 for none.
    int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    // The last report again, its findings of the selected items whose names
    // hold the keyword, as an incomplete result; -1 without names to look in.
    int FilterDiagnoseDate(const DIAGNOSEFILTER& filter);
    // The last latest verdicts again, those the filter keeps, left-out items
    // not shown; -1 without names to look in.
    int FilterQueryDiagnoseChnDate(const DIAGNOSEFILTER& filter);
    // The last history again, narrowed by the filter, as an incomplete result.
    int FilterDiagnoseChnDate(const DIAGNOSEHISFILTER& filter);

    const LASTCOUNTRES& LastVerdicts() const { return m_lastVerdicts; }

    // The names of the channels of these verdicts that are not known yet,
    // read in one batch and kept until ForgetNames, so that refilling and
    // refiltering read no organisation.
    void LookUpNames(const LASTCOUNTRES& verdicts);
    // Null for a channel not looked up.
    const DiagnoseNames* Names(const QString& strCameraId) const;
    // The organisation changed: names are read again.
    void ForgetNames() { m_names.clear(); }
    const ABNORMALREPORT& LastReport() const { return m_lastReport; }

signals:
    void sgnQueryDiagnoseChnDate(const GXM::LASTCOUNTRES& result);
    // bComplete: the server's whole answer, not a filtered copy of it.
    void sgnGetDiagnoseDate(const GXM::ABNORMALREPORT& result, bool bComplete);
    // bComplete: the server's whole answer, not a filtered copy of it.
    void sgnGetDiagnoseChnDate(const QString& strCameraId, const GXM::LASTCOUNTRES& history, bool bComplete);

private:
    // A paged session: its rows arrive page by page until the announced total.
    template <class Row>
    struct Fetch {
        int nSession = -1;
        int nTotal = 0;
        QVector<Row> rows;
    };
    enum FetchKind { ReportFetch, HistoryFetch };

    static int Callback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    template <class Row>
    void OnCount(FetchKind kind, Fetch<Row>& fetch, int nResult, int nSession, int nCount);
    template <class Row>
    void OnPage(FetchKind kind, Fetch<Row>& fetch, int nResult, int nSession, const QVector<Row>& page);
    int AskPage(FetchKind kind, int nSession, int nStart);
    void Stop(FetchKind kind, int nSession);
    void Finish(FetchKind kind);
    void Fail(FetchKind kind, int nResult);

    RWSdk::IRWSDKDiagnose* m_pDiagnose = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    LASTCOUNTRES m_lastVerdicts;
    ABNORMALREPORT m_lastReport;
    Fetch<ReportFinding> m_report;
    Fetch<ChnVerdict> m_history;
    QString m_strHistoryCamera;
    LASTCOUNTRES m_lastHistory;
    QString m_strLastHistoryCamera;
    QHash<QString, DiagnoseNames> m_names;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::LASTCOUNTRES)
Q_DECLARE_METATYPE(GXM::ABNORMALREPORT)
