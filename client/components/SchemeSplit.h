#pragma once

#include <list>
#include <memory>

#include "client/components/SchemeRecords.h"

namespace GXM {

// The split layout of a task: row x col unit cells.
class SchemeSplit {
public:
    SchemeSplit(int32_t count, int32_t row, int32_t col)
        : m_nRow(row), m_nCol(col), m_nCount(count), m_cursor(m_cells.end())
    {
    }
    SchemeSplit(const SchemeSplit&) = delete;
    SchemeSplit& operator=(const SchemeSplit&) = delete;

    int32_t Row() const { return m_nRow; }
    int32_t Col() const { return m_nCol; }
    int32_t Count() const { return m_nCount; }

    // Replaces the cells by row x col empty ones numbered from 0.
    void CreateWnds();
    SchemeSplitWnd* FindWnd(int32_t id) const;
    void ClearWnds();
    int AppendWnd(std::unique_ptr<SchemeSplitWnd> cell);
    SchemeSplitWnd* FirstWnd();
    SchemeSplitWnd* NextWnd();
    size_t WndCount() const { return m_cells.size(); }
    std::unique_ptr<SchemeSplit> Clone() const;

private:
    typedef std::list<std::unique_ptr<SchemeSplitWnd>> Cells;
    int32_t m_nRow;
    int32_t m_nCol;
    int32_t m_nCount;
    Cells m_cells;
    Cells::iterator m_cursor;
};

}  // namespace GXM
