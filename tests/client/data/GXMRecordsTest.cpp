/*
 * Pins the mapping from device, camera and dynamic node codes to tree node kinds, and the copying
 * of parser records into the client's own records.
 */
#include <gtest/gtest.h>

#include "client/data/GXMRecords.h"

TEST(GXMRecords, NodeKinds)
{
    // Several codes may share a kind, as 405 and 407 do with 26. The codes 999 and 0 give kind 0.
    struct Row {
        int code;
        int kind;
    } rows[] = {{1, 5},    {5, 6},    {101, 12}, {601, 21}, {405, 26},
                {407, 26}, {409, 30}, {803, 34}, {999, 0},  {0, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(r.kind, GXM::DeviceNodeKind(r.code)) << r.code;
    EXPECT_TRUE(GXM::IsDeviceNode(GXM::DeviceNodeKind(803)));
    EXPECT_EQ(44, GXM::CameraNodeKind(3));
    EXPECT_EQ(46, GXM::CameraNodeKind(2));
    EXPECT_EQ(52, GXM::DynNodeKind(1703));
    EXPECT_EQ(50, GXM::DynNodeKind(7));
    EXPECT_TRUE(GXM::IsChannelNode(56));
    EXPECT_FALSE(GXM::IsChannelNode(34));
}

TEST(GXMRecords, ConversionsFromTheParserRecords)
{
    DGP::DeviceInfo d;
    d.m_strId = "D";
    d.m_strIp = "1.2.3.4";
    d.m_strDeviceSN = "sn";
    d.m_strCallNumber = "cn";
    d.m_nRights = -1;
    GXM::DeviceInfo g(d);
    EXPECT_EQ("1.2.3.4", g.m_strAddress);
    // The serial and call numbers set above do not end up in the reserved text.
    EXPECT_EQ("", g.m_strReserved);
    EXPECT_EQ(-1, g.m_nRights);

    DGP::BayChannelInfo bay;
    bay.m_strChannelId = "D$1$0$1";
    bay.m_strLinkChl[3] = "L4";
    bay.m_sortInfo["a"] = 2;
    GXM::EncChannelInfo enc(bay);
    EXPECT_EQ("D$1$0$1", enc.m_strId);
    EXPECT_EQ("L4", enc.m_strLinkChl[3]);
    // Nothing above sets a channel type: the 2 comes with the bay record or its conversion.
    EXPECT_EQ(2, enc.m_nChannelType);
    EXPECT_EQ(2, enc.m_sortInfo["a"]);

    GXM::ClientInfo info;
    GXM::InitClientInfo(info);
    EXPECT_EQ(80, info.m_nWebPort);
    EXPECT_EQ('\0', info.m_szUserName[0]);
}
