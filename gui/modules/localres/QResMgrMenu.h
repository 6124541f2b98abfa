#pragma once

#include <QMenu>

namespace GXM {

// The right-click menu of the resource grid: copy, move and delete the marked
// files, and open the folder of one. Each entry carries its operation code.
class QResMgrMenu : public QMenu {
    Q_OBJECT
public:
    enum Code { Copy = 1, Cut = 2, Delete = 3, OpenContent = 4 };

    explicit QResMgrMenu(QWidget* pParent = nullptr);
    // The folder is opened for one file only.
    void BuildMenu(bool bMultiSelect);
};

}  // namespace GXM
