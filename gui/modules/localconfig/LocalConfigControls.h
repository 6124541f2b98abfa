#pragma once

// The table of the settings pages' controls: which setting each edits, how,
// and the texts the Parts of the pages give for it.

namespace GXM {
namespace localconfig {

enum Type { Check, Edit, Combo, Radio, Folder, Slider };

struct Item {
    const char* pszText;
    int nValue;
};

// The ports of the network keyboard: the translation of kComText followed by the number.
extern const Item kComItems[];
extern const char kComText[];
// Translated in the module's class context; the other items in "QObject".
extern const Item kConnItems[];
// The split counts of the slider's positions 0 to 9.
extern const int kSplitNums[10];

struct Control {
    const char* pszPage;
    const char* pszObject;  // two names, "|"-separated, for a radio pair
    Type type;
    const char* pszText;  // the label of the row, the check box's text or the first radio's
    const char* pszLabelObject;
    // Right of the field: the range label (a numbered one with nMin and nMax,
    // translated in "QObject"); the second radio's text for a radio pair.
    const char* pszSecond;
    const char* pszSecondObject;
    bool bNumberedSecond;
    int nKey;
    const Item* pItems;
    const char* pszPattern;  // what the edit lets through while typing
    int nMin;
    int nMax;
    const char* pszRangeText;  // the message of a failed range test ("QObject")
    bool bNumberedRange;       // its translation may carry nMin and nMax as %1 and %2
    const char* pszRow;        // the row's object name, when the row is shown or hidden as one
    // Enabled only while setting nWhenKey holds nWhenValue (0: always).
    int nWhenKey;
    int nWhenValue;
};

extern const Control kControls[];
extern const int kControlCount;
// The table, for a range-for.
struct ControlTable {
    const Control* begin() const { return kControls; }
    const Control* end() const { return kControls + kControlCount; }
};
inline ControlTable Controls()
{
    return {};
}
// The six pages with a button of their own, and the buttons' object names.
extern const char* const kPages[6];
extern const char* const kPageButtons[6];

}  // namespace localconfig
}  // namespace GXM
