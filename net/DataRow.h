#pragma once

#include <cstdint>

#include "net/CObjectPool.h"

class DataRow;
using DataRowPoolBase = CObjectPool<DataRow>;

// Send-queue item of a socket object: a reference to caller-owned bytes
// still to be sent. A pooled row goes back to its pool on its last Release
// with the partly-sent flag cleared; the next Send fills the rest again. Only
// the socket object moves a row's count, so a release below zero is not
// logged.
class DataRow : public CPooledObject<DataRow, PoolOverRelease::Silent> {
public:
    DataRow() = default;
    ~DataRow() override = default;

    int32_t m_nLength = 0;          // bytes still to send
    int32_t m_nKey = 0;             // the caller's key, handed back in OnSendDone
    int32_t m_nSocket = -1;         // socket the row was queued for
    int32_t m_nSendId = 0;          // id returned by Send
    int32_t m_nPartlySent = 0;      // set after a partial send
    const char* m_pData = nullptr;  // next byte to send; owned by the caller

protected:
    void OnRecycle() override { m_nPartlySent = 0; }
};

// Store of free send-queue items; one inside every socket object.
class DataRowPool : public DataRowPoolBase {
public:
    // A row with count 0 (the caller AddRefs it), or nullptr.
    DataRow* GetRow() { return Take(); }
    // Give under another name; a row's last Release stores it by itself.
    int32_t ReturnRow(DataRow* row) { return Give(row); }
};
