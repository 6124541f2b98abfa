#!/usr/bin/python3
"""A media gateway for the media transit tests.

    rtsp_redirector.py PORT TARGET LOG

Answers every SETUP on 127.0.0.1:PORT with 302 and Location TARGET, any other
request with 200, and appends each request line to LOG. Prints
"listening PORT", runs until killed.
"""
import re
import socket
import sys
import threading


def serve(conn, target, log):
    data = b""
    while True:
        chunk = conn.recv(4096)
        if not chunk:
            break
        data += chunk
        while b"\r\n\r\n" in data:
            head, data = data.split(b"\r\n\r\n", 1)
            text = head.decode("latin-1")
            with open(log, "a") as f:
                f.write(text.split("\r\n", 1)[0] + "\n")
            cseq = re.search(r"CSeq:\s*(\d+)", text, re.I)
            cseq = cseq.group(1) if cseq else "0"
            if text.startswith("SETUP "):
                reply = f"RTSP/1.0 302 Moved Temporarily\r\nCSeq: {cseq}\r\nLocation: {target}\r\n\r\n"
            else:
                reply = f"RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\n\r\n"
            conn.sendall(reply.encode())
    conn.close()


def main():
    port, target, log = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    srv = socket.socket()
    srv.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    srv.bind(("127.0.0.1", port))
    srv.listen(8)
    # Port 0: the system picks one, which no other program can hold.
    print("listening", srv.getsockname()[1], flush=True)
    while True:
        conn, _ = srv.accept()
        threading.Thread(target=serve, args=(conn, target, log), daemon=True).start()


if __name__ == "__main__":
    sys.exit(main())
