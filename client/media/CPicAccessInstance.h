#pragma once

namespace GXM {

class IPicAccessComponent;

// The process's snapshot component with its capture adapter, file writer and
// database handler, each made once by the first create.
IPicAccessComponent* CreatePicAccessComponent();
// Unbinds the component (UnInitPicAccess); it stays until destroyed.
void ReleasePicAccessComponent();
// Deletes the component, the adapter, the writer and the handler; a later
// create makes them anew.
void DestroyPicAccessComponent();

}  // namespace GXM
