#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVector>

#include <cstdint>

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKDiagnose;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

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

using LASTCOUNTRES = QVector<ChnVerdict>;
using ABNORMALREPORT = QVector<ReportFinding>;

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

    const LASTCOUNTRES& LastVerdicts() const { return m_lastVerdicts; }
    const ABNORMALREPORT& LastReport() const { return m_lastReport; }

signals:
    void sgnQueryDiagnoseChnDate(const GXM::LASTCOUNTRES& result);
    void sgnDiagnoseReport(const GXM::ABNORMALREPORT& result);
    void sgnGetDiagnoseChnDate(const QString& strCameraId, const GXM::LASTCOUNTRES& history);
    // A query the server refused or answered badly.
    void sgnQueryFailed(const QString& strWhat);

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
    LASTCOUNTRES m_lastVerdicts;
    ABNORMALREPORT m_lastReport;
    Fetch<ReportFinding> m_report;
    Fetch<ChnVerdict> m_history;
    QString m_strHistoryCamera;
};

}  // namespace GXM

Q_DECLARE_METATYPE(GXM::LASTCOUNTRES)
Q_DECLARE_METATYPE(GXM::ABNORMALREPORT)
