#pragma once

namespace GXM {

class IDownloadComponent;

// Holds the process's one download component.
class CDownloadInstance {
public:
    // The component, made on first use.
    static IDownloadComponent* GetDownloadComponent();
    // Detaches and deletes it; a later get makes a new one.
    static void DestroyDownloadComponent();
};

}  // namespace GXM
