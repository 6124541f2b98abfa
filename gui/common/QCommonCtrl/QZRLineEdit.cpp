/*
 * Shows a text whole or shortened, with the tool tip remembering the full text.
 */
#include "gui/common/QCommonCtrl/QZRLineEdit.h"

#include "gui/common/QCommon.h"

namespace GXM {

QZRLineEdit::QZRLineEdit(QWidget* pParent) : QLineEdit(pParent) {}

void QZRLineEdit::SetTextElided(const QString& strText, bool bElide)
{
    // Cleared first, because GetFullText prefers the tool tip and would return the previous text.
    setToolTip(QString());
    if (!bElide) {
        setText(strText);
        return;
    }
    QString strShown;
    ElideText(fontMetrics(), width() - 5, strText, strShown);
    setText(strShown);
    if (strShown != strText)
        setToolTip(strText);
}

QString QZRLineEdit::GetFullText() const
{
    return toolTip().isEmpty() ? text() : toolTip();
}

}  // namespace GXM
