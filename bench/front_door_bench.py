#!/usr/bin/env python3
"""Hostile peers against the server's front door: what the server holds, and how soon it answers someone else.

    bench/front_door_bench.py [--bin build/bin] [--hold 3]

A fresh nevaro-server runs on free loopback ports with a data folder of its own. Each attack comes from 127.0.0.1
and lasts --hold seconds, while a bystander on 127.0.0.2 asks for a random key and loads a page every 100 ms. For
each attack the script prints the server's resident size at its end (and the most it reached), the bystander's
slowest answer, and the resident size once the attacker has gone:

- idle sockets: 1000 connections on the web port and 1000 on the session port, sending nothing;
- unproven bodies: 990 tunnel requests announcing 4 MiB bodies, sent as fast as the server reads;
- one key, many bodies: 990 service requests of 1 MiB under one random key;
- many keys, many bodies: 990 service requests of 1 MiB, each under a key of its own (the newest first);
- key flood: 100,000 key requests on 10 kept connections.
"""

import argparse
import os
import re
import select
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ATTACKER = "127.0.0.1"
BYSTANDER = "127.0.0.2"
KEY_PATH = b"/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=41"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def memory(pid):
    fields = {}
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        name, _, value = line.partition(":")
        if name in ("VmRSS", "VmHWM"):
            fields[name] = int(value.split()[0]) // 1024
    return fields["VmRSS"], fields["VmHWM"]


def connect(port, source=ATTACKER, blocking=False):
    s = socket.socket()
    s.bind((source, 0))
    s.setblocking(True)
    s.settimeout(5)
    try:
        s.connect(("127.0.0.1", port))
    except OSError:
        s.close()
        return None
    s.setblocking(blocking)
    return s


def exchange(port, request):
    """One request from the bystander; the answer's head and body, or None."""
    s = connect(port, BYSTANDER, blocking=True)
    if s is None:
        return None
    try:
        s.sendall(request)
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = s.recv(65536)
            if not chunk:
                return None
            data += chunk
        head, _, body = data.partition(b"\r\n\r\n")
        length = int(re.search(rb"Content-Length: (\d+)", head).group(1))
        while len(body) < length:
            chunk = s.recv(65536)
            if not chunk:
                return None
            body += chunk
        return head, body
    except OSError:
        return None
    finally:
        s.close()


def bystander_probe(port):
    """Seconds that a key request and a page take together; None when either failed."""
    start = time.monotonic()
    for target in (KEY_PATH, b"/"):
        answer = exchange(port, b"GET " + target + b" HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n")
        if answer is None or b" 200 " not in answer[0].split(b"\r\n")[0]:
            return None
    return time.monotonic() - start


def fetch_key(sock):
    sock.sendall(b"GET " + KEY_PATH + b" HTTP/1.1\r\nHost: h\r\n\r\n")
    data = b""
    while b"\r\n\r\n" not in data or len(data.partition(b"\r\n\r\n")[2]) < 44:
        data += sock.recv(65536)
    cookie = re.search(rb"Set-Cookie: (NVKEY=[0-9a-f]+)", data).group(1)
    return cookie


def hold(server, port, sockets, payload, seconds):
    """Keeps the sockets sending `payload` as fast as the server takes it, probing the bystander meanwhile."""
    worst = 0.0
    failures = 0
    peak = 0
    end = time.monotonic() + seconds
    next_probe = 0.0
    live = [s for s in sockets if s is not None]
    while time.monotonic() < end:
        if payload and live:
            poller = select.poll()
            by_fd = {s.fileno(): s for s in live}
            for fd in by_fd:
                poller.register(fd, select.POLLOUT)
            for fd, events in poller.poll(50):
                s = by_fd[fd]
                try:
                    if events & select.POLLOUT:
                        s.send(payload)
                    else:
                        live.remove(s)
                except OSError:
                    live.remove(s)
        else:
            time.sleep(0.05)
        if time.monotonic() >= next_probe:
            took = bystander_probe(port)
            if took is None:
                failures += 1
            else:
                worst = max(worst, took)
            next_probe = time.monotonic() + 0.1
        peak = max(peak, memory(server.pid)[0])
    return peak, worst, failures


def report(name, server, port, sockets, peak, worst, failures):
    states = {}
    for s in sockets:
        state = classify(s)
        states[state] = states.get(state, 0) + 1
    rss, _ = memory(server.pid)
    for s in sockets:
        if s is not None:
            s.close()
    time.sleep(1.0)
    after, _ = memory(server.pid)
    shown = ", ".join(f"{count} {state}" for state, count in sorted(states.items()))
    print(f"{name}: {shown}; {rss} MiB at the end, {peak} MiB at most, {after} MiB after; "
          f"bystander slowest {worst * 1000:.0f} ms, {failures} failed")


def classify(s):
    """"kept" while the server holds the connection without a word, its answer's status, or "closed"."""
    if s is None:
        return "not connected"
    try:
        poller = select.poll()
        poller.register(s.fileno(), select.POLLIN)
        if not poller.poll(0):
            return "kept"
        data = s.recv(65536, socket.MSG_PEEK)
        if data.startswith(b"HTTP/1.1 "):
            return "answered " + data[9:12].decode()
        return "closed"
    except OSError:
        return "closed"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=str(Path(__file__).resolve().parent.parent / "build" / "bin"))
    parser.add_argument("--hold", type=float, default=3.0)
    args = parser.parse_args()

    import resource
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 8192), hard))

    with tempfile.TemporaryDirectory() as data:
        web, session = free_port(), free_port()
        server = subprocess.Popen([os.path.join(args.bin, "nevaro-server"), "--data", data, "--web-port", str(web),
                                   "--session-port", str(session), "--voice-port", "0"],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        try:
            server.stdout.readline()
            time.sleep(0.5)
            print(f"at rest: {memory(server.pid)[0]} MiB")

            sockets = [connect(web) for _ in range(1000)] + [connect(session) for _ in range(1000)]
            report("idle sockets", server, web, sockets, *hold(server, web, sockets, b"", args.hold))

            sockets = [connect(web) for _ in range(990)]
            for s in sockets:
                if s is not None:
                    s.send(b"POST /tcp HTTP/1.1\r\nHost: h\r\nContent-Length: 4194304\r\n\r\n")
            report("unproven bodies", server, web, sockets, *hold(server, web, sockets, b"x" * 65536, args.hold))

            keyer = connect(web, blocking=True)
            cookie = fetch_key(keyer)
            keyer.close()
            head = b"POST /getServer.aspx HTTP/1.1\r\nHost: h\r\nContent-Length: 1048564\r\nCookie: " + cookie + b"\r\n\r\n"
            sockets = [connect(web) for _ in range(990)]
            for s in sockets:
                if s is not None:
                    s.send(head)
            report("one key, many bodies", server, web, sockets, *hold(server, web, sockets, b"x" * 65536, args.hold))

            keyer = connect(web, blocking=True)
            cookies = [fetch_key(keyer) for _ in range(990)]
            keyer.close()
            sockets = [connect(web) for _ in range(990)]
            for s, c in zip(sockets, reversed(cookies)):
                if s is not None:
                    s.send(b"POST /getServer.aspx HTTP/1.1\r\nHost: h\r\nContent-Length: 1048564\r\nCookie: " + c +
                           b"\r\n\r\n")
            report("many keys, many bodies", server, web, sockets,
                   *hold(server, web, sockets, b"x" * 65536, args.hold))

            start = time.monotonic()
            flooders = [connect(web, blocking=True) for _ in range(10)]
            request = b"GET " + KEY_PATH + b" HTTP/1.1\r\nHost: h\r\n\r\n"
            answered = 0
            for _ in range(100):
                for s in flooders:
                    s.sendall(request * 100)
                for s in flooders:
                    data = b""
                    while data.count(b"HTTP/1.1 200") < 100:
                        data += s.recv(1 << 20)
                    answered += data.count(b"HTTP/1.1 200")
            took = time.monotonic() - start
            probe = bystander_probe(web)
            print(f"key flood: {answered} keys in {took:.1f} s ({answered / took:.0f} a second); "
                  f"{memory(server.pid)[0]} MiB; bystander {probe * 1000 if probe else -1:.0f} ms")
            for s in flooders:
                s.close()
        finally:
            server.terminate()
            server.wait(10)


if __name__ == "__main__":
    sys.exit(main())
