#include "gui/common/query/QQueryLocalResCtrl.h"

#include "client/media/IPicAccessComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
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
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(2, 4, 2, 4);
    m_pTree = new QDeviceTreeWndOrg(this);
    m_pTree->setObjectName(QStringLiteral("m_pTreeWnd"));
    pLayout->addWidget(m_pTree, 1);
    m_pTreeWnd = m_pTree;

    auto* pForm = new QFormLayout;
    const QDate today = QDate::currentDate();
    m_pBegin = new QDateEdit(today, this);
    m_pEnd = new QDateEdit(today, this);
    for (QDateEdit* pEdit : {m_pBegin, m_pEnd}) {
        pEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        pEdit->setCalendarPopup(true);
    }
    pForm->addRow(tr("Begin date"), m_pBegin);
    pForm->addRow(tr("End date"), m_pEnd);
    pLayout->addLayout(pForm);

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
    if (!PictureBox()->isChecked() && !RecordBox()->isChecked()) {
        SetStatus(tr("Please choose pictures, records or both"));
        return -1;
    }
    std::vector<std::string> channels;
    for (const QString& strId : CheckedChannelIds(m_pTree))
        channels.push_back(strId.toStdString());
    if (channels.empty()) {
        SetStatus(tr("Please select one channel at least!"));
        return -1;
    }
    if (m_pEnd->date() < m_pBegin->date()) {
        SetStatus(tr("The end date must not be before the begin date!"));
        return -1;
    }
    std::unique_ptr<QueryCondition> pCond = CreateQueryCond();
    // A refused key word was told by the condition window.
    if (pCond->AsksNothing())
        return -1;
    pCond->channelIds = channels;
    pCond->nBegin = QDateTime(m_pBegin->date(), QTime(0, 0, 0)).toSecsSinceEpoch();
    pCond->nEnd = QDateTime(m_pEnd->date(), QTime(23, 59, 59)).toSecsSinceEpoch();
    m_pImp->Query(pCond.get());
    const PicCaptureInfoSet pictures = m_pImp->Pictures();
    const RecordInfoSet records = m_pImp->Records();
    const int nFailed = m_pImp->FailedReads();
    if (nFailed > 0)
        SetStatus(tr("The local database could not be read"));
    else
        SetStatus(tr("%1 pictures, %2 records").arg(pictures.size()).arg(records.size()));
    emit sgnLocalResFound(pictures, records);
    return nFailed > 0 ? -1 : 0;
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
