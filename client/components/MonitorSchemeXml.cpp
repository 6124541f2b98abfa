// The task document's reader and writer.
#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "client/components/CopyField.h"
#include "client/components/MonitorScheme.h"
#include "wbl/doc/DTinyXml.h"
#include "wbl/file/DWholeFile.h"
#include "wbl/str/DStr.h"

namespace GXM {

namespace {

// Rows and columns of a split beyond this come from a broken document.
const int32_t kMaxSplitSide = 64;

// Gives null for a missing attribute, which REQ_ATTR turns into an error and the optional reads
// turn into a default.
const char* Attr(const TiXmlElement* e, const char* name)
{
    return e->Attribute(name);
}

void SetInt(TiXmlElement* e, const char* name, int32_t value)
{
    // The longest value, -2147483648, takes 11 characters plus the terminator, so 16 bytes are
    // enough.
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    e->SetAttribute(name, text);
}

// Separate from SetInt because %d would print values above 2147483647 as negative: 4294967295
// would come out as -1.
void SetUint(TiXmlElement* e, const char* name, uint32_t value)
{
    char text[16];
    snprintf(text, sizeof(text), "%u", value);
    e->SetAttribute(name, text);
}

}  // namespace

// With a name, text serves as the printf format and must hold exactly one %s; without one it is
// copied literally, so percent signs are harmless. Longer messages are cut to the buffer. The code
// is returned unchanged so that callers can write return Fail(...). Success does not clear the
// text, so it is meaningful only right after a failure.
int MonitorScheme::Fail(int code, const char* text, const char* name)
{
    if (name)
        snprintf(m_szError, sizeof(m_szError), text, name);
    else
        snprintf(m_szError, sizeof(m_szError), "%s", text);
    return code;
}

// Declares var in the caller's scope and leaves the calling method with ERR_ATTRIBUTE when the
// attribute is missing. It expands to two statements, so it cannot be the body of an if without
// braces, and var must be unique within its block.
#define REQ_ATTR(var, element, name)       \
    const char* var = Attr(element, name); \
    if (!var)                              \
    return Fail(ERR_ATTRIBUTE, "Not Found Attribute=[%s]", name)

// The lists are emptied before the file is read, so a failed load leaves no old tasks or projects
// behind. A null path returns earlier and keeps them.
int MonitorScheme::loadFromFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    ClearProjects();
    ClearTasks();
    TiXmlDocument document;
    if (!wbl::DTinyXml::LoadFile(document, path, TIXML_ENCODING_UTF8))
        return Fail(ERR_LIBRARY, "Load File Failed");
    return parseDocument(document);
}

int MonitorScheme::saveToFile(const char* path)
{
    if (!path)
        return Fail(ERR_PARAM, "Invalid Param");
    TiXmlDocument document;
    buildDocument(document);
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    // The text is produced during this call, so indent and line break have to be set before it.
    document.Accept(&printer);
    if (wbl::DWholeFile::Write(path, printer.CStr(), printer.Size(), 0644) != 0)
        return Fail(ERR_LIBRARY, "Save File Failed");
    return 0;
}

// As in loadFromFile, the old lists are gone even when parsing fails. The text must be
// null-terminated because its length comes from strlen.
int MonitorScheme::fromStream(const char* text)
{
    if (!text)
        return Fail(ERR_PARAM, "Invalid Param");
    ClearProjects();
    ClearTasks();
    TiXmlDocument document;
    if (!wbl::DTinyXml::Parse(document, text, strlen(text), TIXML_ENCODING_UTF8))
        return Fail(ERR_LIBRARY, "Document Parse Data Failed, Maybe Invalid XML Format");
    return parseDocument(document);
}

int MonitorScheme::toStream(char* buffer, int capacity, int* length)
{
    if (!buffer)
        return Fail(ERR_PARAM, "Invalid Param");
    // The tree is built and printed in full first; the size of the text is known only afterwards,
    // when it is compared with capacity.
    TiXmlDocument document;
    buildDocument(document);
    if (capacity > 0)
        buffer[0] = '\0';
    if (length)
        *length = 0;
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    // Capacity must be positive from here on: the code below subtracts 1 from it as a size_t, and
    // 0 would wrap to a huge copy length.
    if (!document.Accept(&printer) || capacity <= 0)
        return Fail(ERR_LIBRARY, "Document to String Failed");
    size_t n = printer.Size();
    if (n >= static_cast<size_t>(capacity) - 1) {
        // Hands back the cut text along with the error: for capacity 100 and a text of 500 bytes,
        // 99 bytes are copied, the terminator goes to index 99 and length becomes 99.
        memcpy(buffer, printer.CStr(), static_cast<size_t>(capacity) - 1);
        buffer[capacity - 1] = '\0';
        if (length)
            *length = capacity - 1;
        return Fail(ERR_LIBRARY, "Document to String Failed");
    }
    // The extra byte copies the printer's own terminator.
    memcpy(buffer, printer.CStr(), n + 1);
    if (length)
        *length = static_cast<int>(n);
    return 0;
}

// Reads OsdTxt, Tasks and Projects in that order, each of them optional. It adds to the lists
// without clearing them, which is why loadFromFile and fromStream clear first. An error returns at
// once and leaves in place whatever was read up to then.
int MonitorScheme::parseDocument(TiXmlDocument& document)
{
    TiXmlElement* root = document.FirstChildElement("MonitorScheme");
    if (!root)
        return Fail(ERR_NO_ROOT, "Not Found Root Node");

    if (TiXmlElement* osd = root->FirstChildElement("OsdTxt")) {
        REQ_ATTR(enable, osd, "enable");
        m_osd.enable = wbl::DStr::atoi(enable);
        REQ_ATTR(posX, osd, "posX");
        // The cast keeps the low 16 bits, so 65537 would be stored as 1.
        m_osd.posX = static_cast<uint16_t>(wbl::DStr::atoi(posX));
        REQ_ATTR(posY, osd, "posY");
        m_osd.posY = static_cast<uint16_t>(wbl::DStr::atoi(posY));
        REQ_ATTR(color, osd, "color");
        m_osd.color = wbl::DStr::atoul(color);
        REQ_ATTR(fontSize, osd, "fontSize");
        m_osd.fontSize = wbl::DStr::atoi(fontSize);
        REQ_ATTR(font, osd, "font");
        m_osd.font = wbl::DStr::atoi(font);
        REQ_ATTR(bold, osd, "bold");
        m_osd.bold = wbl::DStr::atoi(bold);
        REQ_ATTR(transparent, osd, "transparent");
        m_osd.transparent = wbl::DStr::atoi(transparent);
        REQ_ATTR(bkcolor, osd, "bkcolor");
        m_osd.bkcolor = wbl::DStr::atoul(bkcolor);
    }

    if (TiXmlElement* tasks = root->FirstChildElement("Tasks")) {
        REQ_ATTR(idCreator, tasks, "idCreator");
        // Tasks read below keep the ids from the document, while CreateTask goes on from this
        // counter: with idCreator 7 the next new task gets id 8.
        m_nIdCreator = wbl::DStr::atoul(idCreator);
        for (TiXmlElement* t = tasks->FirstChildElement("Task"); t; t = t->NextSiblingElement("Task")) {
            // A single bad task ends the whole parse, so the projects after it are not read.
            // ReadTask has already set the error text.
            int rc = ReadTask(t);
            if (rc != 0)
                return rc;
        }
    }

    if (TiXmlElement* projects = root->FirstChildElement("Projects")) {
        for (TiXmlElement* p = projects->FirstChildElement("Project"); p;
             p = p->NextSiblingElement("Project")) {
            REQ_ATTR(name, p, "name");
            // AddProject returns null only for a null name, which REQ_ATTR has just ruled out, so
            // the result is used without a check.
            SchemeProject* project = AddProject(name);
            const char* mode = Attr(p, "mode");
            project->mode = mode ? wbl::DStr::atoi(mode) : 0;
            for (TiXmlElement* i = p->FirstChildElement("ITask"); i; i = i->NextSiblingElement("ITask")) {
                REQ_ATTR(id, i, "id");
                REQ_ATTR(beginTime, i, "beginTime");
                REQ_ATTR(endTime, i, "endTime");
                const char* runtime = Attr(i, "runtime");
                // A missing runtime becomes 0, which marks an item that FindItem and DeleteItem
                // can match by its begin time.
                project->AddItem(wbl::DStr::atoul(id), wbl::DStr::atoul(beginTime), wbl::DStr::atoul(endTime),
                                 runtime ? wbl::DStr::atoul(runtime) : 0);
            }
        }
    }
    return 0;
}

// Builds one task from its element: basic attributes, then the split layout, then the windows with
// their channels. The header declares no TiXmlElement, so the pointer travels as void*; the caller
// must pass a TiXmlElement* and nothing else, since the cast cannot check it.
int MonitorScheme::ReadTask(void* element)
{
    TiXmlElement* t = static_cast<TiXmlElement*>(element);
    REQ_ATTR(id, t, "id");
    REQ_ATTR(windows, t, "windows");
    REQ_ATTR(name, t, "name");
    const char* text = Attr(t, "text");
    const char* right = Attr(t, "right");
    std::unique_ptr<SchemeTask> owned(
        new SchemeTask(name, wbl::DStr::atoul(id), text ? text : "", 0, right ? wbl::DStr::atoi(right) : 0));
    SchemeTask* task = owned.get();
    // The list takes ownership before the children are read, so an error further down leaves a
    // partly filled task in the list. The raw pointer taken above remains valid because moving the
    // unique_ptr does not move the task.
    m_tasks.push_back(std::move(owned));
    int32_t windowCount = wbl::DStr::atoi(windows);
    task->windowCount = windowCount;

    if (TiXmlElement* s = t->FirstChildElement("Split")) {
        REQ_ATTR(row, s, "row");
        REQ_ATTR(col, s, "col");
        REQ_ATTR(count, s, "count");
        int32_t rows = wbl::DStr::atoi(row);
        int32_t cols = wbl::DStr::atoi(col);
        // Rejects oversized layouts before cells are allocated. Zero or negative sides pass this
        // test, but CreateWnds makes no cells for them.
        if (rows > kMaxSplitSide || cols > kMaxSplitSide)
            return Fail(ERR_ATTRIBUTE, "Invalid Attribute=[%s]", rows > kMaxSplitSide ? "row" : "col");
        SchemeSplit* split = task->CreateSplit(wbl::DStr::atoi(count), rows, cols);
        if (split) {
            // The cells must exist before the Wnd elements are read, because those only fill in
            // cells found by id. A 2 x 3 split has ids 0 to 5, so a Wnd with id 6 is skipped
            // without an error.
            split->CreateWnds();
            for (TiXmlElement* w = s->FirstChildElement("Wnd"); w; w = w->NextSiblingElement("Wnd")) {
                REQ_ATTR(wid, w, "id");
                REQ_ATTR(enable, w, "enable");
                REQ_ATTR(combine, w, "combine");
                REQ_ATTR(x1, w, "x1");
                REQ_ATTR(y1, w, "y1");
                REQ_ATTR(x2, w, "x2");
                REQ_ATTR(y2, w, "y2");
                SchemeSplitWnd* cell = split->FindWnd(wbl::DStr::atoi(wid));
                if (!cell)
                    continue;
                // Just the value 1 enables a cell; other numbers count as off.
                cell->Set(wbl::DStr::atoi(enable) == 1, wbl::DStr::atoi(combine), wbl::DStr::atoi(x1),
                          wbl::DStr::atoi(y1), wbl::DStr::atoi(x2), wbl::DStr::atoi(y2));
            }
        }
    }

    task->SetWindowCount(windowCount);
    for (TiXmlElement* w = t->FirstChildElement("Window"); w; w = w->NextSiblingElement("Window")) {
        REQ_ATTR(wndNO, w, "wndNO");
        int32_t number = wbl::DStr::atoi(wndNO);
        // Window numbers are 1-based in the document and 0-based in memory: wndNO 1 is index 0 and
        // wndNO 256 is index 255. Numbers outside that range are skipped, not reported.
        if (number < 1 || number > SCHEME_MAX_WINDOWS)
            continue;
        SchemeWindow* window = task->GetWindow(number - 1);
        if (!window || !w->FirstChildElement("Channel"))
            continue;
        for (TiXmlElement* c = w->FirstChildElement("Channel"); c; c = c->NextSiblingElement("Channel")) {
            REQ_ATTR(cid, c, "id");
            REQ_ATTR(subStream, c, "subStream");
            REQ_ATTR(timeSpan, c, "timeSpan");
            REQ_ATTR(presetPos, c, "presetPos");
            const char* rotate = Attr(c, "rotateDegree");
            // The id, stream, time span and preset are required, and a missing rotation means 0.
            // The attributes read after this call are optional and leave the channel's existing
            // value alone when absent.
            SchemeChannel* channel =
                window->AddChannel(cid, wbl::DStr::atoi(subStream), wbl::DStr::atoul(timeSpan),
                                   wbl::DStr::atoi(presetPos), rotate ? wbl::DStr::atoi(rotate) : 0);
            if (const char* v = Attr(c, "nodeType"))
                channel->nodeType = wbl::DStr::atoi(v);
            if (const char* v = Attr(c, "deviceId"))
                CopyField(channel->deviceId, v);
            if (const char* v = Attr(c, "no"))
                channel->no = wbl::DStr::atoi(v);
            if (const char* v = Attr(c, "devType"))
                channel->devType = wbl::DStr::atoi(v);
            if (const char* v = Attr(c, "text"))
                CopyField(channel->text, v);
            if (const char* v = Attr(c, "devInfo"))
                CopyField(channel->devInfo, v);
        }
    }
    return 0;
}

// Expects an empty document, since the declaration and root are appended to it. LinkEndChild hands
// over the node itself, not a copy, so the tree frees it and children can still be added through
// the pointer afterwards. Values equal to their default are partly left out, and the reader copes
// with their absence.
int MonitorScheme::buildDocument(TiXmlDocument& document)
{
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* root = new TiXmlElement("MonitorScheme");
    document.LinkEndChild(root);

    // With the text disabled the whole element is dropped, so its position, colours and font are
    // not saved either.
    if (m_osd.enable != 0) {
        auto* osd = new TiXmlElement("OsdTxt");
        SetInt(osd, "enable", m_osd.enable);
        SetInt(osd, "posX", m_osd.posX);
        SetInt(osd, "posY", m_osd.posY);
        SetUint(osd, "color", m_osd.color);
        SetInt(osd, "fontSize", m_osd.fontSize);
        SetInt(osd, "font", m_osd.font);
        SetInt(osd, "bold", m_osd.bold);
        SetInt(osd, "transparent", m_osd.transparent);
        SetUint(osd, "bkcolor", m_osd.bkcolor);
        root->LinkEndChild(osd);
    }

    // The id counter is stored on this element, so saving without tasks does not record it and
    // numbering starts from 1 after the next load.
    if (!m_tasks.empty()) {
        auto* tasks = new TiXmlElement("Tasks");
        SetUint(tasks, "idCreator", m_nIdCreator);
        root->LinkEndChild(tasks);
        for (const auto& task : m_tasks) {
            auto* t = new TiXmlElement("Task");
            SetUint(t, "id", task->id);
            t->SetAttribute("name", task->name);
            SetInt(t, "windows", task->windowCount);
            if (task->text[0])
                t->SetAttribute("text", task->text);
            SetInt(t, "right", task->right);
            tasks->LinkEndChild(t);
            if (SchemeSplit* split = task->GetSplit()) {
                auto* s = new TiXmlElement("Split");
                SetInt(s, "row", split->Row());
                SetInt(s, "col", split->Col());
                SetInt(s, "count", split->Count());
                t->LinkEndChild(s);
                // This walk moves the split's own cursor, so building a document ends a
                // FirstWnd/NextWnd walk a caller has in progress. The project items further down
                // behave the same way, whereas the task and project lists are walked without their
                // cursors.
                for (SchemeSplitWnd* cell = split->FirstWnd(); cell; cell = split->NextWnd()) {
                    auto* w = new TiXmlElement("Wnd");
                    SetInt(w, "id", cell->id);
                    w->SetAttribute("enable", cell->enable ? "1" : "0");
                    SetInt(w, "combine", cell->combine);
                    SetInt(w, "x1", cell->x1);
                    SetInt(w, "y1", cell->y1);
                    SetInt(w, "x2", cell->x2);
                    SetInt(w, "y2", cell->y2);
                    s->LinkEndChild(w);
                }
            }
            // The cap matches the highest wndNO the reader accepts, even if the windows attribute
            // holds a larger number.
            for (int i = 0; i < task->windowCount && i < SCHEME_MAX_WINDOWS; ++i) {
                SchemeWindow* window = task->GetWindow(i);
                if (!window)
                    continue;
                auto* w = new TiXmlElement("Window");
                // Turns the 0-based index into the 1-based number that ReadTask reduces by 1
                // again. A window without channels is written too, but ReadTask passes over it.
                SetInt(w, "wndNO", window->Index() + 1);
                t->LinkEndChild(w);
                for (SchemeChannel* c = window->FirstChannel(); c; c = window->NextChannel()) {
                    auto* e = new TiXmlElement("Channel");
                    e->SetAttribute("id", c->id);
                    SetInt(e, "subStream", c->subStream);
                    SetUint(e, "timeSpan", c->timeSpan);
                    SetInt(e, "presetPos", c->presetPos);
                    SetInt(e, "rotateDegree", c->rotateDegree);
                    if (c->deviceId[0])
                        e->SetAttribute("deviceId", c->deviceId);
                    // -1 is the field's default and 0 is a real value that must be written, unlike
                    // devType below, where 0 is the default.
                    if (c->no != -1)
                        SetInt(e, "no", c->no);
                    if (c->devType != 0)
                        SetInt(e, "devType", c->devType);
                    if (c->text[0])
                        e->SetAttribute("text", c->text);
                    if (c->devInfo[0])
                        e->SetAttribute("devInfo", c->devInfo);
                    SetInt(e, "nodeType", c->nodeType);
                    w->LinkEndChild(e);
                }
            }
        }
    }

    if (!m_projects.empty()) {
        auto* projects = new TiXmlElement("Projects");
        root->LinkEndChild(projects);
        for (const auto& project : m_projects) {
            auto* p = new TiXmlElement("Project");
            p->SetAttribute("name", project->name);
            SetInt(p, "mode", project->mode);
            projects->LinkEndChild(p);
            // Items carry just the task id, not the name, so the ids written under Tasks must stay
            // the same for these references to hold.
            for (SchemeProjectTask* item = project->FirstItem(); item; item = project->NextItem()) {
                auto* i = new TiXmlElement("ITask");
                SetUint(i, "id", item->id);
                SetUint(i, "beginTime", item->beginTime);
                SetUint(i, "endTime", item->endTime);
                SetUint(i, "runtime", item->runtime);
                p->LinkEndChild(i);
            }
        }
    }
    return 0;
}

}  // namespace GXM
