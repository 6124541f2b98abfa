#include "gui/modules/localres/QResMgrMenu.h"

#include <QCoreApplication>

namespace GXM {

QResMgrMenu::QResMgrMenu(QWidget* pParent) : QMenu(pParent)
{
    setObjectName("QResMgrMenu");
}

void QResMgrMenu::BuildMenu(bool bMultiSelect)
{
    if (!isEmpty())
        clear();
    const struct {
        const char* pszText;
        Code code;
    } entries[] = {{QT_TRANSLATE_NOOP("QObject", "Copy"), Copy},
                   {QT_TRANSLATE_NOOP("QObject", "Cut"), Cut},
                   {QT_TRANSLATE_NOOP("QObject", "Delete"), Delete}};
    for (const auto& entry : entries)
        addAction(QCoreApplication::translate("QObject", entry.pszText))->setData(int(entry.code));
    addSeparator();
    QAction* pFolder = addAction(QCoreApplication::translate("QObject", "Open Content"));
    pFolder->setData(int(OpenContent));
    pFolder->setEnabled(!bMultiSelect);
}

}  // namespace GXM
