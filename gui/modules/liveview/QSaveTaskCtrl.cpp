#include "gui/modules/liveview/QSaveTaskCtrl.h"

#include "client/components/ITaskComponent.h"
#include "gui/common/IPageServices.h"
#include "gui/common/QCommon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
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
    setFocusPolicy(Qt::StrongFocus);
    resize(322, 214);
    auto* pTitle = new QLabel(tr("Save video task"), this);
    pTitle->setObjectName("m_labelTitle");
    auto* pClose = new QPushButton(this);
    pClose->setObjectName("m_btnClose");
    pClose->setGeometry(292, 6, 20, 20);
    // The name on one line of a text edit: Return adds a blank, it does not save.
    m_pName = new QTextEdit(this);
    m_pName->setObjectName("lineEdit");
    m_pName->setFixedSize(193, 25);
    m_pName->setWordWrapMode(QTextOption::NoWrap);
    m_pName->setLineWrapMode(QTextEdit::NoWrap);
    m_pName->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pName->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pName->setAcceptRichText(false);
    m_pName->setTabChangesFocus(true);
    m_pDesc = new QTextEdit(this);
    m_pDesc->setObjectName("textEdit");
    m_pDesc->setFixedSize(193, 64);
    m_pDesc->setAcceptRichText(false);
    m_pDesc->setTabChangesFocus(true);
    auto* pNameRow = new QHBoxLayout();
    auto* pNameLabel = new QLabel(tr("Task name"), this);
    pNameLabel->setObjectName("label");
    pNameLabel->setMinimumSize(70, 25);
    pNameRow->addWidget(pNameLabel);
    pNameRow->addWidget(m_pName);
    auto* pDescRow = new QHBoxLayout();
    auto* pDescLabel = new QLabel(tr("Task desc"), this);
    pDescLabel->setObjectName("label_2");
    pDescLabel->setMinimumWidth(70);
    pDescLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pDescRow->addWidget(pDescLabel, 0, Qt::AlignTop);
    pDescRow->addWidget(m_pDesc);
    auto* pOk = new QPushButton(tr("Save"), this);
    pOk->setObjectName("m_btnSave");
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName("m_btnCancel");
    for (QPushButton* pButton : {pOk, pCancel})
        pButton->setMinimumSize(62, 23);
    connect(pOk, &QPushButton::clicked, this, &QSaveTaskCtrl::OnBtnClickedOk);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(pClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pName, &QTextEdit::textChanged, this, &QSaveTaskCtrl::OnNameTextEditChanged);
    auto* pButtons = new QHBoxLayout();
    pButtons->addStretch();
    pButtons->addWidget(pOk);
    pButtons->addWidget(pCancel);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(20, 8, 20, 16);
    pLayout->addWidget(pTitle);
    pLayout->addLayout(pNameRow);
    pLayout->addLayout(pDescRow);
    pLayout->addStretch(1);
    pLayout->addLayout(pButtons);
    pClose->raise();
    m_pName->setFocus();
    LoadModuleStyleSheet(this, "QTaskCtrl", objectName());
}

void QSaveTaskCtrl::mousePressEvent(QMouseEvent*) {}

void QSaveTaskCtrl::OnNameTextEditChanged()
{
    QString strText = m_pName->toPlainText();
    if (!strText.contains(QLatin1Char('\n')))
        return;
    strText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QSignalBlocker block(m_pName);
    m_pName->clear();
    m_pName->insertPlainText(strText);
}

void QSaveTaskCtrl::GetTaskNameAndDesc(QString& strName, QString& strDesc) const
{
    strName = m_pName->toPlainText().trimmed();
    strDesc = m_pDesc->toPlainText();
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
