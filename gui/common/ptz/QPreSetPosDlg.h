#pragma once

#include "gui/common/ptz/QPtzEditDlg.h"

class QLineEdit;

namespace GXM {

class QPtzCtrl;

// The small dialog in which a preset of the panel's camera is added with a
// number and a name, or an existing preset renamed. On OK the input is
// checked, the preset page lists the preset at once and the camera is told.
class QPreSetPosDlg : public QPtzEditDlg {
    Q_OBJECT
public:
    static constexpr int kMaxNameLength = 10;

    explicit QPreSetPosDlg(QPtzCtrl* pCtrl);

    // For adding (nNumber < 0 or !bModify: empty fields, -1) or renaming preset nNumber (0).
    int OnPrepointDlgInit(int nNumber, bool bModify);
    void SetModifyState(bool bModify, int nNumber);
    QLineEdit* NumberEdit() const { return m_pNumber; }
    QLineEdit* NameEdit() const { return m_pName; }

public slots:
    void OnBnClickedOk();

protected:
    void Confirm() override { OnBnClickedOk(); }

private:
    void Inform(const char* pszText);

    bool m_bModify = false;
    int m_nModified = -1;
    QLineEdit* m_pNumber = nullptr;
    QLineEdit* m_pName = nullptr;
};

}  // namespace GXM
