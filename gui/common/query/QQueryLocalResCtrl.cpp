#include "gui/common/query/QQueryLocalResCtrl.h"

#include "gui/common/QCommon.h"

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
    setWindowTitle(tr("QQueryLocalResCtrl"));
    resize(233, 633);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 4, 2, 4);
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    pLayout->addWidget(m_pTree, 1);
    m_pTreeWnd = m_pTree;

    // Below the tree the calendar area, collapsed to its show button or open with its hide button.
    const auto barButton = [](QWidget* pBar, const char* pszName) {
        auto* pBarLayout = new QVBoxLayout(pBar);
        pBarLayout->setContentsMargins(0, 0, 0, 0);
        auto* pButton = new QPushButton(pBar);
        pButton->setObjectName(QLatin1String(pszName));
        pButton->setFixedHeight(8);
        pBarLayout->addWidget(pButton);
        return pButton;
    };
    m_pBtnShowBar = new QWidget(this);
    m_pBtnShowBar->setObjectName(QStringLiteral("wgtBtnShow"));
    m_pBtnShowBar->setFixedHeight(13);
    m_btnShow = barButton(m_pBtnShowBar, "m_btnShow");
    m_btnShow->setToolTip(tr("Show the search conditions"));
    pLayout->addWidget(m_pBtnShowBar);
    m_pCalShow = new QWidget(this);
    m_pCalShow->setObjectName(QStringLiteral("wgtCalShow"));
    auto* pCalLayout = new QVBoxLayout(m_pCalShow);
    pCalLayout->setContentsMargins(0, 0, 0, 0);
    pCalLayout->setSpacing(0);
    auto* pBtnHideBar = new QWidget(m_pCalShow);
    pBtnHideBar->setObjectName(QStringLiteral("wgtBtnHide"));
    m_btnHide = barButton(pBtnHideBar, "m_btnHide");
    m_btnHide->setToolTip(tr("Hide the search conditions"));
    pCalLayout->addWidget(pBtnHideBar);
    auto* pConditions = new QWidget(m_pCalShow);
    pConditions->setObjectName(QStringLiteral("widget_11"));
    auto* pCondLayout = new QVBoxLayout(pConditions);
    pCondLayout->setContentsMargins(0, 0, 0, 0);
    pCondLayout->setSpacing(6);
    m_pCalendar = new QQueryCalendarWndHide(pConditions);
    m_pCalendar->setObjectName(QStringLiteral("m_pCelendarWidget"));
    // It places its labels and buttons itself: the layout gives it its height.
    m_pCalendar->setFixedHeight(70);
    pCondLayout->addWidget(m_pCalendar);
    m_pCondWnd = new QQueryLocResCondWnd(pConditions);
    m_pCondWnd->setObjectName(QStringLiteral("m_pCondWnd"));
    pCondLayout->addWidget(m_pCondWnd);
    pCalLayout->addWidget(pConditions);
    pLayout->addWidget(m_pCalShow);
    connect(m_btnShow, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarShow,
            Qt::UniqueConnection);
    connect(m_btnHide, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClieckedBtnCelendarHide,
            Qt::UniqueConnection);
    ShowCalendar(true);
    m_pImp = new QQueryLocalResImp(this);

    auto* pSearchBar = new QWidget(this);
    pSearchBar->setObjectName(QStringLiteral("widget_12"));
    auto* pSearchLayout = new QVBoxLayout(pSearchBar);
    pSearchLayout->setContentsMargins(0, 0, 0, 0);
    m_pSearch = new QPushButton(tr("Search"), pSearchBar);
    m_pSearch->setObjectName(QStringLiteral("m_btnSearch"));
    m_pSearch->setFixedHeight(24);
    pSearchLayout->addWidget(m_pSearch);
    pLayout->addWidget(pSearchBar);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);
    // The base looked for its sheet before the panel had its name.
    LoadModuleStyleSheet(this, QStringLiteral("QQueryCtrl"), objectName());

    connect(m_pSearch, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
}

void QQueryLocalResCtrl::ShowCalendar(bool bShow)
{
    m_pCalShow->setVisible(bShow);
    m_pBtnShowBar->setVisible(!bShow);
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
