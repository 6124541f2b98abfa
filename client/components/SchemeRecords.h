/*
 * Plain value records that the scheme, project and split classes store and the XML code reads and
 * writes. They hold numbers and fixed character arrays but no pointers, so the implicit copy used
 * by Clone duplicates a record completely.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace GXM {

// The name, id and text lengths are array sizes in bytes and include the terminator: 64 leaves
// room for 63 bytes of UTF-8 text, which may be fewer characters.
enum {
    XMLTASK_NAME_LEN = 64,
    XMLTASK_DESCRP_LEN = 256,
    XMLPROJ_NAME_LEN = 64,
    XMLCHANNEL_ID_LEN = 64,
    XMLCHANNEL_TEXT_LEN = 256,
    SCHEME_MAX_WINDOWS = 256,
};

// On-screen text settings of a task document.
struct SchemeOsdText {
    int32_t enable = 0;
    uint16_t posX = 0;
    uint16_t posY = 0;
    uint32_t color = 0;
    int32_t fontSize = 0;
    int32_t font = 0;
    int32_t bold = 0;
    int32_t transparent = 0;
    uint32_t bkcolor = 0;

    int CopyFrom(const SchemeOsdText& other)
    {
        *this = other;
        return 0;
    }
    std::unique_ptr<SchemeOsdText> Clone() const
    {
        return std::unique_ptr<SchemeOsdText>(new SchemeOsdText(*this));
    }
};

// One channel of a window's tour.
struct SchemeChannel {
    char id[XMLCHANNEL_ID_LEN] = {};
    int32_t subStream = 0;
    uint32_t timeSpan = 0;
    int32_t presetPos = -1;
    char deviceId[XMLCHANNEL_ID_LEN] = {};
    // -1 stands for not set and is left out of the document, since 0 is a value of its own.
    int32_t no = -1;
    int32_t devType = 0;
    char text[XMLCHANNEL_TEXT_LEN] = {};
    char devInfo[XMLCHANNEL_TEXT_LEN] = {};
    int32_t rotateDegree = 0;
    int32_t nodeType = 0;

    std::unique_ptr<SchemeChannel> Clone() const
    {
        return std::unique_ptr<SchemeChannel>(new SchemeChannel(*this));
    }
};

// One unit cell of a split layout.
struct SchemeSplitWnd {
    // CreateWnds passes the cell's index as id; the other fields keep their defaults until Set is
    // called.
    explicit SchemeSplitWnd(int32_t cellId = 0) : id(cellId) {}
    int32_t id;
    bool enable = false;
    int32_t combine = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;

    void Set(bool on, int32_t comb, int32_t left, int32_t top, int32_t right, int32_t bottom)
    {
        enable = on;
        combine = comb;
        x1 = left;
        y1 = top;
        x2 = right;
        y2 = bottom;
    }
    std::unique_ptr<SchemeSplitWnd> Clone() const
    {
        return std::unique_ptr<SchemeSplitWnd>(new SchemeSplitWnd(*this));
    }
};

// One item of a project: a task with its time of day or run time (seconds).
struct SchemeProjectTask {
    uint32_t id = 0;
    uint32_t beginTime = 0;
    uint32_t endTime = 0;
    // Left at 0 for an item that is looked up by beginTime.
    uint32_t runtime = 0;

    std::unique_ptr<SchemeProjectTask> Clone() const
    {
        return std::unique_ptr<SchemeProjectTask>(new SchemeProjectTask(*this));
    }
};

}  // namespace GXM
