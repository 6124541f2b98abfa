#pragma once

#include <QMenu>

namespace GXM {

// The right-click menu of the local-file window: the two IVS overlay switches.
class QLocalPlaybackMenu : public QMenu {
    Q_OBJECT
public:
    explicit QLocalPlaybackMenu(QWidget* pParent = nullptr) : QMenu(pParent) {}

    // bIvs: the cell has a record; the entries are checkable only then.
    void BuildMenu(int nPlayStatus, bool bIvs, bool bRuleOn, bool bObjectOn);
    QAction* FindAction(int nId) const;
};

}  // namespace GXM
