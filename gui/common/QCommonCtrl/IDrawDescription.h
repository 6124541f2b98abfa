#pragma once

#include <QString>

namespace GXM {

// Receives the one-line description of the rule drawn on an alarm picture.
class IDrawDescription {
public:
    virtual ~IDrawDescription() = default;
    virtual void SetDescription(const QString& strText) = 0;
};

}  // namespace GXM
