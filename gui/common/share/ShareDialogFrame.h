#pragma once

#include <QString>

class QBmpDialog;
class QPushButton;
class QVBoxLayout;

namespace GXM {

// The frame both sharing dialogs open with: the dialog named and sized, its
// title line (title and close button) at the top of the layout it returns.
QVBoxLayout* BuildShareDialogFrame(QBmpDialog* pDialog, const char* pszName, const QString& strWindowTitle,
                                   const QString& strTitle, int nWidth, int nHeight, QPushButton** ppClose);

}  // namespace GXM
