#!/bin/bash
# Drives the school_server program as scripts/run and a developer would.

set -euo pipefail
program=$1
folder=$(mktemp -d)
trap '[ -z "${server:-}" ] || { kill "$server"; wait "$server"; }; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

start() {
    rm -f "$folder/settings.json"
    LANGUAGE=$1 "$program" --folder "$folder/school" --port 0 --push-port 0 "${@:2}" \
        --write-client-settings "$folder/settings.json" >"$folder/output" &
    server=$!
    until [ -f "$folder/settings.json" ]; do
        kill -0 "$server" || fail "the server did not start"
        sleep 0.02
    done
}

stop() {
    kill "$server"
    wait "$server" || fail "the server did not stop cleanly"
    server=
}

ctl() { "$program" --folder "$folder/school" ctl "$@"; }
tasks() { ctl find 'payload__type=8&owner__username=taras'; }
language() { grep -o 'Language[^0-9]*[0-9]' "$folder/school/client/config/preferences.json" | tail -c 2; }

start uk_UA.UTF-8
grep -q olena "$folder/output" || fail "the accounts are not printed"
[ -f "$folder/school/client/data/packages/org.orbisk.star_counter.json" ] || fail "the sibling is not installed"
[ "$(language)" = 1 ] || fail "the desktop's language is not stored"
"$program" --folder "$folder/school" 2>/dev/null && fail "a second server shares the folder"
ctl assign nobody asia 2>/dev/null && fail "a failed command reports success"
ctl stop
instance=$(ctl assign taras asia)
stop
ctl resume 2>/dev/null && fail "a command succeeds without a server"

start ru_RU.UTF-8
[[ $(tasks) == "$instance"* ]] || fail "the state is lost"
[ "$(language)" = 1 ] || fail "a later start overwrites the language"
stop

start de_DE.UTF-8 --reset
[ -z "$(tasks)" ] || fail "the state survives a reset"
[ "$(language)" = 0 ] || fail "the client's data survives a reset"
stop

# A school of another size is seeded afresh, not taken from the saved state.
"$program" --scale 0 2>/dev/null && fail "a school of no size is served"
start en_GB.UTF-8 --scale 3
[ "$(ctl find 'payload__type=103&payload__value__type=schoolbook' | wc -l)" = 12 ] || fail "the school is not three times the demo"
