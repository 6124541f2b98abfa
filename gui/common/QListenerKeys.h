#pragma once

namespace GXM {

// The key a page, a grid or a recorder registers under with a shared component
// (streams, render, records, talk): one counter for the whole program, so no two
// listeners of a component ever share a key, whoever asks first.
int NextListenerKey();

}  // namespace GXM
