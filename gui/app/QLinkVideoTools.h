#pragma once

namespace GXM {

class QKVAClientApp;
class QLinkVideoPopup;
class QPopupVideoComponents;

// Gives a page's linked-video window the shell's PTZ, talk and recording
// components and a snapshot service over the window's own render; a tool
// whose component is missing stays off.
void EquipLinkVideo(QKVAClientApp* pApp, QPopupVideoComponents* pVideo, QLinkVideoPopup* pWnd);

}  // namespace GXM
