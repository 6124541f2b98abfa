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
    // A scripted operator (tests, scripted runs) in the operator's place: the
    // box is shown and filled, the answerer looks at it and names its answer,
    // and the box is left with the button that gives it, or with the close
    // button when that one is not shown.
    using Answerer = std::function<GXM::Answer(QMessageBoxEx& box)>;
    GXM::Answer Ask(const QString& strText, GXM::Buttons buttons, const Answerer& answerer);
    // The buttons of an old mode (GXM::ButtonsOfMode); 1 when accepted, 0 otherwise.
    int ShowMessage(const QString& strText, int nMode);
    // The buttons the box shows.
    GXM::Buttons ShownButtons() const;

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
    void Fill(const QString& strText, GXM::Buttons buttons);
    GXM::Answer AnswerOf(int nResult, GXM::Buttons buttons) const;
    void PaintMessage();
};
