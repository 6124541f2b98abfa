// The demo's PTZ cameras in the simulator: the camera list names them with
// their channels, their channels play from them, and the device server's
// direction and zoom codes become the head commands of the test camera.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "platformsim/PlatformSim.h"
#include "platformsim/PtzCameraRelay.h"

namespace {

// One device with three channels. The camera list uses the full id, as in A$1$0$1, while
// MediaUrlFor is asked with the device and the last number, as in A$1.
const char kOrg[] =
    "<Organization><Devices><Device id=\"A\"><UnitNodes type=\"1\"><Channel id=\"A$1$0$0\"/>"
    "<Channel id=\"A$1$0$1\"/><Channel id=\"A$1$0$2\"/></UnitNodes></Device></Devices></Organization>";

// The process id in the name keeps test processes that run side by side from writing over each
// other's list. The file is closed before it is loaded, so that the whole text is on disk.
bool Load(platformsim::PlatformSim& sim, const std::string& text)
{
    const std::string path = ::testing::TempDir() + "ptz-cameras-" + std::to_string(getpid()) + ".txt";
    FILE* f = fopen(path.c_str(), "w");
    if (!f)
        return false;
    fputs(text.c_str(), f);
    fclose(f);
    return sim.LoadCameras(path);
}

TEST(PtzCameras, TheListNamesEachWithItsChannelAndTheOthersTakeTheRestInTurn)
{
    platformsim::PlatformSim sim;
    ASSERT_TRUE(sim.SetOrganisation(kOrg));
    struct Case {
        const char* name;
        const char* text;
        bool ok;
    };
    // A line is a port, then optionally a size, then optionally a kind with exactly one channel
    // id. The good list has to stay last, because the checks after the loop read the state it
    // leaves in the simulator.
    const Case lists[] = {
        {"a PTZ camera without its channel", "7001\n7003 640 360 ptz\n", false},
        {"a channel that is no channel id", "7001\n7003 640 360 ptz A\n", false},
        {"another kind", "7001\n7003 640 360 tilt A$1$0$1\n", false},
        {"more after the channel", "7001\n7003 640 360 ptz A$1$0$1 A$1$0$2\n", false},
        {"a PTZ camera of a channel", "7001\n7002 320 240\n7003 640 360 ptz A$1$0$1\n", true},
    };
    for (const Case& c : lists)
        EXPECT_EQ(c.ok, Load(sim, c.text)) << c.name;
    ASSERT_EQ(1u, sim.PtzCameras().size());
    EXPECT_EQ("A$1$0$1", sim.PtzCameras()[0].channelId);
    EXPECT_EQ(7003, sim.PtzCameras()[0].port);
    // Two plain cameras serve the channels that have none of their own: channel 0 takes 7001 and
    // channel 2 takes 7002. If the dome's channel used up a turn, channel 2 would come round to
    // 7001 again.
    EXPECT_EQ("rtsp://127.0.0.1:7001/test", sim.MediaUrlFor("A$0"));
    EXPECT_EQ("rtsp://127.0.0.1:7003/test", sim.MediaUrlFor("A$1")) << "the dome plays from its own camera";
    EXPECT_EQ("rtsp://127.0.0.1:7002/test", sim.MediaUrlFor("A$2")) << "the others skip it in their turns";

    // A fish-eye camera plays from its own server too, and has no PTZ head.
    ASSERT_TRUE(Load(sim, "7001\n7002 320 240\n7004 1600 1200 fisheye A$1$0$2\n"));
    EXPECT_TRUE(sim.PtzCameras().empty());
    EXPECT_EQ("rtsp://127.0.0.1:7004/test", sim.MediaUrlFor("A$2"));
    EXPECT_FALSE(Load(sim, "7004 1600 1200 fisheye\n")) << "a fish-eye camera without its channel";

    // With one plain camera left, every channel falls back to it, including the two that earlier
    // lists had bound to cameras of their own.
    ASSERT_TRUE(Load(sim, "7001\n"));
    EXPECT_TRUE(sim.PtzCameras().empty()) << "a new list replaces the cameras";
    EXPECT_EQ("rtsp://127.0.0.1:7001/test", sim.MediaUrlFor("A$2"));
    EXPECT_EQ("rtsp://127.0.0.1:7001/test", sim.MediaUrlFor("A$1"));
}

TEST(PtzCameras, DirectionAndZoomCodesBecomeHeadCommands)
{
    using platformsim::PtzCameraRelay;
    struct Direction {
        int code;
        int step;
        bool stop;
        const char* command;
    };
    // A command is the x sign, the y sign and the step. Codes 1 and 2 move along y, 3 and 4 along
    // x, and 5 to 8 along both. The step is held within 1 to 8, so 0 becomes 1 and 12 becomes 8. A
    // stop drops direction and step, but an unknown code yields nothing even then.
    const Direction directions[] = {
        {1, 4, false, "move 0 -1 4"},
        {2, 4, false, "move 0 1 4"},
        {3, 4, false, "move -1 0 4"},
        {4, 4, false, "move 1 0 4"},
        {5, 8, false, "move -1 -1 8"},
        {6, 1, false, "move -1 1 1"},
        {7, 2, false, "move 1 -1 2"},
        {8, 3, false, "move 1 1 3"},
        {4, 0, false, "move 1 0 1"},
        {4, 12, false, "move 1 0 8"},
        {4, 4, true, "stop"},
        {0, 4, false, ""},
        {9, 4, false, ""},
        {9, 4, true, ""},
    };
    for (const Direction& d : directions)
        EXPECT_EQ(d.command, PtzCameraRelay::DirectionCommand(d.code, d.step, d.stop))
            << d.code << " " << d.stop;
    struct Zoom {
        int operation;
        int type;
        bool stop;
        const char* command;
    };
    // Only operation 1 with type 1 or 2 gives a command; the type sets the sign. The step is 5 in
    // each call, and a stop keeps it while the sign becomes 0.
    const Zoom zooms[] = {
        {1, 1, false, "zoom 1 5"}, {1, 2, false, "zoom -1 5"}, {1, 1, true, "zoom 0 5"},
        {2, 1, false, ""},         {3, 2, false, ""},          {1, 3, false, ""},
    };
    for (const Zoom& z : zooms)
        EXPECT_EQ(z.command, PtzCameraRelay::ZoomCommand(z.operation, z.type, 5, z.stop))
            << z.operation << " " << z.type << " " << z.stop;
}

TEST(PtzCameras, PositioningRequestsBecomeSiteCommandsWithinTheHeadsRange)
{
    struct Site {
        int x;
        int y;
        int z;
        const char* command;
    };
    // Values inside the range pass unchanged, negative ones included. Outside it they are cut to
    // the nearest limit, 8192 either way for x and y and 64 for z, so 9000 becomes 8192 and the
    // request is still carried out.
    const Site sites[] = {
        {2048, -2048, 16, "site 2048 -2048 16"}, {0, 0, -4, "site 0 0 -4"},   {-4096, 0, 0, "site -4096 0 0"},
        {9000, -9000, 0, "site 8192 -8192 0"},   {0, 0, 1000, "site 0 0 64"}, {0, 0, -1000, "site 0 0 -64"},
    };
    for (const Site& c : sites)
        EXPECT_EQ(c.command, platformsim::PtzCameraRelay::SiteCommand(c.x, c.y, c.z)) << c.x << " " << c.y;
}

TEST(PtzCameras, ACruiseRequestBecomesItsPresetsAndStaysFromThePlatformsDocument)
{
    // The cruises differ in what they test: two good ones that share preset 7 with different
    // stays, one without points, and one whose preset code is 300.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?><CruiseConfig>"
        "<Cruise id=\"1\" name=\"round\" pointId=\"0\">"
        "<PrePoint id=\"1\" code=\"3\" stay=\"5\" /><PrePoint id=\"2\" code=\"7\" stay=\"4\" />"
        "</Cruise>"
        "<Cruise id=\"2\" name=\"gate\" pointId=\"0\"><PrePoint id=\"1\" code=\"7\" stay=\"9\" /></Cruise>"
        "<Cruise id=\"3\" name=\"empty\" pointId=\"0\"></Cruise>"
        "<Cruise id=\"4\" name=\"bad\" pointId=\"0\"><PrePoint id=\"1\" code=\"300\" stay=\"9\" /></Cruise>"
        "</CruiseConfig>";
    struct Case {
        const char* name;
        std::string xml;
        int number;
        bool stop;
        const char* command;
    };
    // Each point becomes code:stay in document order, so code 3 with stay 5 gives 3:5. The cut
    // after 90 characters falls inside the first Cruise tag, before any point. A stop needs no
    // document, which is why it works with an empty one.
    const Case cases[] = {
        {"the first cruise", xml, 1, false, "cruise 3:5 7:4"},
        {"the second, not the first's points", xml, 2, false, "cruise 7:9"},
        {"a cruise without points", xml, 3, false, ""},
        {"a preset number out of range", xml, 4, false, ""},
        {"a number the document lacks", xml, 9, false, ""},
        {"no document", "", 1, false, ""},
        {"a cut document", xml.substr(0, 90), 1, false, ""},
        {"a stop", "", 1, true, "cruise stop"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.command, platformsim::PtzCameraRelay::CruiseCommand(c.xml, c.number, c.stop)) << c.name;
}

TEST(PtzCameras, AHeldLockIsTheHoldersUntilReleased)
{
    platformsim::PtzCameraRelay relay;
    // Starts at a value no client in this case has, so that the holder 0 read below must have been
    // written by the relay.
    uint32_t holder = 7;
    EXPECT_FALSE(relay.IsLocked("A$1$0$1", &holder));
    relay.HoldLock("A$1$0$1", 0);
    EXPECT_TRUE(relay.IsLocked("A$1$0$1", &holder)) << "client id 0 is a holder like any other";
    EXPECT_EQ(0u, holder);
    // A second hold replaces the holder without a release in between; the relay does not refuse
    // it.
    relay.HoldLock("A$1$0$1", 101);
    EXPECT_TRUE(relay.IsLocked("A$1$0$1", &holder));
    EXPECT_EQ(101u, holder);
    EXPECT_FALSE(relay.IsLocked("A$1$0$2")) << "a lock holds one channel";
    // The release names only the channel, not the client, and frees it whoever holds it.
    relay.ReleaseLock("A$1$0$1");
    EXPECT_FALSE(relay.IsLocked("A$1$0$1"));
}

}  // namespace
