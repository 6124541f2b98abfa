#include "gui/modules/liveview/QSaveTaskCtrl.h"

#include "client/components/ITaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <map>
#include <string>

namespace GXM {

QSaveTaskCtrl::QSaveTaskCtrl(QWidget* pParent) : QBmpDialog(pParent)
{
    setObjectName("QSaveTaskCtrl");
    // A window of its own over the live window, so that running it is modal.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowTitle(tr("Task save"));
    auto* pTitle = new QLabel(tr("Save video task"), this);
    pTitle->setObjectName("m_labelTitle");
    m_pName = new QLineEdit(this);
    m_pName->setObjectName("lineEdit");
    m_pDesc = new QLineEdit(this);
    m_pDesc->setObjectName("textEdit");
    // The task file keeps both in fields of 1024 bytes.
    m_pName->setMaxLength(255);
    m_pDesc->setMaxLength(255);
    auto* pForm = new QFormLayout();
    pForm->addRow(tr("Task name"), m_pName);
    pForm->addRow(tr("Task desc"), m_pDesc);
    auto* pOk = new QPushButton(tr("Save"), this);
    pOk->setObjectName("m_btnSave");
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("m_btnCancel");
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &QSaveTaskCtrl::OnBtnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(16, 12, 16, 16);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pForm);
    pLayout->addLayout(pButtons);
    m_pName->setFocus();
    LoadModuleStyleSheet(this, "QPlayerWnd", objectName());
}

void QSaveTaskCtrl::GetTaskNameAndDesc(QString& strName, QString& strDesc) const
{
    strName = m_pName->text().trimmed();
    strDesc = m_pDesc->text();
    strDesc.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString QSaveTaskCtrl::TaskName() const
{
    QString strName;
    QString strDesc;
    GetTaskNameAndDesc(strName, strDesc);
    return strName;
}

QString QSaveTaskCtrl::TaskDescription() const
{
    QString strName;
    QString strDesc;
    GetTaskNameAndDesc(strName, strDesc);
    return strDesc;
}

bool QSaveTaskCtrl::IsTaskNameUnique(const QString& strName, int nSkipId) const
{
    if (m_pTaskComponent == nullptr)
        return false;
    std::map<int, std::string> tasks;
    m_pTaskComponent->GetTaskList(&tasks);
    for (const auto& task : tasks)
        if (task.first != nSkipId && QString::fromStdString(task.second) == strName)
            return false;
    return true;
}

void QSaveTaskCtrl::OnBtnClickedOk()
{
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\%\"&<>']"));
    QString strName;
    QString strDesc;
    GetTaskNameAndDesc(strName, strDesc);
    QString strRefused;
    if (strName.isEmpty())
        strRefused = tr("Be true that the task name is not null or only has space.");
    else if (strName.contains(kForbidden))
        strRefused = tr("Be true that the task Name is not include \\%\"&<>'");
    else if (strDesc.contains(kForbidden))
        strRefused = tr("Be true that the task descript is not include \\%\"&<>'");
    else if (!IsTaskNameUnique(strName, -1))
        strRefused = tr("task cannot be renamed!");
    else if (strName.size() > kMaxName)
        strRefused = tr("task name is not longer than 20!");
    else if (strDesc.size() > kMaxDesc)
        strRefused = tr("task description is not longer than 80!");
    if (strRefused.isEmpty()) {
        accept();
        return;
    }
    PageServicesOf(this).Tell(this, strRefused);
}

bool QSaveTaskCtrl::Ask()
{
    return exec() == QDialog::Accepted;
}

}  // namespace GXM
