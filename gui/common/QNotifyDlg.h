#pragma once

#include "gui/common/QBmpDialog.h"

#include "wbl/sync/DMutex.h"

#include <QList>
#include <QString>

class QLabel;
class QTextEdit;
class QTimer;

namespace GXM {

// The toast: slides up at the bottom-right corner of the work area, shows one
// warning text, stays, slides down and shows the next queued one.
class QNotifyDlg : public QBmpDialog {
    Q_OBJECT
public:
    explicit QNotifyDlg(QWidget* pParent = nullptr);
    ~QNotifyDlg() override;

    void AddNotifyText(const QString& strText);
    // -1 for 0 (nothing changes), else 0.
    int SetInterval(int nMs);

    int Interval() const { return m_nInterval; }
    int RaisedHeight() const { return m_nRaised; }
    int BaseLine() const { return m_nBaseLine; }
    int HoldCount() const { return m_nHold; }
    bool IsTimerRunning() const;
    QString CurrentText() const;
    int QueuedCount() const;
    QTextEdit* TextBox() const { return m_pText; }
    QLabel* TitleLabel() const { return m_pTitle; }

public slots:
    void OnTimeout();

private:
    QTextEdit* m_pText = nullptr;
    QLabel* m_pPicture = nullptr;
    int m_nHold = 0;
    int m_nRaised = 0;
    int m_nX = 0;
    int m_nBaseLine = 0;
    int m_nTimerId = 0;
    int m_nInterval = 20;
    bool m_bTextPending = true;
    bool m_bRising = true;
    QLabel* m_pTitle = nullptr;
    QTimer* m_pTimer = nullptr;
    QString m_strCurrent;
    QList<QString> m_queue;
    mutable wbl::DMutex m_lock;
};

}  // namespace GXM
