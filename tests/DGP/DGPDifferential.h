/*
 * Turns what two ways of loading a document yield into plain strings, so that a caller can compare
 * them as text. ListAll walks an element source and writes down its elements and attributes;
 * LoadBothWays fills two parsers, and Dump puts the same questions to each in the same order.
 * Result codes and outputs go into the text even when a call fails, so a difference in failure
 * shows too, and nothing here asserts by itself. The listings and loads work on their own copies
 * of the document, as the parses take a writable buffer.
 */
#pragma once

// Both loads of a document side by side: the text reader's and the XML
// library's tree, compared element by element and query by query.
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "DGP/DGPImp.h"
#include "DGP/DGPXmlReader.h"
#include "DGP/DGroupParser.h"
#include "wbl/doc/pugi.h"

namespace DGP {

class DGroupParserAccess {
public:
    // The buffer goes on as it is, writable and not copied, so the caller must own it.
    static int LoadThroughTree(DGroupParser& p, char* buffer, size_t length, int reset)
    {
        return p.m_pImp->LoadBufferThroughTree(buffer, length, reset);
    }
};

}  // namespace DGP

namespace dgptest {

struct Listing {
    bool ok = false;
    std::string text;  // every element: depth, name, attributes in order
};

// The source must already stand on the element. A document of a with x="1" around an empty b gives
// "1 <a> x=[1]" and then "2 <b>".
inline void ListElement(DGP::DGPElementSource& s, std::string& out, int depth)
{
    out += std::to_string(depth) + " <" + s.Name() + ">";
    for (const DGP::DGPAttr& a : s.Attrs()) {
        out += " " + std::string(a.name, a.nameLength) + "=[" + std::string(a.value, a.valueLength) + "]";
        // Names and values must carry a right length and also end in a zero byte; this marks those
        // where the two disagree.
        if (a.nameLength != strlen(a.name) || a.valueLength != strlen(a.value))
            out += "(length differs)";
    }
    out += "\n";
    // Taken before the walk goes down, because the recursion moves the same source on to other
    // elements.
    const int level = s.Level();
    while (s.NextChild(level)) {
        if (depth < 200)
            ListElement(s, out, depth + 1);
        else
            out += "deeper\n";
    }
}

inline void ListAll(DGP::DGPElementSource& s, std::string& out)
{
    // Level 0 is above the outermost elements, so several of them side by side are all listed,
    // each at depth 1.
    while (s.NextChild(0))
        ListElement(s, out, 1);
}

// Through the text reader, on a copy of text.
inline Listing ListWithReader(const std::string& text)
{
    std::vector<char> copy(text.begin(), text.end());
    DGP::DGPXmlReader reader(copy.data(), copy.size());
    Listing l;
    ListAll(reader, l.text);
    // Asked after the walk, so that it covers whatever the reader met on the way; elements listed
    // before a failure stay in the text.
    l.ok = reader.Ok();
    return l;
}

// Through the XML library's default parse, on a copy of text.
inline Listing ListWithLibrary(const std::string& text)
{
    // The document's strings point into this buffer after an in-place parse, so it is declared
    // first and destroyed last.
    std::vector<char> copy(text.begin(), text.end());
    wbl::pugi::xml_document doc;
    Listing l;
    l.ok = static_cast<bool>(doc.load_buffer_inplace(copy.data(), copy.size()));
    // A failed parse leaves the listing empty, unlike the reader's, so the texts compare only when
    // both are ok.
    if (l.ok) {
        DGP::DGPDomSource source(doc);
        ListAll(source, l.text);
    }
    return l;
}

inline void DumpDep(DGP::DGroupParser& p, bool second, const std::string& code, std::string& out, int depth)
{
    // Children found again under a code met higher up repeat the tree below
    // it at every turn: the listing stops growing at a bound both loads share.
    if (depth > 300 || out.size() > (size_t(4) << 20))
        return;
    DGP::DepInfo info;
    int r = second ? p.GetDepInfoInSecondTree(code.c_str(), info) : p.GetDepInfo(code.c_str(), info);
    out += (second ? "second " : "main ") + code + " " + std::to_string(r) + " " + info.m_strName + "|" +
           info.m_strModifyTime + "|" + info.m_strSn + "|" + info.m_strMemo + "|" +
           std::to_string(info.m_nDepType) + "|" + std::to_string(info.m_nDepSort) + "|" +
           std::to_string(info.m_nChargeBooth) + "\n";
    for (int type = 1; type <= 2; ++type) {
        int n = second ? p.GetDepMemberCountInSecondTree(code.c_str(), type)
                       : p.GetDepMemberCount(code.c_str(), type);
        out += " members " + std::to_string(type) + ": " + std::to_string(n);
        for (int i = 0; i < n && i < 100000; ++i) {
            std::string member;
            if (second)
                p.GetDepMemberCodeInSecondTree(code.c_str(), i, type == 2, member);
            else
                p.GetDepMemberCode(code.c_str(), i, type == 2, member);
            out += " " + member;
            if (!second && type == 2) {
                // Start values that show in the dump when a call leaves its output untouched.
                int pre = -9, sort[2] = {-9, -9};
                int a = p.GetChannelOptPrePoint(code.c_str(), member.c_str(), pre);
                int b = p.GetChannelSort(code.c_str(), member.c_str(), sort);
                out += "(" + std::to_string(a) + "," + std::to_string(pre) + "," + std::to_string(b) + "," +
                       std::to_string(sort[0]) + "," + std::to_string(sort[1]) + ")";
            }
        }
        out += "\n";
    }
    if (!second) {
        DGP::DepCustomerInfo c;
        DGP::DepNetInfo n;
        int a = p.GetDepCustomer(code.c_str(), c);
        int b = p.GetDepNet(code.c_str(), n);
        int platform = -9;
        int d = p.IsPlatformDep(code.c_str(), platform);
        out += " customer " + std::to_string(a) + " " + std::to_string(c.m_nType) + c.m_strAddress +
               c.m_strContacts + c.m_strPhone + c.m_strMobile + c.m_strNodeCode +
               std::to_string(c.m_nServiceExpire) + c.m_strLoginName + c.m_strLoginPass + " net " +
               std::to_string(b) + " " + std::to_string(n.m_nType) + n.m_strAddress + n.m_strUrgentContacts +
               n.m_strUrgentPhone + n.m_strUrgentMobile + n.m_strNodeCode + n.m_strLoginName +
               n.m_strLoginPass + " platform " + std::to_string(d) + std::to_string(platform) + "\n";
    }
    // No child count is asked for: a nonzero result or an empty code ends the walk.
    for (int i = 0; i < 100000; ++i) {
        DGP::DepInfo child;
        int r2 = second ? p.GetChildDepInfoInSecondTree(code.c_str(), i, child)
                        : p.GetChildDepInfo(code.c_str(), i, child);
        if (r2 != 0 || child.m_strCoding.empty())
            break;
        if (!second) {
            DGP::DepInfo ordered;
            p.GetChildDepInfoByOrder(code.c_str(), i, ordered);
            out += " order " + ordered.m_strCoding + "\n";
        }
        // A department listed under its own code would be dumped again inside itself; longer
        // circles run into the bound at the top.
        if (child.m_strCoding == code)
            break;
        DumpDep(p, second, child.m_strCoding, out, depth + 1);
    }
}

// What the parser answers: its saved text, both trees and every channel the
// saved text names.
inline std::string Dump(DGP::DGroupParser& p)
{
    std::string out;
    std::string saved;
    // Operator + takes saved by reference and reads it only after SaveToString has filled it;
    // passing saved.c_str() here could fetch the pointer too early.
    out += "save " + std::to_string(p.SaveToString(saved)) + "\n" + saved + "\n";
    out +=
        "second tree " + std::to_string(p.HasSecondTree()) + " loaded " + std::to_string(p.IsLoaded()) + "\n";
    DGP::DepInfo root;
    p.GetRootDepInfo(root);
    DumpDep(p, false, root.m_strCoding, out, 0);
    DGP::DepInfo second;
    if (p.GetSecondRootDepInfo(second) == 0)
        DumpDep(p, true, second.m_strCoding, out, 0);
    static const std::string kId = "<Channel id=\"";
    // Ids are taken raw and only where id is the first attribute. A channel named at several
    // places is asked for each time.
    for (size_t at = saved.find(kId); at != std::string::npos; at = saved.find(kId, at + 1)) {
        const size_t from = at + kId.size();
        const size_t to = saved.find('"', from);
        if (to == std::string::npos)
            break;
        const std::string id = saved.substr(from, to - from);
        DGP::EncChannelInfo enc;
        DGP::BayChannelInfo bay;
        int a = p.GetChannelInfo(id.c_str(), enc);
        int b = p.GetChannelInfoEx(id.c_str(), &bay, sizeof bay);
        int status = -9;
        int c = p.GetChannelStatus(id.c_str(), &status);
        out += "channel " + id + " " + std::to_string(a) + std::to_string(b) + std::to_string(c) + " " +
               std::to_string(status) + " right " + std::to_string(enc.m_nRight) + " ext " + enc.m_strExt;
        for (const auto& s : enc.m_sortInfo)
            out += " sort " + s.first + "=" + std::to_string(s.second);
        out += "\n";
    }
    return out;
}

struct Loads {
    int textResult = 0;
    int treeResult = 0;
    std::string text;
    std::string tree;
};

// The document loaded into two empty parsers, one each way.
inline Loads LoadBothWays(const std::string& document, int reset)
{
    Loads l;
    DGP::DGroupParser a, b;
    // One copy for each load, as a parse may change the buffer it works in.
    std::vector<char> one(document.begin(), document.end());
    std::vector<char> two(document.begin(), document.end());
    l.textResult = a.LoadBuffer(one.data(), one.size(), reset);
    l.treeResult = DGP::DGroupParserAccess::LoadThroughTree(b, two.data(), two.size(), reset);
    l.text = Dump(a);
    l.tree = Dump(b);
    return l;
}

}  // namespace dgptest
