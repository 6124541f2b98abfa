/*
 * Checks names against one fixed set of characters; the pattern is compiled once, at first use.
 */
#include "gui/common/ptz/PtzNames.h"

#include <QRegularExpression>

namespace GXM {
namespace PtzNames {

bool HasForbiddenChar(const QString& strName)
{
    static const QRegularExpression kForbidden(QStringLiteral("[\\\\%\"&<>']"));
    return strName.contains(kForbidden);
}

}  // namespace PtzNames
}  // namespace GXM
