#include "gui/common/QListenerKeys.h"

#include <atomic>

namespace GXM {

int NextListenerKey()
{
    // Clear of the small fixed keys (-1, 0) the components give their own uses.
    static std::atomic<int> s_nKey{0x10000};
    return s_nKey.fetch_add(1);
}

}  // namespace GXM
