#pragma once

#include "gui/common/QBmpDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace GXM {

// A frameless popup of up to fourteen name/value pairs under a title.
class QAddDevInfoDlg : public QBmpDialog {
    Q_OBJECT
public:
    static const int kRows = 14;

    explicit QAddDevInfoDlg(QWidget* pParent = nullptr);

    void SetTitle(const QString& strTitle);
    // Name, value, name, value...; an empty list changes nothing, an odd last text is not shown.
    void SetInfo(const QStringList& texts);
    QString Title() const;
    QLabel* NameLabel(int nRow) const { return m_names[nRow]; }
    QLabel* ValueLabel(int nRow) const { return m_values[nRow]; }
    QPushButton* CloseButton() const { return m_pBtnClose; }

private:
    QLabel* m_pTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QLabel* m_names[kRows] = {nullptr};
    QLabel* m_values[kRows] = {nullptr};
};

}  // namespace GXM
