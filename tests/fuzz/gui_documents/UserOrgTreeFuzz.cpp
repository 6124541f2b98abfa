// Any text as the users' organisation document of the central server, read
// into the share dialogs' user tree, then login and logout notices of the
// ids it lists and of others, and the ticked users.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <QApplication>
#include <QString>

#include "gui/common/share/QUserOrgTree.h"

// The offscreen platform's screens and font set-up live for the run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen\nleak:libfontconfig.so\nleak:libQt5Gui\nleak:libQt5Core\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static GXM::QUserOrgTree* tree = new GXM::QUserOrgTree;
    const QString document = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    if (!tree->SetUserOrgInfo(document)) {
        if (tree->UserCount() != 0 || tree->topLevelItemCount() != 0 || tree->LastError().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (tree->topLevelItemCount() != 1)
        __builtin_trap();
    // Each listed user logs in and is ticked, then every other one logs out.
    int n = 0;
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
        if ((*it)->data(0, GXM::QUserOrgTree::Role_Kind).toInt() != GXM::QUserOrgTree::Node_User)
            continue;
        const int id = (*it)->data(0, GXM::QUserOrgTree::Role_UserId).toInt();
        if (!tree->SetUserState(id, 1) || !tree->IsOnline(id))
            __builtin_trap();
        (*it)->setCheckState(0, Qt::Checked);
        if (n++ % 2 != 0)
            tree->SetUserState(id, 0);
    }
    tree->SetUserState(-1, 1);
    if (tree->CheckedUsers().size() > tree->UserCount())
        __builtin_trap();
    return 0;
}
