#pragma once

#include "gui/common/IPageServices.h"
#include "gui/common/QBmpDialog.h"

#include <functional>

class QLabel;
class QPushButton;
class QWidget;
class QHBoxLayout;

// The program's modal message box: a notice with up to two buttons, OK and Cancel.
class QMessageBoxEx : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMessageBoxEx(QWidget* pParent = nullptr);
    ~QMessageBoxEx() override;

    // Shows the text with the buttons and waits for the operator.
    GXM::Answer Ask(const QString& strText, GXM::Buttons buttons);
    // The buttons of an old mode (GXM::ButtonsOfMode); 1 when accepted, 0 otherwise.
    int ShowMessage(const QString& strText, int nMode);

    // Answers the boxes instead of the user (tests, scripted runs): called with the box
    // shown and filled; returns QDialog::Accepted or QDialog::Rejected. Empty to remove.
    using Answerer = std::function<int(QMessageBoxEx& box)>;
    static void SetAnswerer(Answerer answerer);

    QLabel* m_labelWarningPic = nullptr;
    QLabel* m_txtMsg = nullptr;
    QLabel* m_labelTitle = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildForm();
    void PaintMessage();
};
