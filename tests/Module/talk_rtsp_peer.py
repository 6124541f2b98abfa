#!/usr/bin/python3
"""A talking device for the media transit tests.

    talk_rtsp_peer.py PORT RECV_PORT OUT [GROUP:GPORT]

Answers RTSP on 127.0.0.1:PORT; SETUP offers server_port RECV_PORT, where a
GStreamer pipeline depayloads PCMU, decodes it and appends the 16-bit samples
to OUT. PLAY starts a GStreamer PCMU tone towards the client port; PAUSE
holds it. With GROUP:GPORT it is a camera offering multicast instead:
SETUP answers with the group and PLAY sends a live H.264 picture to it.
A SETUP that asks for interleaved transport gets it: the tone goes out in
"$" frames on the RTSP connection, and the frames the client sends there are
decoded into OUT the same way.
Each RTSP connection is served on a thread of its own, so several talks
run at once. PORT and RECV_PORT 0 are ports the system picks. Prints
"listening PORT" once it listens, runs until killed.
"""
import re
import socket
import struct
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
from gi.repository import Gst  # noqa: E402


def main():
    port, recv_port, out = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    group, gport = (sys.argv[4].split(":") + [""])[:2] if len(sys.argv) > 4 else ("", "")
    Gst.init(None)
    receiver = Gst.parse_launch(
        f"udpsrc name=heard address=127.0.0.1 port={recv_port} "
        'caps="application/x-rtp,media=audio,clock-rate=8000,encoding-name=PCMU" '
        f"! rtppcmudepay ! mulawdec ! filesink location={out} sync=false buffer-mode=unbuffered"
    )
    receiver.set_state(Gst.State.PLAYING)
    # The port it bound, the one it picked for 0.
    recv_port = receiver.get_by_name("heard").get_property("port")

    def serve(conn):
        sender = None
        data = b""
        client_port = 0
        interleaved = False
        write_lock = threading.Lock()
        tcp_in = None

        def send_frame(sink, conn=conn, write_lock=write_lock):
            sample = sink.emit("pull-sample")
            buf = sample.get_buffer()
            ok, info = buf.map(Gst.MapFlags.READ)
            if ok:
                packet = bytes(info.data)
                buf.unmap(info)
                with write_lock:
                    try:
                        conn.sendall(b"$\x00" + struct.pack(">H", len(packet)) + packet)
                    except OSError:
                        pass
            return Gst.FlowReturn.OK

        while True:
            chunk = conn.recv(4096)
            if not chunk:
                break
            data += chunk
            while data:
                if data[:1] == b"$":
                    if len(data) < 4:
                        break
                    length = struct.unpack(">H", data[2:4])[0]
                    if len(data) < 4 + length:
                        break
                    channel, packet, data = data[1], data[4:4 + length], data[4 + length:]
                    if channel == 0 and tcp_in is not None:
                        tcp_in.get_by_name("src").emit("push-buffer", Gst.Buffer.new_wrapped(packet))
                    continue
                if b"\r\n\r\n" not in data:
                    break
                head, data = data.split(b"\r\n\r\n", 1)
                text = head.decode("latin-1")
                method = text.split(" ", 1)[0]
                cseq = re.search(r"CSeq:\s*(\d+)", text, re.I)
                extra = ""
                if method == "SETUP" and "interleaved=" in text:
                    interleaved = True
                    client_port = 0
                    extra = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                    receiver.set_state(Gst.State.NULL)
                    tcp_in = Gst.parse_launch(
                        'appsrc name=src is-live=true format=time '
                        'caps="application/x-rtp,media=audio,clock-rate=8000,encoding-name=PCMU,payload=0" '
                        f"! rtppcmudepay ! mulawdec ! filesink location={out} sync=false buffer-mode=unbuffered"
                    )
                    tcp_in.set_state(Gst.State.PLAYING)
                elif method == "SETUP":
                    m = re.search(r"client_port=(\d+)", text)
                    client_port = int(m.group(1)) if m else 0
                    extra = (f"Transport: RTP/AVP/UDP;unicast;client_port={client_port}-{client_port + 1};"
                             f"server_port={recv_port}-{recv_port + 1}\r\n")
                    if group:
                        client_port = 1
                        extra = f"Transport: RTP/AVP;multicast;destination={group};ttl=1;port={gport}-{int(gport) + 1}\r\n"
                if method in ("SETUP", "PLAY", "PAUSE", "TEARDOWN", "GET_PARAMETER"):
                    extra += "Session: 7788;timeout=60\r\n"
                if method == "PLAY" and sender is not None:
                    sender.set_state(Gst.State.PLAYING)
                if method == "PLAY" and group and sender is None:
                    sender = Gst.parse_launch(
                        "videotestsrc is-live=true ! video/x-raw,width=320,height=240,framerate=25/1 "
                        "! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 ! rtph264pay "
                        f"! udpsink host={group} port={gport} auto-multicast=true ttl-mc=1"
                    )
                    sender.set_state(Gst.State.PLAYING)
                if method == "PLAY" and interleaved and sender is None:
                    sender = Gst.parse_launch(
                        "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! mulawenc "
                        "! rtppcmupay ! appsink name=sink emit-signals=true sync=false"
                    )
                    sender.get_by_name("sink").connect("new-sample", send_frame)
                    sender.set_state(Gst.State.PLAYING)
                if method == "PLAY" and client_port and sender is None:
                    sender = Gst.parse_launch(
                        "audiotestsrc is-live=true ! audio/x-raw,rate=8000,channels=1 ! mulawenc "
                        f"! rtppcmupay ! udpsink host=127.0.0.1 port={client_port}"
                    )
                    sender.set_state(Gst.State.PLAYING)
                if method == "PAUSE" and sender is not None:
                    sender.set_state(Gst.State.PAUSED)
                if method == "TEARDOWN" and sender is not None:
                    sender.set_state(Gst.State.NULL)
                    sender = None
                reply = f"RTSP/1.0 200 OK\r\nCSeq: {cseq.group(1) if cseq else 0}\r\n{extra}\r\n"
                with write_lock:
                    conn.sendall(reply.encode())
        if tcp_in is not None:
            tcp_in.set_state(Gst.State.NULL)
        conn.close()
        if sender is not None:
            sender.set_state(Gst.State.NULL)
            sender = None

    srv = socket.socket()
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", port))
    srv.listen(4)
    print("listening", srv.getsockname()[1], flush=True)
    # Each connection is a talk of its own: several devices talk at once (a broadcast).
    while True:
        conn, _ = srv.accept()
        threading.Thread(target=serve, args=(conn,), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
