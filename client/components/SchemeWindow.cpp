/*
 * Owns a window's channels in a list walked by two independent iterators, one for browsing and one
 * for the tour. For both, the list's end means no current channel. Appending leaves them valid,
 * but removing a channel does not, so the removing methods also reset them.
 */
#include "client/components/SchemeWindow.h"

#include "client/components/CopyField.h"

namespace GXM {

SchemeChannel* SchemeWindow::AddChannel(const char* id, int32_t subStream, uint32_t timeSpan,
                                        int32_t presetPos, int32_t rotateDegree)
{
    std::unique_ptr<SchemeChannel> channel(new SchemeChannel);
    CopyField(channel->id, id);
    channel->subStream = subStream;
    channel->timeSpan = timeSpan;
    channel->presetPos = presetPos;
    channel->rotateDegree = rotateDegree;
    channel->nodeType = 0;
    m_channels.push_back(std::move(channel));
    return m_channels.back().get();
}

int SchemeWindow::DeleteChannel(const char* id)
{
    if (!id)
        return -1;
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        if (FieldEquals((*it)->id, id)) {
            // A cursor on the erased node would dangle, so it goes to the end first.
            // NextTourChannel then restarts at the first channel, while NextChannel gives null
            // until FirstChannel is called.
            if (m_browse == it)
                m_browse = m_channels.end();
            if (m_tour == it)
                m_tour = m_channels.end();
            m_channels.erase(it);
            return 0;
        }
    }
    return -1;
}

void SchemeWindow::ClearChannels()
{
    m_channels.clear();
    m_browse = m_channels.end();
    m_tour = m_channels.end();
}

int SchemeWindow::AppendChannel(std::unique_ptr<SchemeChannel> channel)
{
    if (!channel)
        return -1;
    m_channels.push_back(std::move(channel));
    return 0;
}

SchemeChannel* SchemeWindow::FirstChannel()
{
    m_browse = m_channels.begin();
    return m_browse == m_channels.end() ? nullptr : m_browse->get();
}

SchemeChannel* SchemeWindow::NextChannel()
{
    if (m_browse == m_channels.end())
        return nullptr;
    ++m_browse;
    return m_browse == m_channels.end() ? nullptr : m_browse->get();
}

SchemeChannel* SchemeWindow::NextTourChannel(bool advance)
{
    if (m_channels.empty())
        return nullptr;
    // With channels A and B, a call without advance gives A, then two advancing calls give B and A
    // again: stepping past B reaches the end and falls through to the restart.
    if (advance && m_tour != m_channels.end()) {
        ++m_tour;
        if (m_tour != m_channels.end())
            return m_tour->get();
    }
    m_tour = m_channels.begin();
    return m_tour->get();
}

std::unique_ptr<SchemeWindow> SchemeWindow::Clone() const
{
    // The copy's cursors start at the end; browse and tour positions are not carried over.
    std::unique_ptr<SchemeWindow> copy(new SchemeWindow(m_nIndex));
    for (const auto& c : m_channels)
        copy->m_channels.push_back(c->Clone());
    return copy;
}

}  // namespace GXM
