#include <gtest/gtest.h>

#include "net/DataRow.h"

namespace {

TEST(DataRowPool, RowKeepsFieldsButPartlySentFlag)
{
    DataRowPool pool;
    DataRow* row = pool.GetRow();
    ASSERT_NE(row, nullptr);
    row->AddRef();
    row->m_nKey = 42;
    row->m_nSendId = 7;
    row->m_nPartlySent = 1;
    row->m_nLength = 10;
    EXPECT_EQ(row->Release(), 0);
    DataRow* again = pool.GetRow();
    EXPECT_EQ(again, row);
    EXPECT_EQ(again->m_nPartlySent, 0);
    EXPECT_EQ(again->m_nKey, 42);
    again->AddRef();
    again->Release();
}

}  // namespace
