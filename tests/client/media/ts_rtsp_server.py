#!/usr/bin/python3
"""A live test picture as an MPEG-2 transport stream over RTP, on 127.0.0.1.

    [TS_SERVER_SHARED=1] ts_rtsp_server.py PORT [WIDTH HEIGHT [moving | ptz | fisheye | ivs | people]]

The stream is at rtsp://127.0.0.1:PORT/live (and /test), H.264 in TS packets, SMPTE
colour bars at 25 fps. A PTZ camera (ptz) shows a window over a large scene
instead, steered by commands on UDP port PORT (ptz_scene.py tells them). A fish-eye
camera (fisheye) shows a test scene as an equidistant lens sees it: a circle
of the picture's height less 48 rows, centred (ffmpeg draws it once at start,
10 fps). An analysis camera (ivs) sends with its pictures, five times a
second, the box of someone walking across it as intelligent-video data: an
H.264 SEI message of unregistered user data whose UUID is "KVA.IVS.DATA.v01",
then a BER length and records of int32 type, int32 length and the bytes; a
people counter (people) sends the walker too and, each second, how many came
in and went out. A query after the path (the platform's "?token=...")
is accepted on every request, as the platform's media servers do: a small
relay on PORT drops it before GStreamer's server, which listens on a port of
its own, sees the request. PORT 0 takes a free port (not with ptz). Prints
"listening PORT" and runs until killed.
"""
import os
import struct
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


IVS_KEY = b"KVA.IVS.DATA.v01"


def ivs_unit(n, people):
    """The intelligent-video data of the n-th fifth of a second."""
    obj = bytearray(680)
    left = 512 + (n % 40) * 160
    struct.pack_into("<i", obj, 0, 1 + n // 40)
    struct.pack_into("<iiii", obj, 140, left, 2560, left + 1024, 5632)
    records = struct.pack("<ii", 1, len(obj)) + bytes(obj)
    if people and n % 5 == 0:
        count = bytearray(200)
        second = n // 5
        struct.pack_into("<i", count, 176, (1, 0, 2, 1)[second % 4])
        struct.pack_into("<i", count, 196, (0, 1, 0, 1)[second % 4])
        records += struct.pack("<ii", 16777216, len(count)) + bytes(count)
    return IVS_KEY + b"\x82" + struct.pack(">H", len(records)) + records


def sei_nal(unit):
    """An SEI NAL unit of unregistered user data (the unit starts with its UUID)."""
    size = len(unit)
    payload = bytes([5]) + b"\xff" * (size // 255) + bytes([size % 255]) + unit + b"\x80"
    escaped = bytearray()
    zeros = 0
    for byte in payload:
        if zeros >= 2 and byte <= 3:
            escaped.append(3)
            zeros = 0
        escaped.append(byte)
        zeros = zeros + 1 if byte == 0 else 0
    return b"\x00\x00\x00\x01\x06" + bytes(escaped)


def with_sei(au, sei):
    """The access unit with the SEI before its first slice."""
    at = 0
    while True:
        at = au.find(b"\x00\x00\x01", at)
        if at < 0 or at + 3 >= len(au):
            return au + sei
        if au[at + 3] & 0x1F in (1, 5):
            start = at - 1 if at > 0 and au[at - 1] == 0 else at
            return au[:start] + sei + au[start:]
        at += 3


def feed_ivs(media, people):
    """Moves each picture of one viewer's stream to the muxer, every fifth of
    a second with the data of that moment."""
    pipeline = media.get_element()
    sink = pipeline.get_by_name("pictures")
    src = pipeline.get_by_name("analysed")
    state = {"frames": 0}

    def on_sample(appsink):
        sample = appsink.emit("pull-sample")
        if sample is None:
            return Gst.FlowReturn.EOS
        buffer = sample.get_buffer()
        ok, info = buffer.map(Gst.MapFlags.READ)
        if not ok:
            return Gst.FlowReturn.ERROR
        au = bytes(info.data)
        buffer.unmap(info)
        n = state["frames"]
        state["frames"] += 1
        if n % 5 == 0:
            au = with_sei(au, sei_nal(ivs_unit(n // 5, people)))
        out = Gst.Buffer.new_wrapped(au)
        out.pts, out.dts, out.duration = buffer.pts, buffer.dts, buffer.duration
        if buffer.has_flags(Gst.BufferFlags.DELTA_UNIT):
            out.set_flags(Gst.BufferFlags.DELTA_UNIT)
        src.set_caps(sample.get_caps())
        return src.emit("push-buffer", out)

    sink.connect("new-sample", on_sample)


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
    encoder = "! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 "
    if mode in ("ivs", "people"):
        # The pictures pass through here, where their data goes into them.
        encoder += (
            "! video/x-h264,stream-format=byte-stream,alignment=au "
            "! appsink name=pictures emit-signals=true sync=false "
            "appsrc name=analysed is-live=true format=time "
        )
        factory.connect("media-configure", lambda _factory, media: feed_ivs(media, mode == "people"))
    factory.set_launch(f"( {source} {encoder}! mpegtsmux ! rtpmp2tpay name=pay0 pt=33 )")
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
