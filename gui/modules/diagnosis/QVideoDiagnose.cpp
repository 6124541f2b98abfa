#include "gui/modules/diagnosis/QVideoDiagnose.h"

#include <QPointer>

#include "Src/IRWSDKDiagnose.h"
#include "Src/IRWSDKEntity.h"
#include "Src/RWSDKDefine.h"
#include "Src/msg/DiagnoseMsg.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

int DIAGNOSEVALUE::At(int nItem) const
{
    const int values[] = {highLight, lowLight, colourCast, contrast, resolution, videoLost};
    return nItem >= 0 && nItem < 6 ? values[nItem] : DiagUnknown;
}

namespace {
DIAGNOSEVALUE ValuesOf(const RWSdk::ChnDiagResultItem& r)
{
    DIAGNOSEVALUE v;
    v.videoLost = r.nLoss;
    v.highLight = r.nHighBright;
    v.lowLight = r.nLowBright;
    v.colourCast = r.nColor;
    v.resolution = r.nClarify;
    v.contrast = r.nConstract;
    return v;
}
}  // namespace

QVideoDiagnose::QVideoDiagnose(QObject* pParent) : QObject(pParent)
{
    qRegisterMetaType<LASTCOUNTRES>("GXM::LASTCOUNTRES");
    qRegisterMetaType<ABNORMALREPORT>("GXM::ABNORMALREPORT");
}

QVideoDiagnose::~QVideoDiagnose()
{
    UnInit();
}

int QVideoDiagnose::Init(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pDiagnose)
        return 0;
    auto* pFacade =
        pEntity ? dynamic_cast<RWSdk::IRWSDKDiagnose*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_DIAGNOSE))
                : nullptr;
    if (!pFacade || pFacade->AddCallbackInfo(&QVideoDiagnose::Callback, this) != 0)
        return -1;
    m_pDiagnose = pFacade;
    return 0;
}

void QVideoDiagnose::UnInit()
{
    // Unregistering waits for a callback that is running; what it queued dies with this object.
    if (m_pDiagnose)
        m_pDiagnose->DelCallbackInfo(&QVideoDiagnose::Callback, this);
    m_pDiagnose = nullptr;
}

int QVideoDiagnose::QueryDiagnoseDateByChn(const QByteArray& orgCode)
{
    if (!m_pDiagnose || orgCode.isEmpty())
        return -1;
    return m_pDiagnose->QueryChnListDiagnoseDate(orgCode.constData()) < 0 ? -1 : 0;
}

int QVideoDiagnose::QueryDiagnoseCount(const QByteArray& orgCode)
{
    if (!m_pDiagnose || orgCode.isEmpty())
        return -1;
    // A new report replaces one still being fetched.
    if (m_nReportSession >= 0)
        m_pDiagnose->StopDiagnose(m_nReportSession);
    m_nReportSession = -1;
    m_collecting.clear();
    return m_pDiagnose->QueryDiagnoseCount(orgCode.constData()) < 0 ? -1 : 0;
}

int QVideoDiagnose::Callback(int, RWSdk::RWSDKCBMessage* pMsg, void* pUser)
{
    auto* self = static_cast<QVideoDiagnose*>(pUser);
    if (!pMsg || !self)
        return 0;
    QPointer<QVideoDiagnose> guard(self);
    const int nResult = pMsg->m_nResult;
    if (auto* p = dynamic_cast<RWSdk::QueryChnListDiagnoseDateMsg*>(pMsg)) {
        LASTCOUNTRES rows;
        rows.reserve(static_cast<int>(p->m_channels.size()));
        for (const RWSdk::VqdChnItem& c : p->m_channels)
            rows.push_back({QString::fromStdString(c.strCameraId), c.values.nDiagTime, ValuesOf(c.values)});
        QMetaObject::invokeMethod(
            self,
            [guard, nResult, rows] {
                if (!guard)
                    return;
                if (nResult != 0) {
                    emit guard->sgnQueryFailed(
                        tr("The server could not give the channels' verdicts (%1).").arg(nResult));
                    return;
                }
                guard->m_lastVerdicts = rows;
                emit guard->sgnQueryDiagnoseChnDate(rows);
            },
            Qt::QueuedConnection);
    } else if (auto* p = dynamic_cast<RWSdk::QueryDiagnoseCountMsg*>(pMsg)) {
        const int nSession = p->m_nQuerySession, nCount = p->m_nCount;
        QMetaObject::invokeMethod(
            self,
            [guard, nResult, nSession, nCount] {
                if (guard)
                    guard->OnReportCount(nResult, nSession, nCount);
            },
            Qt::QueuedConnection);
    } else if (auto* p = dynamic_cast<RWSdk::GetDiagnoseDateMsg*>(pMsg)) {
        ABNORMALREPORT page;
        page.reserve(static_cast<int>(p->m_reports.size()));
        for (const RWSdk::DiagReportItem& r : p->m_reports)
            page.push_back({r.nItem, QString::fromStdString(r.strCameraId)});
        const int nSession = p->m_nQuerySession;
        QMetaObject::invokeMethod(
            self,
            [guard, nResult, nSession, page] {
                if (guard)
                    guard->OnReportPage(nResult, nSession, page);
            },
            Qt::QueuedConnection);
    }
    return 0;
}

void QVideoDiagnose::OnReportCount(int nResult, int nSession, int nCount)
{
    if (nResult != 0 || nSession < 0 || nCount < 0) {
        emit sgnQueryFailed(tr("The server could not give the abnormal report (%1).").arg(nResult));
        return;
    }
    m_nReportSession = nSession;
    m_nReportTotal = nCount;
    m_collecting.clear();
    if (nCount == 0 || !m_pDiagnose || m_pDiagnose->GetDiagnoseDate(nSession, 0, kPageSize) < 0)
        FinishReport();
}

void QVideoDiagnose::OnReportPage(int nResult, int nSession, const ABNORMALREPORT& page)
{
    if (nSession != m_nReportSession)
        return;
    // An empty last page after a full one may come back as an error: what was collected is whole.
    if (nResult != 0 && m_collecting.size() < m_nReportTotal) {
        m_pDiagnose->StopDiagnose(m_nReportSession);
        m_nReportSession = -1;
        emit sgnQueryFailed(tr("The server could not give the abnormal report (%1).").arg(nResult));
        return;
    }
    m_collecting += page;
    if (nResult == 0 && page.size() >= kPageSize && m_collecting.size() < m_nReportTotal &&
        m_pDiagnose->GetDiagnoseDate(nSession, m_collecting.size(), kPageSize) >= 0)
        return;
    FinishReport();
}

void QVideoDiagnose::FinishReport()
{
    if (m_pDiagnose && m_nReportSession >= 0)
        m_pDiagnose->StopDiagnose(m_nReportSession);
    m_nReportSession = -1;
    m_lastReport = m_collecting;
    m_collecting.clear();
    emit sgnDiagnoseReport(m_lastReport);
}

}  // namespace GXM
