/*
 * Holds the normal and the custom list of window split layouts and carries them to and from an XML
 * file. Load checks the document and fills both lists through ReadList; Save writes the same
 * structure back through WriteList. Each list's count is stored apart from its layouts: reading
 * fills slots by the Split elements found, while writing stops at the count.
 */
#include "gui/common/smartwnd/CWndSplitStore.h"

#include "wbl/doc/pugi.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/log/DPrintLog.h"

#include <sstream>

namespace {

// Clears all slots first, so those the file does not fill stay empty and nothing of an earlier
// load remains. Slots follow the order of the Split elements; elements of other names take none.
void ReadList(const wbl::pugi::xml_node& list, GXM::TaskWndScheme (&layouts)[CWndSplitStore::kLayouts])
{
    for (auto& layout : layouts)
        layout.Clear();
    int nSlot = 0;
    for (wbl::pugi::xml_node split = list.first_child(); split && nSlot < CWndSplitStore::kLayouts;
         split = split.next_sibling()) {
        if (split.type() != wbl::pugi::node_element || std::string(split.name()) != "Split")
            continue;
        GXM::TaskWndScheme& layout = layouts[nSlot++];
        layout.rows = split.attribute("row").as_int(0);
        layout.cols = split.attribute("col").as_int(0);
        layout.count = split.attribute("count").as_int(0);
        int nEntry = 0;
        for (wbl::pugi::xml_node wnd = split.first_child(); wnd && nEntry < GXM::TaskWndScheme::kMaxEntries;
             wnd = wnd.next_sibling()) {
            if (wnd.type() != wbl::pugi::node_element)
                continue;
            // The position in the file decides the entry. The id that WriteList adds is not read,
            // so reordering the elements moves the windows. Missing attributes give 0 or false.
            GXM::WndSplitEntry& e = layout.entries[nEntry++];
            e.enable = wnd.attribute("enable").as_bool(false);
            e.combine = wnd.attribute("combine").as_int(0);
            e.x1 = wnd.attribute("x1").as_int(0);
            e.y1 = wnd.attribute("y1").as_int(0);
            e.x2 = wnd.attribute("x2").as_int(0);
            e.y2 = wnd.attribute("y2").as_int(0);
        }
        // Consumers hold 64 entries and at most 8 x 8: a larger grid is refused as empty.
        if (layout.rows < 0 || layout.cols < 0 || layout.rows > GXM::TaskWndScheme::kMaxSide ||
            layout.cols > GXM::TaskWndScheme::kMaxSide) {
            WBL_LOG("", wbl::DPrintLog::LEVEL_ERROR, "WndSplit layout %d x %d refused", layout.rows,
                    layout.cols);
            // The refused layout still uses up its slot, so later ones do not shift: if the second
            // Split is refused, the third still lands in slot 2.
            layout.Clear();
        }
    }
}

void WriteList(wbl::pugi::xml_node list, const GXM::TaskWndScheme (&layouts)[CWndSplitStore::kLayouts],
               int nCount)
{
    for (int i = 0; i < nCount && i < CWndSplitStore::kLayouts; ++i) {
        const GXM::TaskWndScheme& layout = layouts[i];
        wbl::pugi::xml_node split = list.append_child("Split");
        split.append_attribute("row") = layout.rows;
        split.append_attribute("col") = layout.cols;
        split.append_attribute("count") = layout.count;
        // Only entries inside the grid are saved: 2 rows by 3 columns write ids 0 to 5, whatever
        // the layout's count says. Entries beyond that are empty after the next Load.
        const int nUsed = layout.rows * layout.cols;
        for (int n = 0; n < nUsed && n < GXM::TaskWndScheme::kMaxEntries; ++n) {
            const GXM::WndSplitEntry& e = layout.entries[n];
            wbl::pugi::xml_node wnd = split.append_child("Wnd");
            wnd.append_attribute("id") = n;
            wnd.append_attribute("enable") = e.enable ? 1 : 0;
            wnd.append_attribute("combine") = e.combine;
            wnd.append_attribute("x1") = e.x1;
            wnd.append_attribute("y1") = e.y1;
            wnd.append_attribute("x2") = e.x2;
            wnd.append_attribute("y2") = e.y2;
        }
    }
}

}  // namespace

CWndSplitStore& CWndSplitStore::Instance()
{
    static CWndSplitStore s_store;
    return s_store;
}

// Assigning a newly made store resets every member to its initial value, so a new member needs no
// line of its own here.
void CWndSplitStore::Clear()
{
    *this = CWndSplitStore();
}

// Slot 2, for example, gives 6; a negative slot or one past the table gives 0.
int CWndSplitStore::PresetCount(int nSlot)
{
    static const int kCounts[kLayouts] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 49, 64};
    return nSlot >= 0 && nSlot < kLayouts ? kCounts[nSlot] : 0;
}

bool CWndSplitStore::Load(const char* pszPath)
{
    if (pszPath == nullptr)
        return false;
    wbl::pugi::xml_document doc;
    if (!doc.load_file(pszPath))
        return false;
    wbl::pugi::xml_node root = doc.child("WndSplit");
    wbl::pugi::xml_node normal = root.child("NormalSplit");
    wbl::pugi::xml_node custom = root.child("CustomSplit");
    // A child looked up on a null node is null again, so one test covers all three. No member has
    // been touched yet: a failed Load keeps the former layouts.
    if (!root || !normal || !custom)
        return false;
    // Taken as the file states it, not from the elements read: with a count of 3 and five Split
    // elements, five are loaded but a later Save writes three.
    m_nNormalCount = normal.attribute("count").as_int(0);
    ReadList(normal, m_normal);
    m_nCustomCount = custom.attribute("count").as_int(0);
    ReadList(custom, m_custom);
    return true;
}

bool CWndSplitStore::Save(const char* pszPath) const
{
    if (pszPath == nullptr)
        return false;
    wbl::pugi::xml_document doc;
    // The declaration has to be the document's first node, so it is appended before the root.
    wbl::pugi::xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    wbl::pugi::xml_node root = doc.append_child("WndSplit");
    wbl::pugi::xml_node normal = root.append_child("NormalSplit");
    normal.append_attribute("count") = m_nNormalCount;
    WriteList(normal, m_normal, m_nNormalCount);
    wbl::pugi::xml_node custom = root.append_child("CustomSplit");
    custom.append_attribute("count") = m_nCustomCount;
    WriteList(custom, m_custom, m_nCustomCount);
    std::ostringstream text;
    doc.save(text, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    // Written whole to a temporary file and renamed, so a failed write loses nothing.
    return wbl::DWholeFile::Write(pszPath, text.str()) == 0;
}
