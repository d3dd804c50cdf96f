#!/usr/bin/env python3
"""Serves the browser edition's folder (build/web/site) on the loopback.

Each file goes out with its type (application/wasm for the module, so that
browsers compile it as it arrives), gzip-compressed when the folder holds a
.gz copy and the browser accepts it, with a Last-Modified date and
"Cache-Control: no-cache", so that a browser asks again and gets 304 Not
Modified for what it already has. Folders are not listed. Each request is
logged on stderr with the size of the body sent.

    python3 web/serve.py [--port 8494] [--host 127.0.0.1] [FOLDER]
"""
import argparse
import email.utils
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json; charset=utf-8",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # connections kept open between requests
    # The headers and the body go out in two writes; with Nagle's algorithm
    # the body would wait for the browser's delayed acknowledgement of the
    # headers (40 ms on Linux) on every response of a kept-open connection.
    disable_nagle_algorithm = True

    def version_string(self):
        return "tl494-serve"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                self.send_response(301)
                self.send_header("Location", self.path.split("?", 1)[0] + "/")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = os.path.join(path, "index.html")
        kind = TYPES.get(os.path.splitext(path)[1])
        if kind is None or not os.path.isfile(path):
            self.send_error(404)
            return None

        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified:
                    self.body_size = 0
                    self.send_response(304)
                    self.send_header("Last-Modified", self.date_time_string(modified))
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass

        encoding = None
        accepted = self.headers.get("Accept-Encoding", "")
        if "gzip" in [part.split(";")[0].strip() for part in accepted.split(",")] \
                and os.path.isfile(path + ".gz"):
            path += ".gz"
            encoding = "gzip"
        body = open(path, "rb")
        size = os.fstat(body.fileno()).st_size
        self.body_size = size  # for the log line that send_response writes
        self.send_response(200)
        self.send_header("Content-Type", kind)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return body

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def log_request(self, code="-", size="-"):
        if size == "-":
            size = getattr(self, "body_size", 0)
        super().log_request(code, size)
        self.body_size = 0

    body_size = 0

    def list_directory(self, path):
        self.send_error(404)
        return None


def main():
    parser = argparse.ArgumentParser(description="Serve the TL494 page.")
    parser.add_argument("folder", nargs="?",
                        default=os.path.join(os.path.dirname(__file__), "..", "build", "web", "site"))
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8494, help="0 for any free port")
    args = parser.parse_args()
    folder = os.path.abspath(args.folder)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve: no index.html in {folder}; build the web preset first")

    def handler(*handler_args, **kwargs):
        return SiteHandler(*handler_args, directory=folder, **kwargs)

    with http.server.ThreadingHTTPServer((args.host, args.port), handler) as server:
        host, port = server.server_address[:2]
        print(f"Serving the TL494 page at http://{host}:{port}/  (Ctrl+C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
