#!/usr/bin/env python3
"""A small loopback server for trying the cross-promotion by hand.

    scripts/moregames-server.py --data-dir /tmp/thrumbo-try [--port 8765]

It serves a few made-up games' icons and a full-screen picture on 127.0.0.1 only, and writes
remote_config.json into the data folder, naming them under "moregameInfor". Then run the game twice with
that data folder: the first run downloads everything and shows no promotion; the second shows it once.
Stop the server (Ctrl-C) to try the game offline. Nothing here reaches beyond this machine.
"""
import argparse
import http.server
import json
import os
import struct
import zlib

GAMES = [
    ("Pebble Parade", (236, 112, 99), True),
    ("Lantern Loop", (93, 173, 226), False),
    ("Moss & Mallet", (88, 214, 141), False),
]


def png(width, height, rgb):
    """A one-colour RGB PNG, made without any imaging library."""
    row = b"\x00" + bytes(rgb) * width
    raw = row * height

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data-dir", required=True, help="the game's data folder (--data-dir of the game)")
    parser.add_argument("--port", type=int, default=8765)
    args = parser.parse_args()

    base = "http://127.0.0.1:%d" % args.port
    files = {}
    catalogue = []
    for index, (name, colour, featured) in enumerate(GAMES):
        slug = "game%d" % index
        files["/%s/icon.png" % slug] = png(128, 128, colour)
        entry = {
            "GameName": name,
            "IconLink": "%s/%s/icon.png" % (base, slug),
            "GameLink": "https://play.google.com/store/apps/details?id=com.thrumbo.sample.%s" % slug,
            "FullLink": "",
            "FullPortraitLink": "",
            "AdjustLink": "",
            "Portrait": False,
            "Feature": featured,
        }
        if featured:
            files["/%s/full.png" % slug] = png(1280, 720, colour)
            entry["FullLink"] = "%s/%s/full.png" % (base, slug)
        catalogue.append(entry)

    os.makedirs(args.data_dir, exist_ok=True)
    config = os.path.join(args.data_dir, "remote_config.json")
    with open(config, "w", encoding="utf-8") as out:
        json.dump({"moregameInfor": json.dumps({"Moregames": catalogue})}, out, indent=2)
    print("wrote", config)

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = files.get(self.path)
            if body is None:
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print("serving on", base, "(Ctrl-C stops)")
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
