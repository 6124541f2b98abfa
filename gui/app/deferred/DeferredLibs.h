#pragma once

namespace GXM {

// KVAClient binds the media and transfer libraries on their first call, not
// at process start (see DeferredLibs.cmake). This opens them on a thread of
// its own, so the first caller does not wait for the loader; a library that
// cannot be opened is logged here and ends the program at its first call,
// as the loader's own binding would.
void PreloadDeferredLibraries();

}  // namespace GXM
