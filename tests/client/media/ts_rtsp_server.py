#!/usr/bin/python3
"""A live test picture as an MPEG-2 transport stream over RTP, on 127.0.0.1.

    ts_rtsp_server.py PORT [WIDTH HEIGHT]

The stream is at rtsp://127.0.0.1:PORT/live, H.264 in TS packets, SMPTE
colour bars at 25 fps. A query after the path (the platform's "?token=...")
is accepted on every request, as the platform's media servers do: a small
relay on PORT drops it before GStreamer's server, which listens on a port of
its own, sees the request. Prints "listening PORT" and runs until killed.
"""
import re
import socket
import sys
import threading

import gi

gi.require_version("Gst", "1.0")
gi.require_version("GstRtspServer", "1.0")
from gi.repository import GLib, Gst, GstRtspServer  # noqa: E402

REQUEST_LINE = re.compile(rb"^([A-Z_]+) (rtsp://[^ ?]*)\?[^ ]* (RTSP/1\.0)")


def client_to_server(src, dst):
    data = b""
    try:
        while True:
            chunk = src.recv(65536)
            if not chunk:
                break
            data += chunk
            while data:
                if data[:1] == b"$":  # interleaved RTCP: passed on as it is
                    if len(data) < 4:
                        break
                    n = 4 + int.from_bytes(data[2:4], "big")
                    if len(data) < n:
                        break
                    dst.sendall(data[:n])
                    data = data[n:]
                    continue
                end = data.find(b"\r\n\r\n")
                if end < 0:
                    break
                head = data[: end + 4]
                length = re.search(rb"Content-Length:\s*(\d+)", head, re.I)
                total = end + 4 + (int(length.group(1)) if length else 0)
                if len(data) < total:
                    break
                message, data = data[:total], data[total:]
                dst.sendall(REQUEST_LINE.sub(rb"\1 \2 \3", message, count=1))
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def server_to_client(src, dst):
    try:
        while True:
            chunk = src.recv(65536)
            if not chunk:
                break
            dst.sendall(chunk)
    except OSError:
        pass
    for s in (src, dst):
        try:
            s.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def relay(port, inner):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(16)
    print("listening", port, flush=True)
    while True:
        conn, _ = listener.accept()
        try:
            upstream = socket.create_connection(("127.0.0.1", inner))
        except OSError:
            conn.close()
            continue
        threading.Thread(target=client_to_server, args=(conn, upstream), daemon=True).start()
        threading.Thread(target=server_to_client, args=(upstream, conn), daemon=True).start()


def main():
    port = int(sys.argv[1])
    width = int(sys.argv[2]) if len(sys.argv) > 2 else 320
    height = int(sys.argv[3]) if len(sys.argv) > 3 else 240
    Gst.init(None)
    server = GstRtspServer.RTSPServer()
    server.set_address("127.0.0.1")
    server.set_service("0")
    factory = GstRtspServer.RTSPMediaFactory()
    factory.set_launch(
        "( videotestsrc is-live=true pattern=smpte "
        f"! video/x-raw,width={width},height={height},framerate=25/1 "
        "! x264enc tune=zerolatency speed-preset=ultrafast key-int-max=25 "
        "! mpegtsmux ! rtpmp2tpay name=pay0 pt=33 )"
    )
    factory.set_shared(False)
    server.get_mount_points().add_factory("/live", factory)
    if server.attach(None) == 0:
        print("cannot listen", file=sys.stderr, flush=True)
        return 1
    threading.Thread(target=relay, args=(port, server.get_bound_port()), daemon=True).start()
    GLib.MainLoop().run()
    return 0


if __name__ == "__main__":
    sys.exit(main())
