#pragma once

namespace GXM {

class IDownUploadPicComponent;

// Holds the process's one picture up/download component.
class CDownUploadPicInstance {
public:
    // The component, made on first use.
    static IDownUploadPicComponent* GetDownUploadPicComponent();
    static void DestroyDownUploadPicComponent();
};

}  // namespace GXM
