#!/usr/bin/python3
"""A camera whose stream misbehaves on cue, served over RTSP on 127.0.0.1.

    scripted_camera.py PORT STATUS_FILE [--session-length N]

The stream is an ffmpeg-made H.264 clip of 250 pictures at 25 a second, sent
in a loop at rtsp://127.0.0.1:PORT/test as RTP over UDP or interleaved on the
RTSP connection. Picture n shows n in eight vertical stripes, the widest bit
on the left, white for 1 and black for 0; a key frame every 25 pictures. After
each picture sent, STATUS_FILE holds "<picture> <restarts>".

--session-length N  SETUP is answered with a Session id of N characters.

SIGUSR1  the next RTP packet is not sent (one lost packet).
SIGUSR2  the camera restarts: a new SSRC, the sequence number 20000 back, a
         new timestamp base, and the clip goes on from a key frame half a
         loop away.
SIGHUP   nothing is sent for 3 s; then the pictures of the pause go at once,
         and the stream goes on at its pace.

Prints "listening PORT" and runs until killed.
"""
import argparse
import os
import random
import re
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import threading
import time

FRAMES = 250
GOP = 25
WIDTH, HEIGHT = 320, 240
FRAME_S = 0.04
MTU = 1200


def make_clip():
    """The clip's access units, each a list of NAL units without start codes."""
    luma = bytearray()
    for n in range(FRAMES):
        row = bytearray()
        for bit in range(8):
            row += bytes([235 if n >> (7 - bit) & 1 else 16]) * (WIDTH // 8)
        luma += bytes(row) * HEIGHT
    raw = bytearray()
    chroma = bytes([128]) * (WIDTH * HEIGHT // 4)
    for n in range(FRAMES):
        raw += luma[n * WIDTH * HEIGHT:(n + 1) * WIDTH * HEIGHT] + chroma + chroma
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "clip.264")
        subprocess.run(
            ["ffmpeg", "-loglevel", "error", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
             f"{WIDTH}x{HEIGHT}", "-r", "25", "-i", "-", "-c:v", "libx264", "-preset", "ultrafast",
             "-tune", "zerolatency", "-threads", "1", "-g", str(GOP), "-keyint_min", str(GOP), "-bf", "0",
             "-x264-params", "scenecut=0:repeat-headers=1", "-f", "h264", path],
            input=bytes(raw), check=True)
        data = open(path, "rb").read()
    units, pending = [], []
    # A four-byte start code leaves its first zero at the end of the unit before.
    for nal in (n.rstrip(b"\x00") for n in re.split(b"\x00\x00\x01", data)):
        if not nal:
            continue
        pending.append(nal)
        if nal[0] & 0x1F in (1, 5):
            units.append(pending)
            pending = []
    if len(units) != FRAMES:
        raise SystemExit(f"clip has {len(units)} pictures")
    return units


def packets_of(unit):
    """RTP payloads of one access unit: single NAL units or FU-A fragments."""
    out = []
    for nal in unit:
        if len(nal) <= MTU:
            out.append(nal)
            continue
        head, body = nal[0], nal[1:]
        for at in range(0, len(body), MTU):
            piece = body[at:at + MTU]
            fu = head & 0x1F | (0x80 if at == 0 else 0) | (0x40 if at + MTU >= len(body) else 0)
            out.append(bytes([head & 0xE0 | 28, fu]) + piece)
    return out


class Stream:
    def __init__(self, units, status):
        self.units = units
        self.status = status
        self.lock = threading.Lock()
        self.lose = 0
        self.restart = False
        self.pause = False
        self.restarts = 0
        self.ssrc = random.getrandbits(32)
        self.seq = random.randrange(30000, 60000)
        self.ts = random.getrandbits(32)

    def header(self, marker):
        h = struct.pack("!BBHII", 0x80, 96 | (0x80 if marker else 0), self.seq, self.ts, self.ssrc)
        self.seq = (self.seq + 1) & 0xFFFF
        return h

    def run(self, send, alive):
        picture = 0
        due = time.monotonic()
        while alive():
            with self.lock:
                pause, self.pause = self.pause, False
                if self.restart:
                    self.restart = False
                    self.restarts += 1
                    self.ssrc = random.getrandbits(32)
                    self.seq = (self.seq - 20000) & 0xFFFF
                    self.ts = random.getrandbits(32)
                    picture = ((picture + FRAMES // 2 + GOP - 1) // GOP * GOP) % FRAMES
            if pause:
                time.sleep(3.0)
                for _ in range(int(3.0 / FRAME_S)):
                    picture = self.send_picture(send, picture)
                due += 3.0
                continue
            now = time.monotonic()
            if due > now:
                time.sleep(due - now)
            due += FRAME_S
            picture = self.send_picture(send, picture)

    def send_picture(self, send, picture):
        payloads = packets_of(self.units[picture])
        for i, payload in enumerate(payloads):
            packet = self.header(i == len(payloads) - 1) + payload
            with self.lock:
                lost = self.lose > 0
                self.lose -= 1 if lost else 0
            if not lost and not send(packet):
                break
        self.ts = (self.ts + 3600) & 0xFFFFFFFF
        tmp = self.status + ".tmp"
        with open(tmp, "w") as f:
            f.write(f"{picture} {self.restarts}\n")
        os.replace(tmp, self.status)
        return (picture + 1) % FRAMES


def serve(conn, stream, session_length):
    rtp = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    rtp.bind(("127.0.0.1", 0))
    server_port = rtp.getsockname()[1]
    target = None
    interleaved = False
    session = str(random.randrange(10**8, 10**9))
    if session_length:
        session = (session * session_length)[:session_length]
    playing = {"on": False, "gone": False}
    write_lock = threading.Lock()
    buffer = b""

    def write(data):
        try:
            with write_lock:
                conn.sendall(data)
            return True
        except OSError:
            playing["gone"] = True
            return False

    def send(packet):
        if interleaved:
            return write(b"$\x00" + struct.pack("!H", len(packet)) + packet)
        rtp.sendto(packet, target)
        return True

    while True:
        try:
            data = conn.recv(65536)
        except OSError:
            break
        if not data:
            break
        buffer += data
        while b"\r\n\r\n" in buffer:
            head, buffer = buffer.split(b"\r\n\r\n", 1)
            lines = head.decode("latin-1").split("\r\n")
            method = lines[0].split(" ")[0]
            fields = {}
            for line in lines[1:]:
                name, _, value = line.partition(":")
                fields[name.strip().lower()] = value.strip()
            extra = ""
            if method == "SETUP":
                transport = fields.get("transport", "")
                if "TCP" in transport:
                    interleaved = True
                    extra = "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n"
                else:
                    ports = re.search(r"client_port=(\d+)", transport)
                    target = ("127.0.0.1", int(ports.group(1)) if ports else 0)
                    extra = (f"Transport: RTP/AVP/UDP;unicast;client_port={target[1]}-{target[1] + 1};"
                             f"server_port={server_port}-{server_port + 1}\r\n")
                extra += f"Session: {session};timeout=60\r\n"
            elif method == "PLAY":
                extra = f"Session: {session}\r\nRange: npt=0.000-\r\n"
            elif method == "TEARDOWN":
                extra = f"Session: {session}\r\n"
            elif method == "OPTIONS":
                extra = "Public: OPTIONS, DESCRIBE, SETUP, PLAY, TEARDOWN, GET_PARAMETER\r\n"
            body = ""
            if method == "DESCRIBE":
                body = ("v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=camera\r\nc=IN IP4 127.0.0.1\r\nt=0 0\r\n"
                        "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
                        "a=fmtp:96 packetization-mode=1\r\na=control:trackID=0\r\n")
                url = lines[0].split(" ")[1]
                extra = (f"Content-Base: {url}/\r\nContent-Type: application/sdp\r\n"
                         f"Content-Length: {len(body)}\r\n")
            write(f"RTSP/1.0 200 OK\r\nCSeq: {fields.get('cseq', '0')}\r\n{extra}\r\n{body}".encode())
            if method == "PLAY" and not playing["on"]:
                playing["on"] = True
                threading.Thread(target=stream.run, args=(send, lambda: not playing["gone"]),
                                 daemon=True).start()
            if method == "TEARDOWN":
                playing["gone"] = True
    playing["gone"] = True
    conn.close()
    rtp.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("port", type=int)
    parser.add_argument("status")
    parser.add_argument("--session-length", type=int, default=0)
    args = parser.parse_args()
    port = args.port
    status = args.status
    units = make_clip()
    streams = []

    def cue(change):
        def handler(_signum, _frame):
            for s in streams:
                with s.lock:
                    change(s)
        return handler

    signal.signal(signal.SIGUSR1, cue(lambda s: setattr(s, "lose", 1)))
    signal.signal(signal.SIGUSR2, cue(lambda s: setattr(s, "restart", True)))
    signal.signal(signal.SIGHUP, cue(lambda s: setattr(s, "pause", True)))
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", port))
    listener.listen(16)
    # Port 0: the system picks one, which no other program can hold.
    print("listening", listener.getsockname()[1], flush=True)
    while True:
        conn, _ = listener.accept()
        stream = Stream(units, status)
        streams.append(stream)
        threading.Thread(target=serve, args=(conn, stream, args.session_length), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
