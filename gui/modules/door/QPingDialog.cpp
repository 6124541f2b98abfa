/*
 * Shows a child process's output as it arrives, then a line on the outcome. Run starts the
 * process, the signal handlers connected in the constructor append what it writes, and Stop kills
 * it when the dialog closes or is destroyed. While m_bStopping is set, the finished handler says
 * nothing about the run that Stop is ending.
 */
#include "gui/modules/door/QPingDialog.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/common/QCommon.h"

namespace GXM {

QPingDialog::QPingDialog(QWidget* pParent) : QDialog(pParent)
{
    setObjectName("QPingDialog");
    // Closing only hides the dialog: the tree window keeps its pointer and runs it again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* pLayout = new QVBoxLayout(this);
    m_pOutput = new QPlainTextEdit(this);
    m_pOutput->setObjectName("m_pOutput");
    m_pOutput->setReadOnly(true);
    pLayout->addWidget(m_pOutput);
    resize(520, 300);
    m_pProcess = new QProcess(this);
    m_pProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(m_pProcess, &QProcess::readyRead, this,
            [this] { Append(QString::fromLocal8Bit(m_pProcess->readAll())); });
    connect(
        m_pProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
        [this](int nCode, QProcess::ExitStatus status) {
            if (m_bStopping)
                return;
            // Output still unread is taken first, so that the outcome stays the last line.
            Append(QString::fromLocal8Bit(m_pProcess->readAll()));
            if (status == QProcess::NormalExit)
                Append(
                    nCode == 0
                        ? tr("%1 answers.").arg(m_strTarget)
                        : tr("%1 does not answer. Check the controller and the network.").arg(m_strTarget));
            emit sgnFinished();
        });
    // A program that fails to start gives no finished signal, so sgnFinished has to come from
    // here.
    connect(m_pProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        Append(tr("The ping program could not be started."));
        emit sgnFinished();
    });
    LoadModuleStyleSheet(this, QStringLiteral("QDoorCtrl"), QStringLiteral("QPingDialog"));
}

QPingDialog::~QPingDialog()
{
    // Done while the members the handlers read still exist; the child process is deleted later, in
    // the base destructor.
    Stop();
}

int QPingDialog::Run(const QString& strTarget, const QString& strProgram, const QStringList& arguments)
{
    if (IsRunning())
        return -1;
    m_strTarget = strTarget;
    setWindowTitle(tr("Ping %1").arg(strTarget));
    m_pOutput->clear();
    m_pProcess->start(strProgram, arguments);
    return 0;
}

void QPingDialog::Append(const QString& strText)
{
    // A chunk's closing line break would otherwise show as a blank line.
    const QString strLines = strText.trimmed();
    if (!strLines.isEmpty())
        m_pOutput->appendPlainText(strLines);
}

void QPingDialog::Stop()
{
    if (!IsRunning())
        return;
    // A run ended by the operator reports no outcome.
    m_bStopping = true;
    m_pProcess->kill();
    m_pProcess->waitForFinished(3000);
    m_bStopping = false;
}

void QPingDialog::closeEvent(QCloseEvent* pEvent)
{
    // Closed, the ping ends with it.
    Stop();
    QDialog::closeEvent(pEvent);
}

}  // namespace GXM
