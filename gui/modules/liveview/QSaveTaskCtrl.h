#pragma once

#include "gui/common/QBmpDialog.h"

class QLineEdit;

namespace GXM {

// Asks for the name and the description the grid's layout is saved under as a task.
class QSaveTaskCtrl : public QBmpDialog {
    Q_OBJECT
public:
    explicit QSaveTaskCtrl(QWidget* pParent = nullptr);

    QString TaskName() const;
    QString TaskDescription() const;
    QLineEdit* NameEdit() const { return m_pName; }
    QLineEdit* DescriptionEdit() const { return m_pDesc; }
    // Runs the dialog; true when accepted with a name.
    bool Ask();

private:
    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pDesc = nullptr;
};

}  // namespace GXM
