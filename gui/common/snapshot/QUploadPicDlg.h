#pragma once

#include "gui/common/QBmpDialog.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace GXM {

// Asks for the event information that goes with a picture sent to the server.
class QUploadPicDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum { kEventSource, kAddress, kDescription, kEventType, kTime, kFileName, kEventTexts };
    static constexpr int kMaxAddress = 40;
    static constexpr int kMaxDescription = 80;

    explicit QUploadPicDlg(QWidget* pParent = nullptr);

    void SetPicInfo(const QString& strTime, const QString& strFileName);
    // The texts as the operator left them, in the order of the enum.
    void GetEventInfo(QString out[kEventTexts]) const;

    QLabel* m_editFileName = nullptr;
    QLabel* m_editCaptureTime = nullptr;
    QComboBox* m_comeventSourType = nullptr;
    QComboBox* m_comboxEventType = nullptr;
    QLineEdit* pEditAddress = nullptr;
    QTextEdit* ptextEdit = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnClose = nullptr;

public slots:
    void OnbtnClickedOK();
    void OnbtnClickedCancle();

private:
    QString m_texts[kEventTexts];
};

}  // namespace GXM
