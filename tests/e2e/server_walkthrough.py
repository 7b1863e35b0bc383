#!/usr/bin/env python3
"""Follows docs/server.md's "From install to backup" as an administrator would: every indented command of that
section, read from the document itself and run in order against the real server. Only what cannot run here is
rewritten (REWRITES below); then what the text promises is checked."""

import argparse
import os
import queue
import re
import shlex
import shutil
import signal
import socket
import sqlite3
import stat
import subprocess
import sys
import tarfile
import tempfile
import threading
import time

SECTION = "## From install to backup"

# What a test cannot do as the document says, and what it does instead. Applied in order to every command line;
# a line that a rewrite turns into None is skipped.
REWRITES = [
    # The system user: the test runs everything as the user it runs as, root or not.
    (r"^sudo useradd .*$", None),
    (r"(^|\| )sudo -u nevaro ", r"\1"),
    (r"(^|\| )sudo ", r"\1"),
    (r"\s-o nevaro -g nevaro\b", ""),
    (r"\s-o nevaro\b", ""),
    # The data and backup folders: temporary ones.
    (r"/var/lib\b", "{root}/lib"),
    (r"/var/backups\b", "{root}/backups"),
    # Every address: loopback, on free ports.
    (r"--listen any\b", "--listen 127.0.0.1 --web-port {web} --session-port {session} --voice-port {voice}"),
    # The installed program: the build's.
    (r"(^|\| )nevaro-server\b", r"\1{bin}"),
]


def rewrite(line, values):
    for pattern, replacement in REWRITES:
        if re.search(pattern, line):
            if replacement is None:
                return None
            for name, value in values.items():
                replacement = replacement.replace("{" + name + "}", str(value))
            line = re.sub(pattern, replacement, line)
    return line


def section_commands(text):
    """The indented lines of the section, block by block, without the blocks that show output."""
    start = text.index(SECTION + "\n")
    end = text.find("\n## ", start + len(SECTION))
    lines = text[start:end if end >= 0 else len(text)].splitlines()
    commands = []
    block = []
    for line in lines + [""]:
        if line.startswith("    "):
            block.append(line[4:])
            continue
        if block and not block[0].startswith("nevaro-server:"):
            commands.extend(block)
        block = []
    return commands, "\n".join(lines)


def free_port(kind):
    with socket.socket(socket.AF_INET, kind) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def mode(path):
    return stat.S_IMODE(os.stat(path).st_mode)


class Server:
    def __init__(self, command):
        self.process = subprocess.Popen(shlex.split(command), stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        text=True, start_new_session=True)
        self.lines = queue.Queue()
        self.log = []
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))

    def wait_for(self, pattern, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.1)
            except queue.Empty:
                if not self.reader.is_alive() and self.lines.empty():
                    break
                continue
            self.log.append(line)
            if re.search(pattern, line):
                return line
        raise AssertionError(f"no log line matching {pattern!r}; log so far:\n" + "\n".join(self.log))

    def stop(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGTERM)
        status = self.process.wait(timeout=10)
        return status


def accounts(database):
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        return dict(db.execute("SELECT login, token FROM accounts"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True, help="folder of the built nevaro-server")
    parser.add_argument("--docs", required=True, help="docs/server.md")
    arguments = parser.parse_args()

    text = open(arguments.docs, encoding="utf-8").read()
    commands, prose = section_commands(text)
    assert "kill -HUP" in prose, "the section no longer says how to send SIGHUP"
    root = tempfile.mkdtemp(prefix="nevaro-walkthrough-")
    values = {"root": root, "bin": os.path.join(os.path.abspath(arguments.bin), "nevaro-server"),
              "web": free_port(socket.SOCK_STREAM), "session": free_port(socket.SOCK_STREAM),
              "voice": free_port(socket.SOCK_DGRAM)}
    data = os.path.join(root, "lib", "nevaro")
    backups = os.path.join(root, "backups", "nevaro")
    database = os.path.join(data, "nevaro.db")
    os.makedirs(os.path.join(root, "lib"))
    os.makedirs(os.path.join(root, "backups"))
    ready_example = re.search(r"^    (nevaro-server ready: .*8472)$", text, re.M).group(1)
    ready = re.escape(ready_example)
    for documented, actual in (("8470", values["web"]), ("8471", values["session"]), ("8472", values["voice"])):
        ready = ready.replace(documented, str(actual))
    server = None
    state = {}

    # The installed version answers as the section's first step says.
    version = subprocess.run([values["bin"], "--version"], capture_output=True, text=True, timeout=10)
    assert "`nevaro-server --version`" in prose and version.returncode == 0 and version.stdout.startswith(
        "nevaro-server "), version

    def run(command, stdin=""):
        done = subprocess.run(command, shell=True, input=stdin, capture_output=True, text=True, timeout=20)
        assert done.returncode == 0, f"{command}\n  exit {done.returncode}\n{done.stdout}{done.stderr}"
        return done.stdout

    def start(command):
        nonlocal server
        server = Server(command)
        server.wait_for("^" + ready + "$")

    def made_data_folder(command):
        run(command)
        assert mode(data) == 0o700, oct(mode(data))
        # The settings step: the voice group, and two files of the folder with modes of their own.
        with open(os.path.join(data, "server.ini"), "w") as f:
            f.write(f"[voice]\naddress = 127.0.0.1\nport = {values['voice']}\n")
        os.chmod(os.path.join(data, "server.ini"), 0o600)
        with open(os.path.join(data, "dialin.txt"), "w") as f:
            f.write("DE; Germany; +49 30 1234 5678\n")
        os.chmod(os.path.join(data, "dialin.txt"), 0o640)

    def added(command):
        run(command)
        state["token"] = accounts(database)["alice"]

    def listed(command):
        logins = run(command).splitlines()
        others = [login for login in logins if login != "alice"]
        assert len(logins) == 2 and len(others) == 1 and others[0].endswith("(the shared account)"), logins

    def password_set(command):
        run(command, stdin="another password\n")
        assert accounts(database)["alice"] != state["token"]

    def removed(command):
        said = run(command)
        assert re.search(r"alice removed, with 0 profiles and 0 planned meetings", said), said
        assert "alice" not in accounts(database)
        # An account that stays, for the backup.
        run(f"{values['bin']} --data {data} add-account keeper", stdin="kept password\n")
        # Changing settings: the server says on SIGHUP what is in force now.
        with open(os.path.join(data, "server.ini"), "a") as f:
            f.write("[branding]\nwelcome_seconds = 7\n")
        os.kill(server.process.pid, signal.SIGHUP)
        server.wait_for(r"nevaro-server: SIGHUP: read server\.ini.*now in force: .*welcome_seconds")
        assert server.process.poll() is None

    def made_backup_folder(command):
        run(command)
        assert mode(backups) == 0o700, oct(mode(backups))

    def backed_up(command):
        run(command)
        copy = os.path.join(backups, "nevaro.db")
        assert mode(copy) == 0o600, oct(mode(copy))
        assert "keeper" in accounts(copy)

    def archived(command):
        run(command)
        archive = os.path.join(backups, "data.tar.gz")
        assert mode(archive) == 0o600, oct(mode(archive))
        with tarfile.open(archive) as tar:
            modes = {m.name: m.mode for m in tar.getmembers()}
        assert modes == {"nevaro": 0o700, "nevaro/server.ini": 0o600, "nevaro/dialin.txt": 0o640}, modes
        # Stop the server and lose the folder: what follows must bring it back.
        assert server.stop() == 0
        server.wait_for(r"nevaro-server: stopped$")
        shutil.rmtree(data)

    def unpacked(command):
        run(command)
        assert (mode(data), mode(os.path.join(data, "server.ini")),
                mode(os.path.join(data, "dialin.txt"))) == (0o700, 0o600, 0o640)

    def restored(command):
        run(command)
        assert mode(database) == 0o600, oct(mode(database))

    def restarted(command):
        start(command)
        logins = run(f"{values['bin']} --data {data} list-accounts").splitlines()
        assert "keeper" in logins and "alice" not in logins, logins

    # The steps the section walks through, in its order: each command must be the next one here.
    steps = [
        (r"^install -d -m 0700 \S+/lib/nevaro$", made_data_folder),
        (r"--listen 127\.0\.0\.1 ", start),
        (r"^printf .*\| \S+ --data \S+ add-account alice$", added),
        (r"^\S+ --data \S+ list-accounts$", listed),
        (r"^\S+ --data \S+ set-password alice$", password_set),
        (r"^\S+ --data \S+ remove-account alice$", removed),
        (r"^install -d -m 0700 \S+/backups/nevaro$", made_backup_folder),
        (r"^\S+ --data \S+ backup \S+/nevaro\.db$", backed_up),
        (r"^sh -c 'umask 077 && tar --create ", archived),
        (r"^tar --extract ", unpacked),
        (r"^rm -f ", lambda command: run(command)),
        (r"^install -m 0600 \S+/nevaro\.db \S+/nevaro\.db$", restored),
        (r"--listen 127\.0\.0\.1 ", restarted),
    ]
    try:
        runnable = [c for c in (rewrite(line, values) for line in commands) if c is not None]
        assert len(runnable) == len(steps), "the section's commands:\n" + "\n".join(runnable)
        for command, (pattern, step) in zip(runnable, steps):
            assert re.search(pattern, command), f"expected a command like {pattern!r}, the section has {command!r}"
            print("$", command, flush=True)
            step(command)
    finally:
        if server is not None and server.process.poll() is None:
            server.stop()
        shutil.rmtree(root, ignore_errors=True)
    print("the walk-through from install to backup holds")
    return 0


if __name__ == "__main__":
    sys.exit(main())
