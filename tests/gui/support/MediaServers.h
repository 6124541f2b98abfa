#pragma once

// The media servers the GUI suites play from, each a GStreamer RTSP server on
// a loopback port of its own, or a camera sending to a multicast group.
#include "support/Process.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gui_test {

// GStreamer's colour bars as TS over RTP; stops and starts again on a port it
// is given. Shared, one encoder serves every viewer; else each viewer gets its
// own, whose stream begins with a key frame. Moving, the bars scroll left by
// 4 pixels a frame; a restart keeps what the first start chose.
class BarsServer {
public:
    // The bars from tests/fixtures/rtsp/camera_server.py with these options instead (its codecs,
    // lost packets, TCP only, two tracks), before Start.
    void UseCamera(std::vector<std::string> options) { m_camera = std::move(options); }
    bool Start(int port = 0, bool bShared = true, bool bMoving = false);
    void Stop() { m_process.reset(); }
    int Port() const { return m_port; }
    // Sends a signal to the server (the camera's SIGUSR1 stops its media, SIGUSR2 restarts it).
    bool Signal(int nSignal);

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
    bool m_bMoving = false;
    std::vector<std::string> m_camera;
};

// A PTZ test camera: its picture is a window over a large scene (red grows
// to the right, green downwards), which the head commands move and zoom;
// they come on UDP at the RTSP port's number.
class PtzCameraServer {
public:
    bool Start(int nWidth = 640, int nHeight = 360);
    int Port() const { return m_port; }
    // The window over the scene ("window X Y WIDTH HEIGHT"); empty when the camera does not answer.
    std::string Where() const { return Ask("where"); }
    // The camera's answer to a question of its head ("state" and the like); empty for none.
    std::string Ask(const std::string& question) const;
    // A command to the head, as the device server sends them.
    bool Tell(const std::string& command) const;

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// A fish-eye test camera: a test scene as a 180-degree equidistant lens sees
// it, a circle the picture's height less 48 rows across, centred.
class FisheyeCameraServer {
public:
    bool Start(int nWidth = 1600, int nHeight = 1200);
    int Port() const { return m_port; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// An analysis test camera: the colour bars with someone walking across them in
// the stream's intelligent-video data; a people counter also counts who came
// in and went out.
class AnalysisCameraServer {
public:
    bool Start(bool bPeople, int nWidth = 640, int nHeight = 360);
    int Port() const { return m_port; }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// GStreamer's RTSP server over a 30 s recording whose thirds are red, green
// and blue, played from the start time in the path; it logs each request.
// Hourly, it serves the demo site's day instead: a 10-minute record at the
// start of every hour after the start, of three pictures in turn.
class RecordServer {
public:
    explicit RecordServer(uint32_t nRecordStart, bool bHourly = false)
        : m_nRecordStart(nRecordStart), m_bHourly(bHourly)
    {
    }
    // Before Start: plays whose path starts at this second are refused (404).
    void Refuse(uint32_t nStart) { m_refused.push_back(nStart); }
    bool Start();
    int Port() const { return m_port; }
    std::vector<std::string> Requests() const;
    // The requests on one line, for a failure's message.
    std::string Log() const;
    // Waits for a request holding text among those after the first `after`.
    bool WaitRequest(const std::string& text, size_t after);
    // Kills the server: its streams end without a word, as with a lost server.
    void Stop() { m_process.reset(); }

private:
    uint32_t m_nRecordStart;
    bool m_bHourly;
    std::vector<uint32_t> m_refused;
    kva_test::TempDir m_dir;
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// A camera whose SETUP answer names a multicast group ("239.1.1.1:5000"),
// where GStreamer sends its colour bars, TS without RTP, while a viewer
// plays; it offers nothing else. The group reaches only a network that
// routes it to the loopback (a private namespace).
class MulticastCamera {
public:
    explicit MulticastCamera(std::string strGroup) : m_strGroup(std::move(strGroup)) {}
    bool Start();
    int Port() const { return m_port; }
    // The request lines ("SETUP rtsp://..."), in order.
    std::vector<std::string> Requests() const;
    // How many requests of this method came.
    int CountOf(const std::string& strMethod) const;

private:
    std::string m_strGroup;
    kva_test::TempDir m_dir;
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
};

// Which of red, green and blue fills the middle of the picture (0, 1, 2; -1 none).
int Colour(const QImage& image);
// The seconds into its record a picture of the hourly record server shows in
// the ten squares along its bottom edge; -1 when they are not there.
int RecordSecond(const QImage& picture);

}  // namespace gui_test
