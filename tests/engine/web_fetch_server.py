#!/usr/bin/env python3
"""The web server of the fetcher's tests: on 127.0.0.1 only, on a free port that it prints as its
first line, over TLS when given a certificate and its key. Each path shows one behaviour of a
server; it ends when its standard input closes (the test that started it is gone)."""
import gzip
import http.server
import os
import ssl
import sys
import threading
import time
import urllib.parse
import zlib


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("http://"):  # asked as a proxy is asked
            return self.page(b"proxied " + self.path.encode("latin-1"), "text/plain")
        address = urllib.parse.urlsplit(self.path)
        # Latin-1 makes each %XX of the query one byte of the body.
        query = dict(urllib.parse.parse_qsl(address.query, keep_blank_values=True,
                                            encoding="latin-1"))
        route = getattr(self, "route_" + address.path.strip("/"), None)
        if route is None:
            return self.status_page(404, None)
        try:
            route(query)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client stopped reading, as it may

    def page(self, body, content_type, encoding=None):
        self.send_response(200)
        if content_type is not None:
            self.send_header("Content-Type", content_type)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def status_page(self, code, reason, location=None, padding=0):
        body = b"<p>An answer's own page, which the fetcher need not read.</p>" + b" " * padding
        self.send_response(code, reason)
        if location is not None:
            self.send_header("Location", location)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def stay_silent(self):
        self.wfile.flush()
        time.sleep(60)
        self.close_connection = True

    # /page?type=CONTENT-TYPE&body=BYTES: the body with that Content-Type (none if not given)
    def route_page(self, query):
        self.page(query.get("body", "").encode("latin-1"), query.get("type"))

    # /status?code=N&reason=PHRASE: an answer with that status line (Python's phrase when no
    # reason is given, none when it is empty)
    def route_status(self, query):
        self.status_page(int(query["code"]), query.get("reason"))

    # /hops?n=N: N redirects (each to a relative address) before the page "arrived"
    def route_hops(self, query):
        hops = int(query["n"])
        if hops == 0:
            return self.page(b"arrived", "text/plain")
        self.status_page(302, None, "hops?n=%d" % (hops - 1))

    # /redirect?to=ADDRESS&code=N&pad=BYTES (blanks that make the redirect's own page longer)
    def route_redirect(self, query):
        self.status_page(int(query.get("code", "302")), None, query["to"],
                         int(query.get("pad", "0")))

    # /silent: the head of a page of 100 bytes, then nothing
    def route_silent(self, query):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "100")
        self.end_headers()
        self.stay_silent()

    # /mute: not even a head
    def route_mute(self, query):
        self.stay_silent()

    # /announced?length=N&send=K: a Content-Length of N, then K bytes, then nothing
    def route_announced(self, query):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", query["length"])
        self.end_headers()
        self.wfile.write(b"x" * int(query.get("send", "0")))
        self.stay_silent()

    # /stream?bytes=N: N bytes without a Content-Length, ended by closing the connection
    def route_stream(self, query):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Connection", "close")
        self.end_headers()
        left = int(query["bytes"])
        block = b"y" * 65536
        while left > 0:
            self.wfile.write(block[:left])
            left -= min(left, len(block))
        self.close_connection = True

    # /compressed?encoding=gzip|deflate&body=BYTES or &zeros=N
    def route_compressed(self, query):
        body = query.get("body", "").encode("latin-1") + bytes(int(query.get("zeros", "0")))
        if query["encoding"] == "gzip":
            packed = gzip.compress(body)
        else:
            packed = zlib.compress(body)  # HTTP's deflate is the zlib format
        self.page(packed, "text/plain; charset=utf-8", query["encoding"])

    # /agent: the User-Agent that the request named
    def route_agent(self, query):
        self.page(self.headers.get("User-Agent", "").encode("latin-1"), "text/plain")


class Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a client that gave up (a refused certificate, a cancel) is no fault here


def end_with_parent():
    sys.stdin.buffer.read()
    os._exit(0)


def main():
    server = Server(("127.0.0.1", 0), Handler)
    if len(sys.argv) == 4 and sys.argv[1] == "--tls":
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[2], sys.argv[3])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    threading.Thread(target=end_with_parent, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
