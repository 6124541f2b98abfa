#pragma once

namespace GXM {

// The PTZ component; the log-in only keeps it.
class IPtzComponent {
public:
    virtual ~IPtzComponent() = default;
};

}  // namespace GXM
