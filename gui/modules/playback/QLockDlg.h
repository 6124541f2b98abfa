#pragma once

#include "gui/common/QBmpDialog.h"

#include <QDateTime>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace GXM {

class IClientInitComponent;

// Asks the reason of a record lock beside the span, the record source and the
// user's name; accepted only with a reason the platform can store.
class QLockDlg : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxReason = 80;

    explicit QLockDlg(QWidget* pParent = nullptr);

    // -1 for a null component.
    int SetClientInit(IClientInitComponent* pClientInit);
    int SetLockInfo(const QString& strChannel, const QDateTime& begin, const QDateTime& end,
                    int nRecordSource);
    QString GetReason() const;
    // An empty text for a reason that may go; else what the operator is told.
    static QString CheckReason(const QString& strReason);
    static QString RecordSourceText(int nRecordSource);

    QLineEdit* BeginEdit() const { return m_pBegin; }
    QLineEdit* EndEdit() const { return m_pEnd; }
    QLineEdit* TypeEdit() const { return m_pType; }
    QLineEdit* UserEdit() const { return m_pUser; }
    QPlainTextEdit* ReasonEdit() const { return m_pReason; }
    QPushButton* LockButton() const { return m_pLock; }

public slots:
    void OnbtnClickedLock();
    void OnbtnClickedCancle();

private:
    IClientInitComponent* m_pClientInit = nullptr;
    QString m_strUserName;
    QLineEdit* m_pBegin = nullptr;
    QLineEdit* m_pEnd = nullptr;
    QLineEdit* m_pType = nullptr;
    QLineEdit* m_pUser = nullptr;
    QPlainTextEdit* m_pReason = nullptr;
    QPushButton* m_pLock = nullptr;
};

}  // namespace GXM
