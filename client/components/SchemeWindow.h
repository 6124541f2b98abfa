#pragma once

#include <list>
#include <memory>

#include "client/components/SchemeRecords.h"

namespace GXM {

// One video window of a task: its channels with a browse and a tour cursor.
class SchemeWindow {
public:
    explicit SchemeWindow(int32_t index)
        : m_nIndex(index), m_browse(m_channels.end()), m_tour(m_channels.end())
    {
    }
    SchemeWindow(const SchemeWindow&) = delete;
    SchemeWindow& operator=(const SchemeWindow&) = delete;

    int32_t Index() const { return m_nIndex; }
    SchemeChannel* AddChannel(const char* id, int32_t subStream, uint32_t timeSpan, int32_t presetPos,
                              int32_t rotateDegree);
    int DeleteChannel(const char* id);
    void ClearChannels();
    int AppendChannel(std::unique_ptr<SchemeChannel> channel);
    SchemeChannel* FirstChannel();
    SchemeChannel* NextChannel();
    // The channel the tour shows next: the first without advance, else the one
    // after the cursor, wrapping to the first; null without channels.
    SchemeChannel* NextTourChannel(bool advance);
    size_t ChannelCount() const { return m_channels.size(); }
    std::unique_ptr<SchemeWindow> Clone() const;

private:
    typedef std::list<std::unique_ptr<SchemeChannel>> Channels;
    int32_t m_nIndex;
    Channels m_channels;
    Channels::iterator m_browse;
    Channels::iterator m_tour;
};

}  // namespace GXM
