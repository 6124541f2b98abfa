#pragma once

namespace GXM {

class IRealStreamComponent;

// Holds the process's one real-stream component.
class CRealStreamInstance {
public:
    // The component, made on first use.
    static IRealStreamComponent* GetRealStreamComponent();
    // Detaches and deletes it; a later get makes a new one.
    static void DestroyRealStreamComponent();
};

}  // namespace GXM
