#pragma once

#include "gui/common/query/QQueryCondBaseWnd.h"
#include "gui/common/query/QQueryLocalResImp.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

namespace GXM {

// What the local resource search looks for: pictures, recordings or both,
// and, in its advanced rows, the capture reason or a key word of the
// remark a picture must carry.
class QQueryLocResCondWnd : public QQueryCondBaseWnd {
    Q_OBJECT
public:
    explicit QQueryLocResCondWnd(QWidget* pParent = nullptr);

    // 0 with the condition filled; -1 for another kind, nothing chosen
    // (sub-kind kInvalid) or a key word the database must not be asked for
    // (told to the operator).
    // Tells the operator that neither pictures nor recordings are ticked; its text.
    QString TellNothingChosen();
    int GetCondition(QueryCondition* pCondition) override;

    QCheckBox* PictureBox() const { return m_checkPic; }
    QCheckBox* RecordBox() const { return m_checkRecord; }
    QCheckBox* AdvancedBox() const { return m_btnAdv; }
    QWidget* AdvancedRows() const { return m_wgtAdv; }
    QRadioButton* ReasonChoice() const { return m_radioCapReason; }
    QRadioButton* RemarkChoice() const { return m_radioRemark; }
    QComboBox* ReasonBox() const { return m_reasonComboBox; }
    QLineEdit* RemarkEdit() const { return m_editKeyName; }
    QStackedWidget* AdvancedPages() const { return m_pStack; }
    // The controls a running search disables.
    void SetControlsEnabled(bool bEnabled);

signals:
    void SgnResizeParentWnd();

public slots:
    void OnClickedCheckPicture();
    void OnClickedCheckRecord();
    void OnClickedBtnAdvance();
    void OnClickedRadioCapReason();
    void OnClickedRadioRemark();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void UpdateEnabled();

    QCheckBox* m_checkPic = nullptr;
    QCheckBox* m_checkRecord = nullptr;
    QLabel* m_labelAdv = nullptr;
    QCheckBox* m_btnAdv = nullptr;
    QWidget* m_wgtAdv = nullptr;
    QRadioButton* m_radioCapReason = nullptr;
    QRadioButton* m_radioRemark = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QComboBox* m_reasonComboBox = nullptr;
    QLabel* m_labelKeyName = nullptr;
    QLineEdit* m_editKeyName = nullptr;
    bool m_bEnabled = true;
};

}  // namespace GXM
