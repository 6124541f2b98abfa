#pragma once

namespace GXM {

// What a picture of a TV wall and its screens are for: the task editor's, which
// binds channels to windows, or the switch dialog's, which turns screens on and off.
enum class WallPictureMode { EditTasks = 0, SwitchScreens = 1 };

}  // namespace GXM
