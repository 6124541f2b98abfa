#include "gui/modules/playback/QTagEditDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace GXM {

namespace {
// The subject field of a tag holds 127 bytes.
const int kMaxSubject = 40;
}  // namespace

QTagEditDlg::QTagEditDlg(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QTagEditDlg");
    setWindowTitle(tr("Add Tag"));
    auto* pLayout = new QFormLayout(this);
    m_pSubject = new QLineEdit(this);
    m_pSubject->setMaxLength(kMaxSubject);
    pLayout->addRow(tr("Tag name"), m_pSubject);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pLayout->addRow(pButtons);
    QPushButton* pOk = pButtons->button(QDialogButtonBox::Ok);
    pOk->setEnabled(false);
    connect(m_pSubject, &QLineEdit::textChanged, pOk,
            [pOk](const QString& strText) { pOk->setEnabled(!strText.trimmed().isEmpty()); });
    connect(pButtons, &QDialogButtonBox::accepted, this, &QTagEditDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QTagEditDlg::reject);
}

void QTagEditDlg::accept()
{
    const QString strSubject = m_pSubject->text().trimmed();
    if (strSubject.isEmpty())
        return;
    emit sgnAccepted(strSubject);
    QDialog::accept();
}

}  // namespace GXM
