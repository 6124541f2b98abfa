#!/usr/bin/python3
"""A live test picture over RTSP on 127.0.0.1 for the media transit tests.

    transit_rtsp_server.py PORT MOUNT CODEC [MTU [SEQ]]

CODEC is h264 or h265 for a live picture, or file=PATH for an H.264 MP4
file played from its start; MTU is the payloader's (default 1400); SEQ the first
RTP sequence number (default: random). RTP over UDP
and interleaved TCP are both offered. Prints "listening PORT", then "paused"
each time a PAUSE has stopped a client's stream; runs until killed.
"""
import sys

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402


def main():
    port, mount, codec = sys.argv[1], sys.argv[2], sys.argv[3]
    mtu = int(sys.argv[4]) if len(sys.argv) > 4 else 1400
    seq = f" seqnum-offset={int(sys.argv[5])}" if len(sys.argv) > 5 else ""
    Gst.init(None)
    if codec == "h265":
        enc = "x265enc tune=zerolatency speed-preset=ultrafast key-int-max=25 ! rtph265pay"
    else:
        enc = "x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 ! rtph264pay"
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service(port)
    factory = GstRtspServer.RTSPMediaFactory()
    if codec.startswith("file="):
        factory.set_launch(
            f"( filesrc location={codec[5:]} ! qtdemux ! h264parse "
            f"! rtph264pay name=pay0 pt=96 config-interval=1 mtu={mtu}{seq} )"
        )
    else:
        factory.set_launch(
            "( videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 "
            f"! {enc} name=pay0 pt=96 config-interval=1 mtu={mtu}{seq} )"
        )
    factory.set_shared(False)
    server.get_mount_points().add_factory(mount, factory)
    # The client's pause-request signal comes once the media is paused and answered.
    server.connect(
        "client-connected",
        lambda _s, client: client.connect("pause-request", lambda *_: print("paused", flush=True)),
    )
    if server.attach(None) == 0:
        print("cannot listen on port", port, file=sys.stderr, flush=True)
        return 1
    print("listening", server.get_bound_port(), flush=True)
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
