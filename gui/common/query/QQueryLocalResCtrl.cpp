#include "gui/common/query/QQueryLocalResCtrl.h"

#include "client/media/IPicAccessComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QNoDstDateTime.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryCalendarWnd.h"
#include "gui/common/query/QQueryLocResCondWnd.h"
#include "gui/common/query/QQueryLocalResImp.h"
#include "gui/common/query/QueryTree.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace GXM {

namespace {
// The tree of the local resources: every channel the user has any right on.
const int kTreeFilterLocalRes = 14;
}  // namespace

QQueryLocalResCtrl::QQueryLocalResCtrl(QWidget* pParent) : QQueryBaseCtrl(pParent)
{
    qRegisterMetaType<PicCaptureInfoSet>("GXM::PicCaptureInfoSet");
    qRegisterMetaType<RecordInfoSet>("GXM::RecordInfoSet");
    setObjectName(QStringLiteral("QQueryLocalResCtrl"));
    // The database answers on this thread: the subscriber's signal comes at once.
    m_pSubscriber = new QQuerySubsscriber(this);
    SetSubsscriber(m_pSubscriber);
    connect(m_pSubscriber, &QQuerySubsscriber::SgnQueryLocalResNotify, this,
            &QQueryLocalResCtrl::OnQueryLocalResNotify);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 4, 2, 4);
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    pLayout->addWidget(m_pTree, 1);
    m_pTreeWnd = m_pTree;

    m_pCalendar = new QQueryCalendarWndHide(this);
    m_pCalendar->setObjectName(QStringLiteral("m_pCelendarWidget"));
    // It places its labels and buttons itself: the layout gives it its height.
    m_pCalendar->setFixedHeight(70);
    pLayout->addWidget(m_pCalendar);

    m_pCondWnd = new QQueryLocResCondWnd(this);
    m_pCondWnd->setObjectName(QStringLiteral("m_pCondWnd"));
    pLayout->addWidget(m_pCondWnd);
    m_pImp = new QQueryLocalResImp(this);

    m_pSearch = new QPushButton(tr("Search"), this);
    m_pSearch->setObjectName(QStringLiteral("m_btnSearch"));
    pLayout->addWidget(m_pSearch);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);

    connect(m_pSearch, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
}

std::unique_ptr<QueryCondition> QQueryLocalResCtrl::CreateQueryCond()
{
    auto pCond = std::make_unique<LocalResQueryCondition>();
    m_pCondWnd->GetCondition(pCond.get());
    return pCond;
}

QQueryBaseImp* QQueryLocalResCtrl::CreateQueryImp()
{
    return m_pImp;
}

QQueryCondBaseWnd* QQueryLocalResCtrl::InitCondWnd()
{
    return m_pCondWnd;
}

QQueryCalendarWnd* QQueryLocalResCtrl::InitCalendar()
{
    return m_pCalendar;
}

void QQueryLocalResCtrl::SetDays(const QDate& first, const QDate& last)
{
    m_pCalendar->SetStartTime(QNoDstDateTime(QDateTime(first, QTime(0, 0, 0))).toTime_t());
    m_pCalendar->SetEndTime(QNoDstDateTime(QDateTime(last, QTime(23, 59, 59))).toTime_t());
    m_pCalendar->UpdateDateLabels();
}

QCheckBox* QQueryLocalResCtrl::PictureBox() const
{
    return m_pCondWnd->PictureBox();
}

QCheckBox* QQueryLocalResCtrl::RecordBox() const
{
    return m_pCondWnd->RecordBox();
}

QCheckBox* QQueryLocalResCtrl::AdvancedBox() const
{
    return m_pCondWnd->AdvancedBox();
}

QRadioButton* QQueryLocalResCtrl::ReasonChoice() const
{
    return m_pCondWnd->ReasonChoice();
}

QRadioButton* QQueryLocalResCtrl::RemarkChoice() const
{
    return m_pCondWnd->RemarkChoice();
}

QComboBox* QQueryLocalResCtrl::ReasonBox() const
{
    return m_pCondWnd->ReasonBox();
}

QLineEdit* QQueryLocalResCtrl::RemarkEdit() const
{
    return m_pCondWnd->RemarkEdit();
}

QDeviceTreeWnd* QQueryLocalResCtrl::GetTreeWnd()
{
    return m_pTree;
}

int QQueryLocalResCtrl::InitLocalResQuery(IPicAccessComponent* pPictures, IRecordAccessComponent* pRecords,
                                          CTreeMsgTransfer* pTreeWorker)
{
    if (pPictures == nullptr || pRecords == nullptr || pTreeWorker == nullptr)
        return -1;
    m_pPictureAccess = pPictures;
    m_pRecordAccess = pRecords;
    m_pImp->SetComponents(pPictures, pRecords);
    InitQueryTree(m_pTree, pTreeWorker, kTreeFilterLocalRes);
    return 0;
}

int QQueryLocalResCtrl::Search()
{
    if (m_pPictureAccess == nullptr || m_pRecordAccess == nullptr)
        return -1;
    std::unique_ptr<QueryCondition> pCond = CreateQueryCond();
    // Nothing chosen, or a refused key word: told by the condition window.
    if (pCond->AsksNothing()) {
        if (!PictureBox()->isChecked() && !RecordBox()->isChecked())
            SetStatus(tr("please select picture or record!"));
        return -1;
    }
    std::vector<std::string> channels;
    for (const QString& strId : CheckedChannelIds(m_pTree))
        channels.push_back(strId.toStdString());
    if (channels.empty()) {
        SetStatus(tr("Please select one channel at least!"));
        return -1;
    }
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    m_pCalendar->GetQueryTime(&nBegin, &nEnd);
    if (nEnd < nBegin) {
        SetStatus(tr("The end date must not be before the begin date!"));
        return -1;
    }
    pCond->channelIds = channels;
    pCond->nBegin = nBegin;
    pCond->nEnd = nEnd;
    pCond->pSubscriber = m_pSubscriber;
    emit sgnBtnSearchClickedWithoutRes();
    m_pImp->Query(pCond.get());
    emit sgnBnSearchClicked(int(channels.size()));
    const PicCaptureInfoSet pictures = m_pImp->Pictures();
    const RecordInfoSet records = m_pImp->Records();
    const int nFailed = m_pImp->FailedReads();
    if (nFailed > 0)
        SetStatus(tr("The local database could not be read"));
    else
        SetStatus(tr("%1 pictures, %2 records").arg(pictures.size()).arg(records.size()));
    return nFailed > 0 ? -1 : 0;
}

int QQueryLocalResCtrl::ClearChannelChecks()
{
    if (TreeItem* pRoot = m_pTree->GetRootItem())
        m_pTree->SetItemChecked(pRoot, false, true);
    return 0;
}

void QQueryLocalResCtrl::SetSearchCursor(bool bIdle)
{
    m_pSearch->setCursor(bIdle ? Qt::ArrowCursor : Qt::WaitCursor);
}

void QQueryLocalResCtrl::SetCtrlEnabled(bool bEnabled)
{
    m_pCondWnd->SetControlsEnabled(bEnabled);
    QQueryBaseCtrl::SetCtrlEnabled(bEnabled);
}

int QQueryLocalResCtrl::OnQueryLocalResNotify(PicCaptureInfoSet pictures, RecordInfoSet records, int nKind)
{
    emit SgnLocalResQuery(pictures, records, nKind);
    return 0;
}

void QQueryLocalResCtrl::SetStatus(const QString& strText)
{
    m_pStatus->setText(strText);
}

QString QQueryLocalResCtrl::StatusText() const
{
    return m_pStatus->text();
}

}  // namespace GXM
