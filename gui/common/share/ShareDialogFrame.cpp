/*
 * Sets up a dialog's name, size and title line and returns the vertical layout to which the caller
 * adds its own content below.
 */
#include "gui/common/share/ShareDialogFrame.h"

#include "gui/common/QBmpDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace GXM {

// The layout sits on the dialog's Background(), so content belongs there too. The close button
// comes back through ppClose, which must not be null, and is not connected: the caller decides
// what closing does. Callers and style sheets may find the parts by object name.
QVBoxLayout* BuildShareDialogFrame(QBmpDialog* pDialog, const char* pszName, const QString& strWindowTitle,
                                   const QString& strTitle, int nWidth, int nHeight, QPushButton** ppClose)
{
    pDialog->setObjectName(pszName);
    pDialog->setWindowTitle(strWindowTitle);
    pDialog->setFixedSize(nWidth, nHeight);
    auto* pLayout = new QVBoxLayout(pDialog->Background());
    pLayout->setContentsMargins(8, 4, 8, 8);
    auto* pHead = new QHBoxLayout;
    auto* pTitle = new QLabel(strTitle, pDialog->Background());
    pTitle->setObjectName("Titlelabel");
    auto* pClose = new QPushButton(QStringLiteral("\u00d7"), pDialog->Background());
    pClose->setObjectName("m_btnClose");
    pClose->setFixedSize(36, 23);
    // Return belongs to the dialog, not to a default button.
    pClose->setAutoDefault(false);
    pHead->addWidget(pTitle, 1);
    pHead->addWidget(pClose);
    pLayout->addLayout(pHead);
    *ppClose = pClose;
    return pLayout;
}

}  // namespace GXM
