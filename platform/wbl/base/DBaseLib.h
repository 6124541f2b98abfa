#pragma once

namespace wbl {

// Set-up of the base library, called once before any other use; later calls
// do nothing. The argument is reserved and may be null.
class DBaseLib {
public:
    static int Init(void* reserved);
};

}  // namespace wbl
