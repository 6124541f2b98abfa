/*
 * Gives a widget the style sheet filed under its object name, which therefore has to be set before
 * the call.
 */
#include "gui/common/tvwall/TVWallSheet.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"

#include <QHash>
#include <QWidget>

namespace GXM {

void ApplyTVWallSheet(QWidget* pWidget)
{
    if (pWidget == nullptr)
        return;
    // By path, so that another program folder has sheets of its own.
    static QHash<QString, QString> s_sheets;
    const QString strPath = QAppPaths::ProgramFile(
        QStringLiteral("skin/theme/QTVMatrixTaskCtrl/%1.qss").arg(pWidget->objectName()));
    auto it = s_sheets.constFind(strPath);
    if (it == s_sheets.constEnd()) {
        QString strSheet;
        // A failed read is cached as empty text, so it is not retried and the widget keeps its
        // present sheet.
        if (!ReadStyleSheet(strPath, strSheet))
            strSheet.clear();
        it = s_sheets.insert(strPath, strSheet);
    }
    if (!it.value().isEmpty())
        pWidget->setStyleSheet(it.value());
}

}  // namespace GXM
