#pragma once

#include <QString>

namespace GXM {

// The face panel's own skin: its style sheet (divider band, expand arrows,
// close button) and the divider band's picture, from the face resources.
QString FacePanelStyleSheet();
QString FaceSkinFile(const QString& strName);

}  // namespace GXM
