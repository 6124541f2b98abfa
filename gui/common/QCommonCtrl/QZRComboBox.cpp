/*
 * Gives the combo box a QComboListView as its popup list.
 */
#include "gui/common/QCommonCtrl/QZRComboBox.h"

#include "gui/common/QCommonCtrl/QComboListView.h"

namespace GXM {

QZRComboBox::QZRComboBox(QWidget* pParent) : QComboBox(pParent)
{
    setView(new QComboListView(this));
}

}  // namespace GXM
