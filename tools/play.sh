#!/usr/bin/env bash
# make play: the stand-in studio server on loopback beside the game, stopped when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
data=${STUDIO_DATA:-studio-data}
mkdir -p "$data"
build/release/services/studio-server/studio-server --data "$data" --port 3001 > "$data/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q listening "$data/server.log" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { cat "$data/server.log" >&2; exit 1; }
  sleep 0.1
done
build/release/app/heartlaps --server https://127.0.0.1:3001 --ca-file "$data/studio-ca.pem" "$@"
