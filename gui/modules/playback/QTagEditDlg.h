#pragma once

#include <QDialog>

class QLineEdit;

namespace GXM {

// Asks for the subject of a new record tag; not modal.
class QTagEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit QTagEditDlg(QWidget* pParent = nullptr);

    QLineEdit* SubjectEdit() const { return m_pSubject; }

signals:
    void sgnAccepted(QString strSubject);

public slots:
    void accept() override;

private:
    QLineEdit* m_pSubject = nullptr;
};

}  // namespace GXM
