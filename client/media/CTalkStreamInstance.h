#pragma once

namespace GXM {

class ITalkStreamComponent;

// Holds the process's one talk component.
class CTalkStreamInstance {
public:
    // The component, made on first use.
    static ITalkStreamComponent* CreateTalkStreamInstance();
    // Detaches and deletes it; a later create makes a new one.
    static void DestroyTalkStreamInstance();
};

}  // namespace GXM
