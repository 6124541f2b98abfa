/*
 * Builds and walks the unit cells of a split layout. CreateWnds lays out the grid, after which
 * FindWnd gives access to single cells so that the reader can fill them in.
 */
#include "client/components/SchemeSplit.h"

namespace GXM {

namespace {
// Rows and columns beyond this come from a broken document; the GUI never
// lays out more than 8 x 8.
const int32_t kMaxSide = 64;
}  // namespace

void SchemeSplit::CreateWnds()
{
    ClearWnds();
    // A side outside 1 to 64 leaves the layout empty, which also limits the product below to 4096
    // cells.
    if (m_nRow < 1 || m_nCol < 1 || m_nRow > kMaxSide || m_nCol > kMaxSide)
        return;
    for (int32_t i = 0; i < m_nRow * m_nCol; ++i)
        m_cells.push_back(std::unique_ptr<SchemeSplitWnd>(new SchemeSplitWnd(i)));
}

SchemeSplitWnd* SchemeSplit::FindWnd(int32_t id) const
{
    for (const auto& c : m_cells) {
        if (c->id == id)
            return c.get();
    }
    return nullptr;
}

void SchemeSplit::ClearWnds()
{
    m_cells.clear();
    // clear() invalidates a cursor on a cell, so it is parked where NextWnd returns null.
    m_cursor = m_cells.end();
}

int SchemeSplit::AppendWnd(std::unique_ptr<SchemeSplitWnd> cell)
{
    if (!cell)
        return -1;
    m_cells.push_back(std::move(cell));
    return 0;
}

SchemeSplitWnd* SchemeSplit::FirstWnd()
{
    m_cursor = m_cells.begin();
    return m_cursor == m_cells.end() ? nullptr : m_cursor->get();
}

SchemeSplitWnd* SchemeSplit::NextWnd()
{
    if (m_cursor == m_cells.end())
        return nullptr;
    ++m_cursor;
    return m_cursor == m_cells.end() ? nullptr : m_cursor->get();
}

std::unique_ptr<SchemeSplit> SchemeSplit::Clone() const
{
    std::unique_ptr<SchemeSplit> copy(new SchemeSplit(m_nCount, m_nRow, m_nCol));
    // Copies the cells as they are, including their ids and settings, instead of calling
    // CreateWnds, which would reset them.
    for (const auto& c : m_cells)
        copy->m_cells.push_back(c->Clone());
    return copy;
}

}  // namespace GXM
