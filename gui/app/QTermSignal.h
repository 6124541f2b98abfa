#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a signal on the GUI thread: the
// handler only writes the number to a socket pair, which the event loop
// reads. The program then closes its windows and releases everything as on
// a normal exit.
class QTermSignal : public QObject {
    Q_OBJECT
public:
    explicit QTermSignal(QObject* pParent = nullptr);
    ~QTermSignal() override;

    bool IsInstalled() const { return m_pNotifier != nullptr; }

signals:
    void sgnTerminate(int nSignal);

private slots:
    void OnReadable();

private:
    QSocketNotifier* m_pNotifier = nullptr;
};
