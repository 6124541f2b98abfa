#include "gui/modules/liveview/QUserNotifyDlg.h"

#include "gui/common/QCommon.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cstring>

namespace GXM {

QUserNotifyDlg::QUserNotifyDlg(QWidget* pParent, const QVector<RWSdk::ShareVideoInfo>& records)
    : QDialog(pParent), m_records(records)
{
    setObjectName("QUserNotifyDlg");
    setWindowTitle(tr("Share Video"));
    auto* pRoot = new QVBoxLayout(this);
    m_pVideos = new QListWidget(this);
    m_pVideos->setObjectName("lstVideos");
    for (const RWSdk::ShareVideoInfo& record : m_records) {
        const size_t nLength = strnlen(record.szCameraId, sizeof(record.szCameraId));
        m_pVideos->addItem(QString::fromUtf8(record.szCameraId, int(nLength)));
    }
    pRoot->addWidget(m_pVideos);
    auto* pForm = new QFormLayout;
    m_pUsers = new QLineEdit(this);
    m_pUsers->setObjectName("editReceivers");
    m_pUsers->setPlaceholderText(tr("user ids, e.g. 3, 7"));
    m_pMessage = new QLineEdit(this);
    m_pMessage->setObjectName("editMessage");
    m_pMessage->setMaxLength(kMaxMessage);
    pForm->addRow(tr("Receivers"), m_pUsers);
    pForm->addRow(tr("Message"), m_pMessage);
    pRoot->addLayout(pForm);
    m_pHint = new QLabel(this);
    m_pHint->setTextFormat(Qt::PlainText);
    pRoot->addWidget(m_pHint);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_pShare = pButtons->addButton(tr("Share"), QDialogButtonBox::AcceptRole);
    m_pShare->setObjectName("btnShare");
    m_pShare->setEnabled(false);
    pRoot->addWidget(pButtons);
    connect(m_pUsers, &QLineEdit::textChanged, this, &QUserNotifyDlg::OnReceiversEdited);
    connect(m_pShare, &QPushButton::clicked, this, &QUserNotifyDlg::OnShareClicked);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

bool QUserNotifyDlg::ParseReceivers(const QString& strText, QVector<int>& users)
{
    QVector<int> found;
    for (const QString& strPart : strText.split(QRegularExpression("[,\\s]+"), Qt::SkipEmptyParts)) {
        bool bOk = false;
        const int nUser = strPart.toInt(&bOk);
        if (!bOk || nUser <= 0)
            return false;
        if (!found.contains(nUser))
            found.append(nUser);
    }
    if (found.isEmpty())
        return false;
    users = found;
    return true;
}

void QUserNotifyDlg::OnReceiversEdited()
{
    QVector<int> users;
    const bool bOk = ParseReceivers(m_pUsers->text(), users);
    m_pShare->setEnabled(bOk);
    m_pHint->setText(bOk || m_pUsers->text().trimmed().isEmpty() ? QString()
                                                                 : tr("Receivers are user ids above 0"));
}

void QUserNotifyDlg::OnShareClicked()
{
    QVector<int> users;
    if (!ParseReceivers(m_pUsers->text(), users))
        return;
    emit sgnShare(users, m_pMessage->text());
    accept();
}

}  // namespace GXM
