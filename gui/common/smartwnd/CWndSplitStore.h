#pragma once

#include "gui/common/smartwnd/TaskWndScheme.h"

#include <cstdint>

// The process-wide store of twelve normal and twelve custom window layouts,
// kept in WndSplit.xml.
class CWndSplitStore {
public:
    static const int kLayouts = 12;

    static CWndSplitStore& Instance();

    // False, the store unchanged, for an unreadable file or one without its lists.
    bool Load(const char* pszPath);
    // The result of writing the file.
    bool Save(const char* pszPath) const;
    void Clear();

    // Window counts of the twelve custom slots' presets.
    static int PresetCount(int nSlot);

    int32_t m_nNormalCount = 0;
    int32_t m_nCustomCount = 0;
    GXM::TaskWndScheme m_normal[kLayouts];
    GXM::TaskWndScheme m_custom[kLayouts];
};
