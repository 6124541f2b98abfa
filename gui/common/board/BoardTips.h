#pragma once

#include <QString>

namespace GXM {

// A tool tip that shows the text as the characters it is: tips take rich
// text, so outside names are escaped into it, and its lines are not wrapped.
inline QString PlainTip(const QString& strText)
{
    return QStringLiteral("<p style='white-space:pre'>") + strText.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace GXM
