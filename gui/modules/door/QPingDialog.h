#pragma once

#include <QDialog>
#include <QProcess>
#include <QStringList>

class QPlainTextEdit;

namespace GXM {

// The output of one ping of a door controller, as it comes. The dialog owns
// the process and ends it when it is closed or goes; the program is never
// detached and takes an argument list, never a shell line.
class QPingDialog : public QDialog {
    Q_OBJECT

public:
    explicit QPingDialog(QWidget* pParent = nullptr);
    ~QPingDialog() override;

    // Runs the program for the target, clearing what an earlier run wrote; -1 while one runs.
    int Run(const QString& strTarget, const QString& strProgram, const QStringList& arguments);
    bool IsRunning() const { return m_pProcess->state() != QProcess::NotRunning; }
    QPlainTextEdit* Output() const { return m_pOutput; }

signals:
    // The run has ended: its last line is in the output.
    void sgnFinished();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void Append(const QString& strText);
    void Stop();

    QProcess* m_pProcess = nullptr;
    QPlainTextEdit* m_pOutput = nullptr;
    QString m_strTarget;
    bool m_bStopping = false;
};

}  // namespace GXM
