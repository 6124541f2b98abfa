#pragma once

#include <typeinfo>

namespace wbl {

// dynamic_cast that answers for the object's exact class without a walk of
// its bases, the common case on the message paths.
template <class T, class Base>
T* ExactOrDynamicCast(Base* object)
{
    if (object && typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

}  // namespace wbl
