/*
 * Declares an owning, ordered list of task items with a name, a mode and a built-in cursor for
 * walking them.
 */
#pragma once

#include <list>
#include <memory>

#include "client/components/SchemeRecords.h"

namespace GXM {

// A project: the tasks a schedule runs, by time of day (mode 0) or by run
// time (mode 1).
class SchemeProject {
public:
    explicit SchemeProject(const char* projectName);
    // A copied cursor would still point into the source's list, so copying goes through Clone or
    // CopyFrom, which duplicate the items instead.
    SchemeProject(const SchemeProject&) = delete;
    SchemeProject& operator=(const SchemeProject&) = delete;

    char name[XMLPROJ_NAME_LEN] = {};
    int32_t mode = 0;

    bool HasItem(uint32_t taskId, uint32_t beginTime) const { return FindItem(taskId, beginTime) != nullptr; }
    SchemeProjectTask* FindItem(uint32_t taskId, uint32_t beginTime) const;
    SchemeProjectTask* AddItem(uint32_t taskId, uint32_t beginTime, uint32_t endTime, uint32_t runtime);
    int RemoveItemsOfTask(uint32_t taskId);
    int DeleteItem(uint32_t taskId, uint32_t beginTime);
    void ClearItems();
    SchemeProjectTask* FirstItem();
    SchemeProjectTask* NextItem();
    size_t ItemCount() const { return m_items.size(); }
    int CopyFrom(const SchemeProject* source);
    std::unique_ptr<SchemeProject> Clone() const;

private:
    typedef std::list<std::unique_ptr<SchemeProjectTask>> Items;
    Items m_items;
    // Declared after m_items because the constructor sets it from m_items.end(), and members are
    // initialised in declaration order.
    Items::iterator m_cursor;
};

}  // namespace GXM
