/*
 * Supplies one organisation as XML and turns parsed nodes into plain string lists. LoadOrg feeds
 * the text, or a variant passed by the caller, to a DGroupParser and requires a result of 0.
 * AttrNames and ChildIds then walk a pugi node in document order, so a test can compare both
 * content and order with one vector comparison.
 */
#pragma once

// A small organisation in a group parser: two organisations, a camera with a
// password in its record, an alarm host and a door controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "gui/common/devicetree/CTreeXmlDocument.h"

namespace devicetree_test {

// Device types are written as group * 65536 + offset: 2 is 65538, 601 is
// 196609, 701 is 524289, 502 is 327682.
inline const char* OrgXml()
{
    // Order matters in this text. Logic's departments stand as c, a, b while depsort gives a, b,
    // c. Its two channels carry sort 20 and 10 for coding 002, the reverse of their order here,
    // and both carry 7 for 002002, which is a tie.
    return R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="root">
    <Department coding="001001" name="east"><Device id="100"/></Department>
    <Department coding="001002" name="west"><Device id="300"/></Department>
    <Device id="200"/>
  </Department>
  <Department coding="002" name="logic">
    <Department coding="002003" name="c" depsort="3"/>
    <Department coding="002001" name="a" depsort="1"/>
    <Department coding="002002" name="b" depsort="2">
      <Channel id="100$1$0$0"/><Channel id="100$1$0$1"/><Channel id="200$3$0$0"/><Channel id="200$3$0$1"/>
    </Department>
    <Channel id="100$1$0$0"/><Channel id="100$1$0$1"/>
  </Department>
  <Devices>
    <Device id="100" type="65538" name="gate camera" status="1" ip="10.0.0.2" port="37777" user="admin"
            password="secret-pw" manufacturer="7" model="M1" sn="SN100">
      <UnitNodes type="1">
        <Channel id="100$1$0$0" channelType="1" name="front" rights="1" cameraType="1" NvrChnlIp="10.0.0.9">
          <sortInfo coding="002" sort="20"/><sortInfo coding="002002" sort="7"/></Channel>
        <Channel id="100$1$0$1" channelType="1" name="back" rights="1" cameraType="0">
          <sortInfo coding="002" sort="10"/><sortInfo coding="002002" sort="7"/></Channel>
      </UnitNodes>
      <UnitNodes type="3"><Channel id="100$3$0$0" name="sensor" rights="1"/></UnitNodes>
    </Device>
    <Device id="200" type="196609" name="alarm host" status="2" ip="10.0.0.3">
      <UnitNodes type="3"><Channel id="200$3$0$0" name="zone 0" rights="1"/><Channel id="200$3$0$1" name="zone 1" rights="1"/></UnitNodes>
    </Device>
    <Device id="300" type="524289" name="door controller" status="1" ip="10.0.0.4">
      <UnitNodes type="7"><Channel id="300$7$0$0" name="main door" rights="1"/></UnitNodes>
    </Device>
  </Devices>
</Organization>)";
}

// The text comes by value because LoadBuffer is given a pointer to its first character, and that
// copy ends with this function. A failed ASSERT only leaves LoadOrg, not the calling test.
inline void LoadOrg(DGP::DGroupParser& parser, std::string text = OrgXml())
{
    ASSERT_EQ(0, parser.LoadBuffer(&text[0], text.size(), 0));
}

// The names of an element's attributes, in order.
inline std::vector<std::string> AttrNames(const wbl::pugi::xml_node& node)
{
    std::vector<std::string> names;
    // A null attribute converts to false, which ends the loop; a node without attributes gives an
    // empty list.
    for (wbl::pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        names.push_back(a.name());
    return names;
}

// The ids of an element's children, in order.
inline std::vector<std::string> ChildIds(const wbl::pugi::xml_node& node)
{
    std::vector<std::string> ids;
    // Direct children only. A child gives "Device:100"; one without an id, such as UnitNodes,
    // gives "UnitNodes:".
    for (wbl::pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        ids.push_back(std::string(c.name()) + ":" + c.attribute("id").as_string());
    return ids;
}

}  // namespace devicetree_test
