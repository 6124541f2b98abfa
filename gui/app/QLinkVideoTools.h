#pragma once

namespace GXM {

class QKVAClientApp;
class QLinkVideoPopup;
class QPopupVideoComponents;
class QSnapPic;

// Gives a page's linked-video window the shell's PTZ, talk and recording
// components and a snapshot service over the window's own render; a tool
// whose component is missing stays off.
void EquipLinkVideo(QKVAClientApp* pApp, QPopupVideoComponents* pVideo, QLinkVideoPopup* pWnd);
// A snapshot service over the render of those components, set up as the operator's settings say.
// Its parent must go before the components do: it lets go of their render as it goes.
QSnapPic* MakeSnapPic(QKVAClientApp* pApp, QPopupVideoComponents* pVideo, QObject* pParent);

}  // namespace GXM
