#include "gui/modules/liveview/QSaveTaskCtrl.h"

#include "gui/common/QCommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

QSaveTaskCtrl::QSaveTaskCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QSaveTaskCtrl");
    // A window of its own over the live window, so that running it is modal.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Save Video Task"));
    m_pName = new QLineEdit(this);
    m_pDesc = new QLineEdit(this);
    // The task file keeps both in fields of 1024 bytes.
    m_pName->setMaxLength(255);
    m_pDesc->setMaxLength(255);
    auto* pForm = new QFormLayout();
    pForm->addRow(tr("Task Name"), m_pName);
    pForm->addRow(tr("Description"), m_pDesc);
    auto* pOk = new QPushButton(tr("OK"), this);
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, [this] {
        if (!m_pName->text().trimmed().isEmpty())
            accept();
    });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 40, 16, 16);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pButtons);
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

QString QSaveTaskCtrl::TaskName() const
{
    return m_pName->text().trimmed();
}

QString QSaveTaskCtrl::TaskDescription() const
{
    return m_pDesc->text();
}

bool QSaveTaskCtrl::Ask()
{
    return exec() == QDialog::Accepted;
}

}  // namespace GXM
