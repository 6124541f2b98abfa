/*
 * Holds the record of a grid window as plain public fields: a play-control part that Reset can
 * return to idle, and a derived record that adds the rest. Nothing here checks or locks the
 * fields, so code that changes one must keep related ones in step itself.
 */
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace GXM {

// The play-control part of a grid window's record.
class PlayCtrlInfo {
public:
    explicit PlayCtrlInfo(uint32_t nWndIndex = 0);
    virtual ~PlayCtrlInfo() = default;
    // Copies are made member by member: strings, maps and vectors keep their own contents, but the
    // void pointers are copied as addresses. No destructor here frees what they point to, so its
    // owner must outlive every copy that uses it.
    PlayCtrlInfo(const PlayCtrlInfo&) = default;
    PlayCtrlInfo& operator=(const PlayCtrlInfo&) = default;

    // Back to idle; the window index, value 2, the play port, value 3 and the record source stay.
    void Reset();

    uint32_t nWndIndex = 0;
    uint32_t nValue1 = 1;
    uint32_t nValue2 = 0;
    int32_t nPlayPort = 0;
    uintptr_t nValue3 = 0;
    int32_t nShowRule = 1;
    int32_t nShowObject = 1;
    uint8_t byPlaying = 0;
    uint8_t bySoundOn = 0;
    int32_t nSoundValue = -1;
    QString strCameraId;
    // Unsigned, so the idle value is 4294967295: compare with uint32_t(-1); a test for below zero
    // never holds.
    uint32_t nSessionId = uint32_t(-1);
    int32_t nPlayStatus = 0;  // 0 idle, 1 playing, 2 paused
    // 2048 is double speed, 512 half.
    int32_t nSpeed = 1024;    // 1/1024 of normal speed
    void* pPointer1 = nullptr;
    uint32_t nValue5 = 0;
    uint32_t nRequestValue = uint32_t(-1);
    int32_t nStartTime = 0;
    int32_t nValue6 = 0;
    uint32_t nRecordSource = 0;  // 3: the centre's records
    uint8_t block[32] = {0};
    uint8_t byFlag2 = 1;
    uint8_t byFlag3 = 0;
    int32_t nValue7 = 0;
    std::map<int, int> mapA;
    std::map<int, int> mapB;
    std::vector<std::vector<uint8_t>> vecRecordA;  // 1504-byte records
    std::vector<std::vector<uint8_t>> vecRecordB;  // 600-byte records
    uint8_t byRecording = 0;
    uint8_t byFlag4 = 0;
    QString strRecordText1;
    QString strRecordText2;
    uint32_t nRecordValue = uint32_t(-1);
    uint32_t nRequestValue2 = 1;
    uint8_t byFlag6 = 0;
    uint8_t byFlag7 = 0;
    uint32_t nValue9 = 0;
    void* pPointer2 = nullptr;
};

// A grid window's whole record.
class WndInfo : public PlayCtrlInfo {
public:
    explicit WndInfo(uint32_t nWndIndex = 0);
    ~WndInfo() override = default;
    WndInfo(const WndInfo&) = default;
    WndInfo& operator=(const WndInfo&) = default;

    // From here on the start values come from these initialisers alone. Assigning a fresh
    // WndInfo(5) sets them all back, and the base part with them, under window index 5.
    int32_t nW1 = -1;
    int32_t nW2 = 0;
    QString strW1, strW2;
    QDateTime dtW1, dtW2, dtW3;
    uint8_t byW1 = 0, byW2 = 0;
    QDateTime dtW4, dtW5;
    uint32_t nW3 = 0;
    QString strW3;
    uint8_t byW3 = 0, byW4 = 0, byW5 = 0;
    void* pW1 = nullptr;
    void* pW2 = nullptr;
    uintptr_t nW4 = 1;
    uint32_t nW5 = 0;
    int32_t nW6 = 0;
    uint32_t nW7 = 0, nW8 = 0;
    QString strW4;
    uint8_t byW6 = 0;
    void* pW3 = nullptr;
    int32_t nW9 = 1;
    int32_t nW10 = 0;
    uint8_t byW7 = 0;
    uint32_t nW11 = 0;
    uint8_t byW8 = 0;
    int32_t nW12 = 1;
    uint8_t byW9 = 0, byW10 = 0, byW11 = 0;
    QString strW5;
    uint32_t nW13 = uint32_t(-1);
    uint8_t byW12 = 0, byW13 = 0;
    uint32_t nW14 = 0, nW15 = 3, nW16 = 3, nW17 = 6;
};

}  // namespace GXM
