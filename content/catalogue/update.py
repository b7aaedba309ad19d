#!/usr/bin/env python3
"""Rewrites games.json and items.json, the lists that are compiled into the application, from the demo school.

    content/catalogue/update.py build/dev/bin/school_server
"""

import json
import ssl
import subprocess
import sys
import tempfile
import time
import urllib.request
from pathlib import Path

HERE = Path(__file__).parent
GAMES = {"orbisk", "star_counter", "mg_hemlor", "zentor", "book_atlas", "book_numbers"}
# Older than anything that a server can send, and the same in every run.
DATE = "2020-01-01T00:00:00Z"


def search(origin, context, query):
    with urllib.request.urlopen(f"{origin}/containers/paginated_find/?limit=1000&{query}", context=context) as answer:
        return json.load(answer)["results"]


def write(name, origin, envelopes):
    fixed = [{**envelope, "created": DATE, "last_modified": DATE, "etag": ""} for envelope in envelopes]
    lines = ",\n".join(json.dumps(envelope, ensure_ascii=False, separators=(",", ":")) for envelope in fixed)
    (HERE / name).write_text(f"[\n{lines}\n]\n".replace(origin, "https://school.example"), encoding="utf-8")


def update(origin, context):
    games = search(origin, context, "payload__type=103&ordering=payload.value.order")
    games = [game for game in games if game["payload"]["value"]["tech_name"] in GAMES]
    for game in games:
        for platform in game["payload"]["value"]["platforms"].values():
            platform["version"] = "@PROJECT_VERSION@"  # The build fills it in.
    write("games.json", origin, games)
    write("items.json", origin, search(origin, context, "payload__type=3&owner__username=excel"))


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        settings = Path(folder) / "client.json"
        options = ["--folder", folder, "--port", "0", "--push-port", "0", "--write-client-settings", settings]
        with subprocess.Popen([program, *options], stdout=subprocess.DEVNULL) as server:
            try:
                while not settings.exists():
                    if server.poll() is not None:
                        sys.exit("The school server did not start.")
                    time.sleep(0.05)
                client = json.loads(settings.read_text())
                update("https://" + client["service"]["production_host"],
                       ssl.create_default_context(cafile=client["server"]["ca_file"]))
            finally:
                server.terminate()


if __name__ == "__main__":
    main(sys.argv[1]) if len(sys.argv) == 2 else sys.exit(__doc__)
