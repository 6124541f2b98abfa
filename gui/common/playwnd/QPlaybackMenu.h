#pragma once

#include <QMenu>

namespace GXM {

// What the playback menu is built from: the clicked cell and the grid.
struct PlaybackMenuState {
    bool bAnyPlaying = false;
    int nPlayStatus = 0;
    bool bMatrixPlay = false;
    bool bSpecial = false;
    bool bRuleOn = false;
    bool bObjectOn = false;
    bool bFullScreen = false;
};

// The right-click menu of a playback cell, rebuilt for every click.
class QPlaybackMenu : public QMenu {
    Q_OBJECT
public:
    explicit QPlaybackMenu(QWidget* pParent = nullptr);

    void BuildMenu(const PlaybackMenuState& state);
    void LoadStyleSheet();
    // The entry with this command id, null when none.
    QAction* FindAction(int nId) const;
};

}  // namespace GXM
