#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cfl/further/CFLFurtherPacket.h"

// Lists the tasks of one TV wall.
class CFLCUQueryTVWallTaskListRequest : public CFLFurtherUrlRequest<CFLCUQueryTVWallTaskListRequest> {
public:
    static constexpr uint32_t kOperation = 372;
    static constexpr const char* kName = "querytvwalltasklist";

    uint32_t m_nTVWallId = 0;
    static const CFLUrlForm kForm;
};

struct CFLTVWallTask {
    uint32_t id = 0;
    std::string name;
    std::string des;
};

// The task list: one "Task" element per task side by side at the top of
// the document, built and read by the class, sent after the head.
class CFLCUQueryTVWallTaskListResponse : public CFLFurtherRawResponse {
public:
    CFLCUQueryTVWallTaskListResponse()
        : CFLFurtherRawResponse(CFLCUQueryTVWallTaskListRequest::kOperation,
                                CFL_PACKET_TEXT_XML | CFL_PACKET_WAIT_SMALL)
    {
    }

    // 0, or -1 when the document cannot be made (the old text kept).
    int32_t BuildBody();
    // Appends the tasks of exactly length bytes of text: 0 (also for a
    // document without tasks), -1 when it is not XML or a task lacks "id",
    // "name" or "des" (the tasks before it stay).
    int32_t ParseBody(const char* text, int32_t length);

    const char* GetBody() const { return m_pListText.get(); }
    int32_t GetBodyLen() const { return m_nListTextLength; }

    std::vector<CFLTVWallTask> m_tasks;

private:
    std::unique_ptr<char[]> m_pListText;
    int32_t m_nListTextLength = 0;
};

extern const CFLPacketDescriptor CFLCUQueryTVWallTaskListDescriptor;
