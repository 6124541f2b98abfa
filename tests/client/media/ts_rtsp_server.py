#!/usr/bin/python3
"""A live test picture as an MPEG-2 transport stream over RTP, on 127.0.0.1.

    [TS_SERVER_SHARED=1] ts_rtsp_server.py PORT [WIDTH HEIGHT [moving | ptz | fisheye]]

The stream is at rtsp://127.0.0.1:PORT/live (and /test), H.264 in TS packets, SMPTE
colour bars at 25 fps. A PTZ camera (ptz) shows a window over a large scene
instead, steered by commands on UDP port PORT (ptz_scene.py tells them). A fish-eye
camera (fisheye) shows a test scene as an equidistant lens sees it: a circle
of the picture's height less 48 rows, centred (ffmpeg draws it once at start,
10 fps). A query after the path (the platform's "?token=...")
is accepted on every request, as the platform's media servers do: a small
relay on PORT drops it before GStreamer's server, which listens on a port of
its own, sees the request. PORT 0 takes a free port (not with ptz). Prints
"listening PORT" and runs until killed.
"""
import os
import subprocess
import sys
import tempfile
import threading

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures", "rtsp"))
from rtsp_query_relay import relay  # noqa: E402
from ptz_scene import PtzHead  # noqa: E402

def fisheye_source(width, height):
    """The test scene through a 180-degree lens, as a still picture repeated live."""
    d = 2 * ((height - 48) // 2)
    r = d // 2
    picture = os.path.join(tempfile.mkdtemp(prefix="fisheye-"), "lens.png")
    outside = f"gt(hypot(X-{r}\\,Y-{r})\\,{r})"
    mask = ":".join(f"{c}='if({outside}\\,0\\,{c}(X\\,Y))'" for c in "rgb")
    subprocess.run(
        ["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", f"testsrc=s={2 * d}x{d}:d=1", "-vf",
         f"v360=input=e:output=fisheye:h_fov=180:v_fov=180:w={d}:h={d},format=rgb24,geq={mask},"
         f"pad={width}:{height}:{(width - d) // 2}:{(height - d) // 2}:black",
         "-frames:v", "1", picture],
        check=True)
    return (f"filesrc location={picture} ! pngdec ! videoconvert ! imagefreeze is-live=true "
            f"! video/x-raw,format=I420,width={width},height={height},framerate=10/1")


def main():
    port = int(sys.argv[1])
    width = int(sys.argv[2]) if len(sys.argv) > 2 else 320
    height = int(sys.argv[3]) if len(sys.argv) > 3 else 240
    mode = sys.argv[4] if len(sys.argv) > 4 else ""
    moving = " horizontal-speed=4" if mode == "moving" else ""
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    factory = GstRtspServer.RTSPMediaFactory()
    source = (
        f"videotestsrc is-live=true pattern=smpte{moving} "
        f"! video/x-raw,width={width},height={height},framerate=25/1"
    )
    if mode == "fisheye":
        source = fisheye_source(width, height)
    if mode == "ptz":
        head = PtzHead(port, width, height)
        source = head.launch()
        factory.connect("media-configure", lambda _factory, media: head.on_media(media))
    factory.set_launch(
        f"( {source} "
        "! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 "
        "! mpegtsmux ! rtpmp2tpay name=pay0 pt=33 )"
    )
    # TS_SERVER_SHARED=1: one encoder per mount, whatever the number of
    # viewers; each viewer joins the running stream (PAT/PMT and a key frame
    # every second). Otherwise each viewer gets a stream of its own from its start.
    factory.set_shared(os.environ.get("TS_SERVER_SHARED") == "1")
    server.get_mount_points().add_factory("/live", factory)
    server.get_mount_points().add_factory("/test", factory)
    if server.attach(None) == 0:
        print("cannot listen", file=sys.stderr, flush=True)
        return 1
    threading.Thread(target=relay, args=(port, server.get_bound_port()), daemon=True).start()
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
