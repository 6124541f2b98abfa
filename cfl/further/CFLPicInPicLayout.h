#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

// A small picture placed over the big one.
struct SmallPicRecord {
    uint32_t nChannel = 0;
    uint32_t nLeft = 0;
    uint32_t nTop = 0;
    uint32_t nRight = 0;
    uint32_t nBottom = 0;
};

// One split mode a device offers.
struct SplitModeRecord {
    uint32_t nFlag = 0;
    uint32_t nMode = 0;
};

// A picture-in-picture layout as its "PicInPic"/"BigPic" document, built into
// and read from a buffer of its own (the size counts the terminating zero).
class CFLPicInPicLayout {
public:
    int32_t ToXml();
    // -1 for a missing text, a length below 1 or a document that does not
    // read (what was read before stays); the records are appended.
    int32_t FromXml(const char* text, int32_t length);
    const char* GetXmlText() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_xml.size()); }

    uint32_t m_nFlag = 0;
    uint32_t m_nMode = 0;
    char m_szDevId[64] = {};
    uint32_t m_nChannel = 0;
    std::deque<SmallPicRecord> m_smallPics;

private:
    std::vector<char> m_xml;
};

// The split-mode document "SplitModeCap"/"SplitModes".
class CFLSplitModeCap {
public:
    int32_t ToXml();
    int32_t FromXml(const char* text, int32_t length);
    const char* GetXmlText() const { return m_xml.empty() ? nullptr : m_xml.data(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_xml.size()); }

    std::deque<SplitModeRecord> m_splitModes;

private:
    std::vector<char> m_xml;
};
