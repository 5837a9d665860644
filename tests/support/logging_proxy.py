#!/usr/bin/env python3
# A proxy on 127.0.0.1 for tests: "http" forwards plain HTTP requests given in absolute form,
# "socks5" relays connections after a user name and password; both demand the credentials
# they are started with and write one line per request or connection into the log. It
# prints its port on the first line of its output, then serves until it is ended.
# Usage: logging_proxy.py http|socks5 LOG USER PASSWORD
import base64
import http.client
import http.server
import select
import socket
import socketserver
import struct
import sys
import threading
import urllib.parse

MODE, LOG, USER, PASSWORD = sys.argv[1:5]
log_lock = threading.Lock()


def log(line):
    with log_lock, open(LOG, "a", encoding="utf-8") as f:
        f.write(line + "\n")


class HttpProxy(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    expected = "Basic " + base64.b64encode(f"{USER}:{PASSWORD}".encode()).decode()

    def log_message(self, *args):
        pass

    def forward(self):
        if self.headers.get("Proxy-Authorization") != self.expected:
            log(f"REFUSED {self.command} {self.path}")
            self.send_response(407)
            self.send_header("Proxy-Authenticate", 'Basic realm="test"')
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        url = urllib.parse.urlsplit(self.path)
        if url.scheme != "http" or url.hostname != "127.0.0.1":
            log(f"OUTSIDE {self.command} {self.path}")
            self.send_response(403)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else None
        headers = {k: v for k, v in self.headers.items()
                   if k.lower() not in ("proxy-authorization", "proxy-connection", "connection")}
        target = http.client.HTTPConnection(url.hostname, url.port, timeout=60)
        target.request(self.command, url.path + ("?" + url.query if url.query else ""), body, headers)
        answer = target.getresponse()
        data = answer.read()
        log(f"{self.command} {self.path}")
        self.send_response(answer.status, answer.reason)
        for k, v in answer.getheaders():
            if k.lower() not in ("connection", "keep-alive", "transfer-encoding", "content-length"):
                self.send_header(k, v)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(data)
        target.close()

    do_GET = do_HEAD = do_POST = forward


class SocksProxy(socketserver.BaseRequestHandler):
    def read(self, n):
        data = b""
        while len(data) < n:
            chunk = self.request.recv(n - len(data))
            if not chunk:
                raise ConnectionError("closed")
            data += chunk
        return data

    def handle(self):
        version, count = self.read(2)
        methods = self.read(count)
        if version != 5 or 2 not in methods:
            log("REFUSED no password offered")
            self.request.sendall(b"\x05\xff")
            return
        self.request.sendall(b"\x05\x02")
        self.read(1)
        user = self.read(self.read(1)[0]).decode()
        password = self.read(self.read(1)[0]).decode()
        if user != USER or password != PASSWORD:
            log(f"REFUSED wrong credentials for {user}")
            self.request.sendall(b"\x01\x01")
            return
        self.request.sendall(b"\x01\x00")
        _, command, _, kind = self.read(4)
        if kind == 1:
            host = socket.inet_ntoa(self.read(4))
        elif kind == 3:
            host = self.read(self.read(1)[0]).decode()
        else:
            host = socket.inet_ntop(socket.AF_INET6, self.read(16))
        port = struct.unpack("!H", self.read(2))[0]
        if command != 1 or host not in ("127.0.0.1", "localhost"):
            log(f"OUTSIDE {host}:{port}")
            self.request.sendall(b"\x05\x02\x00\x01\x00\x00\x00\x00\x00\x00")
            return
        target = socket.create_connection(("127.0.0.1", port), timeout=60)
        log(f"CONNECT {host}:{port}")
        self.request.sendall(b"\x05\x00\x00\x01\x00\x00\x00\x00\x00\x00")
        ends = [self.request, target]
        while True:
            ready, _, _ = select.select(ends, [], [], 60)
            if not ready:
                break
            for end in ready:
                data = end.recv(65536)
                if not data:
                    target.close()
                    return
                (target if end is self.request else self.request).sendall(data)


class Server(socketserver.ThreadingMixIn, socketserver.TCPServer):
    daemon_threads = True
    allow_reuse_address = True


if MODE == "http":
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), HttpProxy)
    server.daemon_threads = True
else:
    server = Server(("127.0.0.1", 0), SocksProxy)
print(server.server_address[1], flush=True)
server.serve_forever()
