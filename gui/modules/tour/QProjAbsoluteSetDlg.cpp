#include "gui/modules/tour/QProjAbsoluteSetDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include <string>

#include "client/components/ITaskComponent.h"

namespace GXM {

QProjAbsoluteSetDlg::QProjAbsoluteSetDlg(ITaskComponent* pTask, QWidget* pParent)
    : QWidget(pParent), m_pTask(pTask)
{
    setWindowTitle(tr("Project by time of day"));
    auto* pLayout = new QVBoxLayout(this);
    auto* pForm = new QFormLayout;
    m_pName = new QLineEdit(this);
    pForm->addRow(tr("Name"), m_pName);
    pLayout->addLayout(pForm);
    m_pTable = new QTableWidget(0, 3, this);
    m_pTable->setHorizontalHeaderLabels({tr("Task"), tr("From"), tr("To")});
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    pLayout->addWidget(m_pTable, 1);
    m_pError = new QLabel(this);
    m_pError->setTextFormat(Qt::PlainText);
    pLayout->addWidget(m_pError);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch(1);
    m_btnOK = new QPushButton(tr("Save"), this);
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    for (QPushButton* pButton : {m_btnOK, m_btnCancel}) {
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButton::clicked, this, &QProjAbsoluteSetDlg::OnBtnClicked);
    }
    pLayout->addLayout(pButtons);
}

void QProjAbsoluteSetDlg::OnBtnClicked()
{
    if (sender() == m_btnOK && Save() != 0)
        return;
    emit sgnShowTaskCtrl();
}

void QProjAbsoluteSetDlg::SetCtrlEnabled(bool bEnabled)
{
    m_btnOK->setEnabled(bEnabled);
    m_btnCancel->setEnabled(bEnabled);
}

void QProjAbsoluteSetDlg::NewProject()
{
    m_pName->clear();
    m_pName->setReadOnly(false);
    m_pTable->setRowCount(0);
    m_pError->clear();
    m_bLoaded = false;
}

void QProjAbsoluteSetDlg::SetProjectName(const QString& strName)
{
    m_pName->setText(strName);
}

int QProjAbsoluteSetDlg::LoadProject(const QString& strName)
{
    std::list<SchemeProjectTask> items;
    int nMode = -1;
    if (!m_pTask || m_pTask->LoadProjToInfoList(strName.toUtf8().constData(), &items, &nMode) != 0 ||
        nMode != 0)
        return -1;
    m_pName->setText(strName);
    m_pName->setReadOnly(true);
    m_pTable->setRowCount(0);
    // Sections end a second before the minute shown; a deleted task leaves its row empty, to be chosen again.
    const auto clock = [](uint32_t nSeconds) {
        return QStringLiteral("%1:%2")
            .arg(nSeconds / 3600 % 24, 2, 10, QLatin1Char('0'))
            .arg(nSeconds / 60 % 60, 2, 10, QLatin1Char('0'));
    };
    for (const SchemeProjectTask& item : items)
        AddSection(QString::fromStdString(m_pTask->GetTaskName(static_cast<int>(item.id))),
                   clock(item.beginTime), clock(item.endTime + 1));
    m_bLoaded = true;
    return 0;
}

void QProjAbsoluteSetDlg::AddSection(const QString& strTask, const QString& strBegin, const QString& strEnd)
{
    const int nRow = m_pTable->rowCount();
    m_pTable->insertRow(nRow);
    m_pTable->setItem(nRow, 0, new QTableWidgetItem(strTask));
    m_pTable->setItem(nRow, 1, new QTableWidgetItem(strBegin));
    m_pTable->setItem(nRow, 2, new QTableWidgetItem(strEnd));
}

bool QProjAbsoluteSetDlg::BuildItems(const std::map<QString, int>& tasks, const QList<QStringList>& rows,
                                     std::list<SchemeProjectTask>& items, QString& strError)
{
    std::map<uint32_t, uint32_t> taken;  // begin to end
    for (int n = 0; n < rows.size(); ++n) {
        const QStringList& row = rows[n];
        auto task = row.size() == 3 ? tasks.find(row[0].trimmed()) : tasks.end();
        if (task == tasks.end()) {
            strError = tr("Row %1: choose a task that exists.").arg(n + 1);
            return false;
        }
        const QTime begin = QTime::fromString(row[1].trimmed(), QStringLiteral("HH:mm"));
        const QTime end = QTime::fromString(row[2].trimmed(), QStringLiteral("HH:mm"));
        if (!begin.isValid() || !end.isValid() || begin >= end) {
            strError = tr("Row %1: the section must run from an earlier to a later time (HH:mm).").arg(n + 1);
            return false;
        }
        SchemeProjectTask item;
        item.id = static_cast<uint32_t>(task->second);
        item.beginTime = static_cast<uint32_t>(begin.msecsSinceStartOfDay() / 1000);
        // The section holds its last minute whole.
        item.endTime = static_cast<uint32_t>(end.msecsSinceStartOfDay() / 1000) - 1;
        auto next = taken.lower_bound(item.beginTime);
        const bool bOverlapsNext = next != taken.end() && next->first <= item.endTime;
        const bool bOverlapsPrev = next != taken.begin() && std::prev(next)->second >= item.beginTime;
        if (bOverlapsNext || bOverlapsPrev) {
            strError = tr("time sections can not repeat!");
            return false;
        }
        taken[item.beginTime] = item.endTime;
        items.push_back(item);
    }
    if (items.empty()) {
        strError = tr("Add at least one section.");
        return false;
    }
    return true;
}

int QProjAbsoluteSetDlg::Save()
{
    const QString strName = m_pName->text().trimmed();
    if (strName.isEmpty() || strName.toUtf8().size() > kMaxNameBytes) {
        m_pError->setText(tr("Enter a project name of at most %1 bytes.").arg(kMaxNameBytes));
        return -1;
    }
    if (!m_pTask) {
        m_pError->setText(tr("Tours are not available."));
        return -1;
    }
    std::map<int, std::string> list;
    m_pTask->GetTaskList(&list);
    std::map<QString, int> tasks;
    for (const auto& t : list)
        tasks[QString::fromStdString(t.second)] = t.first;
    QList<QStringList> rows;
    for (int n = 0; n < m_pTable->rowCount(); ++n)
        rows.append(
            {m_pTable->item(n, 0)->text(), m_pTable->item(n, 1)->text(), m_pTable->item(n, 2)->text()});
    std::list<SchemeProjectTask> items;
    QString strError;
    if (!BuildItems(tasks, rows, items, strError)) {
        m_pError->setText(strError);
        return -1;
    }
    const int r = m_bLoaded ? m_pTask->ModifyProject(strName.toUtf8().constData(), &items)
                            : m_pTask->AddProject(strName.toUtf8().constData(), &items, 0);
    if (r != 0) {
        m_pError->setText(tr("The project was not saved (error %1).").arg(r));
        return r;
    }
    m_pError->setText(tr("save success!"));
    return 0;
}

QString QProjAbsoluteSetDlg::Error() const
{
    return m_pError->text();
}

}  // namespace GXM
