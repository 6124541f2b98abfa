#include "client/data/ToolKit/XMLLinkResource.h"

#include <sstream>

#include "wbl/doc/pugi.h"

namespace RWSdkToolKit {

namespace {

std::string Print(wbl::pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t", wbl::pugi::format_default, wbl::pugi::encoding_utf8);
    return out.str();
}

wbl::pugi::xml_node Begin(wbl::pugi::xml_document& doc)
{
    wbl::pugi::xml_node decl = doc.append_child(wbl::pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    return doc.append_child("ResourceBandInfo");
}

}  // namespace

int XMLLinkResource::ParseResourceBandInfo(const char* text, std::list<ResourceBandDevice>& devices)
{
    if (!text)
        return 0;
    wbl::pugi::xml_document doc;
    doc.load_string(text);
    wbl::pugi::xml_node root = doc.child("ResourceBandInfo");
    for (wbl::pugi::xml_node d = root.child("Device"); d; d = d.next_sibling("Device")) {
        ResourceBandDevice device;
        device.id = d.attribute("id").value();
        device.type = d.attribute("type").as_int();
        for (wbl::pugi::xml_node l = d.child("link"); l; l = l.next_sibling("link")) {
            ResourceBandLink link;
            link.id = l.attribute("id").value();
            link.type = l.attribute("type").as_int();
            device.links.push_back(link);
        }
        devices.push_back(device);
    }
    return 0;
}

int XMLLinkResource::BuildResourceBandInfo(const std::list<ResourceBandDevice>& devices, wbl::DStr& text)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node root = Begin(doc);
    for (const ResourceBandDevice& device : devices) {
        wbl::pugi::xml_node d = root.append_child("Device");
        d.append_attribute("id").set_value(device.id.c_str());
        d.append_attribute("type").set_value(device.type);
        for (const ResourceBandLink& link : device.links) {
            wbl::pugi::xml_node l = d.append_child("link");
            l.append_attribute("id").set_value(link.id.c_str());
            l.append_attribute("type").set_value(link.type);
        }
    }
    text = Print(doc);
    return 0;
}

int XMLLinkResource::BuildDeviceResourceBandInfo(const char* devId, int devType, wbl::DStr& text)
{
    wbl::pugi::xml_document doc;
    wbl::pugi::xml_node d = Begin(doc).append_child("Device");
    d.append_attribute("id").set_value(devId ? devId : "");
    d.append_attribute("type").set_value(devType);
    text = Print(doc);
    return 0;
}

}  // namespace RWSdkToolKit
