#include "gui/common/query/QQueryLocalResCtrl.h"

#include "client/media/IPicAccessComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryBaseImp.h"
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

    auto* pKinds = new QHBoxLayout;
    m_pPictures = new QCheckBox(tr("Picture"), this);
    m_pPictures->setObjectName(QStringLiteral("m_checkPic"));
    m_pPictures->setChecked(true);
    m_pRecords = new QCheckBox(tr("Record"), this);
    m_pRecords->setObjectName(QStringLiteral("m_checkRecord"));
    m_pRecords->setChecked(true);
    m_pAdvanced = new QCheckBox(tr("Advanced query"), this);
    m_pAdvanced->setObjectName(QStringLiteral("m_btnAdv"));
    pKinds->addWidget(m_pPictures);
    pKinds->addWidget(m_pRecords);
    pLayout->addLayout(pKinds);
    // A row of its own: the panel is too narrow for the three texts side by side.
    pLayout->addWidget(m_pAdvanced);

    // The advanced rows narrow pictures only: recordings have neither reason nor remark.
    m_pAdvancedRows = new QWidget(this);
    m_pAdvancedRows->setObjectName(QStringLiteral("wgtAdv"));
    auto* pAdv = new QFormLayout(m_pAdvancedRows);
    pAdv->setContentsMargins(0, 0, 0, 0);
    m_pByReason = new QRadioButton(tr("Capture reason"), m_pAdvancedRows);
    m_pByReason->setChecked(true);
    m_pReason = new QComboBox(m_pAdvancedRows);
    for (const char* pszReason :
         {QT_TR_NOOP("All"), QT_TR_NOOP("Daily maintenance"), QT_TR_NOOP("Alarm"), QT_TR_NOOP("Other")})
        m_pReason->addItem(tr(pszReason));
    pAdv->addRow(m_pByReason, m_pReason);
    m_pByRemark = new QRadioButton(tr("Remark"), m_pAdvancedRows);
    m_pRemark = new QLineEdit(m_pAdvancedRows);
    m_pRemark->setEnabled(false);
    pAdv->addRow(m_pByRemark, m_pRemark);
    m_pAdvancedRows->hide();
    pLayout->addWidget(m_pAdvancedRows);

    m_pSearch = new QPushButton(tr("Search"), this);
    m_pSearch->setObjectName(QStringLiteral("m_btnSearch"));
    pLayout->addWidget(m_pSearch);
    m_pStatus = new QLabel(this);
    m_pStatus->setTextFormat(Qt::PlainText);
    m_pStatus->setWordWrap(true);
    pLayout->addWidget(m_pStatus);

    connect(m_pAdvanced, &QCheckBox::toggled, m_pAdvancedRows, &QWidget::setVisible);
    // Reason and remark narrow pictures: without pictures they are not offered.
    connect(m_pPictures, &QCheckBox::toggled, m_pAdvancedRows, &QWidget::setEnabled);
    connect(m_pByReason, &QRadioButton::toggled, this, [this](bool bReason) {
        m_pReason->setEnabled(bReason);
        m_pRemark->setEnabled(!bReason);
    });
    connect(m_pSearch, &QPushButton::clicked, this, &QQueryBaseCtrl::OnBnClickedBtnSearch,
            Qt::UniqueConnection);
}

namespace {
// Neither pictures nor recordings: a search that asks for nothing.
struct LocalResCondition : QueryCondition {
    explicit LocalResCondition(bool bNothing) : QueryCondition(kLocalRes), m_bNothing(bNothing) {}
    bool AsksNothing() const override { return m_bNothing; }
    bool m_bNothing;
};
}  // namespace

std::unique_ptr<QueryCondition> QQueryLocalResCtrl::CreateQueryCond()
{
    return std::make_unique<LocalResCondition>(!m_pPictures->isChecked() && !m_pRecords->isChecked());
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
    InitQueryTree(m_pTree, pTreeWorker, kTreeFilterLocalRes);
    return 0;
}

int QQueryLocalResCtrl::Search()
{
    if (m_pPictureAccess == nullptr || m_pRecordAccess == nullptr)
        return -1;
    const bool bPictures = m_pPictures->isChecked();
    const bool bRecords = m_pRecords->isChecked();
    if (!bPictures && !bRecords) {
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
    // The remark's key word is refused with a double quote or an angle bracket in it.
    if (m_pAdvanced->isChecked() && m_pByRemark->isChecked() &&
        m_pRemark->text().contains(QRegularExpression(QStringLiteral("[\"<>]")))) {
        PageServicesOf(this).Tell(this, QCoreApplication::translate("QObject", "Can't fill in \""));
        return -1;
    }
    PicCaptureQueryCond pictureCond;
    pictureCond.nBegin = QDateTime(m_pBegin->date(), QTime(0, 0, 0)).toSecsSinceEpoch();
    pictureCond.nEnd = QDateTime(m_pEnd->date(), QTime(23, 59, 59)).toSecsSinceEpoch();
    pictureCond.ids = channels;
    if (m_pAdvanced->isChecked()) {
        // "All" narrows nothing; the words are cut at a character, never inside one.
        const QString strKey = m_pByReason->isChecked()
                                   ? (m_pReason->currentIndex() > 0 ? m_pReason->currentText() : QString())
                                   : m_pRemark->text().trimmed();
        QByteArray key = strKey.toUtf8();
        QString strCut = strKey;
        while (key.size() > kMaxKeyBytes) {
            strCut.chop(1);
            key = strCut.toUtf8();
        }
        (m_pByReason->isChecked() ? pictureCond.szCatchReason : pictureCond.szRemark) = key.toStdString();
    }
    PicCaptureInfoSet pictures;
    RecordInfoSet records;
    int nFailed = 0;
    if (bPictures && m_pPictureAccess->QueryPicCapture(pictureCond, pictures) < 0)
        ++nFailed;
    if (bRecords) {
        LocalResQueryCond recordCond;
        recordCond.nBegin = pictureCond.nBegin;
        recordCond.nEnd = pictureCond.nEnd;
        recordCond.ids = channels;
        if (m_pRecordAccess->QueryLocalRecord(recordCond, records) < 0)
            ++nFailed;
    }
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
