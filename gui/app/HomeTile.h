#pragma once

namespace GXM {

// One tile of a home row: what it shows and the module it opens. The texts
// are untranslated; the row translates them in its own context.
struct HomeTile {
    const char* pszText;
    const char* pszObjectName;
    const char* pszDetail;
    const char* pszModuleClass;
    const char* pszTabText;
    const char* pszTabObjectName;
    const char* pszCaption;  // progress caption while the module is made; null when made at start
};

}  // namespace GXM
