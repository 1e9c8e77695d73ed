#!/usr/bin/env bash
# Kills the headless game at random moments and checks what a player would find at the next start: a sound
# store (integrity ok, nothing moved aside), money that never falls, a launch count that rises by 0 or 1 per
# run (by 1 for a run that lived past its start), and a 32-character device identifier. One series plays with
# hearts on the road, one without any (nothing but the start flushes there).
# usage: tools/kill-test.sh [GAME [KILLS]]   (default: build/debug/app/heartlaps, 50 kills)
set -uo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/debug/app/heartlaps}
kills=${2:-50}
started_after_ms=1200  # a run killed later than this has surely counted its launch (it starts in about 0.6 s)
[ -x "$game" ] || { echo "kill-test: no game at '$game' (build it first)"; exit 2; }
command -v sqlite3 > /dev/null || { echo "kill-test: needs the sqlite3 tool"; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
RANDOM=12345  # the same kill moments every run

runs=0 corrupt=0 lost=0 crashes=0 failures=0 failed_run=-1 failed_runs=0

fail() {
  echo "kill-test: $*"
  failures=$((failures + 1))
  if [ "$failed_run" -ne "$runs" ]; then
    failed_run=$runs
    failed_runs=$((failed_runs + 1))
  fi
}

stored() {  # folder key: the stored value, empty when absent
  sqlite3 -readonly "$1/preferences.db" "SELECT value FROM preferences WHERE key = '$2'" 2> /dev/null
}

not_less() {  # two plain decimal texts, of any length: is the first at least the second?
  [ ${#1} -gt ${#2} ] || { [ ${#1} -eq ${#2} ] && [[ ! "$1" < "$2" ]]; }
}

# A player some way into the first map: a full train of hearts, three spots, some money.
seed_hearts() {
  sqlite3 "$1/preferences.db" "PRAGMA journal_mode=WAL;
    CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;
    INSERT INTO preferences VALUES ('SAVED_DRIVERS', 'string', '9,8,8,7,7,6'), ('CHECKPOINT_COUNT', 'int', 3),
      ('MONEY', 'string', '1000');" > /dev/null
}

# Runs the game once on `folder`, kills it after `seconds`, then checks the store against the run before.
run_and_kill() {
  local folder=$1 seconds=$2
  local money_before launches_before kit_before
  money_before=$(stored "$folder" MONEY)
  launches_before=$(stored "$folder" PLAYER_LAUNCH_COUNT)
  kit_before=$(stored "$folder" VX_PLAYER_LAUNCH_COUNT1)
  "$game" --headless --frames 100000000 --data "$folder" --seed "$RANDOM" > /dev/null 2>&1 &
  local pid=$!
  sleep "$seconds"
  if kill -0 "$pid" 2> /dev/null; then
    kill -KILL "$pid"
    wait "$pid" 2> /dev/null
  else
    wait "$pid"
    crashes=$((crashes + 1))
    fail "the game ended on its own (status $?) before its kill at ${seconds}s"
  fi
  runs=$((runs + 1))

  local verdict
  verdict=$(sqlite3 -readonly "$folder/preferences.db" "PRAGMA integrity_check" 2>&1)
  if [ "$verdict" != "ok" ] || ls "$folder" | grep -q corrupt; then
    corrupt=$((corrupt + 1))
    fail "run $runs: damaged store ($verdict)"
  fi
  local money launches kit
  money=$(stored "$folder" MONEY)
  launches=$(stored "$folder" PLAYER_LAUNCH_COUNT)
  kit=$(stored "$folder" VX_PLAYER_LAUNCH_COUNT1)
  if [ -n "$money_before" ] && ! not_less "${money:-0}" "$money_before"; then
    lost=$((lost + 1))
    fail "run $runs: MONEY fell from $money_before to '${money}'"
  fi
  for pair in "PLAYER_LAUNCH_COUNT:${launches_before:-0}:${launches:-0}" "VX_PLAYER_LAUNCH_COUNT1:${kit_before:-0}:${kit:-0}"; do
    IFS=: read -r key before after <<< "$pair"
    local rise=$((after - before))
    if [ "$rise" -lt 0 ]; then
      lost=$((lost + 1))
      fail "run $runs: $key fell from $before to $after"
    elif [ "$rise" -gt 1 ]; then
      fail "run $runs: $key rose from $before to $after in one run"
    elif [ "$rise" -eq 0 ] && [ "$((10#${seconds/./}))" -gt "$started_after_ms" ]; then
      lost=$((lost + 1))
      fail "run $runs: $key stayed at $before though the run lived ${seconds}s"
    fi
  done
  local id
  id=$(head -n 1 "$folder/device-id" 2> /dev/null)
  if [ -e "$folder/device-id" ] && [ ${#id} -ne 32 ]; then
    fail "run $runs: device-id holds '${id}'"
  fi
}

# Half the kills fall within the start, where the first flushes happen; the rest later in play.
kill_moment() {
  if [ $((RANDOM % 2)) -eq 0 ]; then
    printf '0.%03d' $((RANDOM % 900))
  else
    local ms=$((900 + RANDOM % 1200))
    printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
  fi
}

hearts=$work/hearts
none=$work/none
mkdir -p "$hearts" "$none"
seed_hearts "$hearts"
start=$SECONDS
for ((i = 0; i < kills; ++i)); do
  if [ $((i % 5)) -eq 4 ]; then
    run_and_kill "$none" "$(kill_moment)"
  else
    run_and_kill "$hearts" "$(kill_moment)"
  fi
done
if [ "$(stored "$none" PLAYER_LAUNCH_COUNT)" = "" ]; then
  fail "the run without hearts kept no launch count"
fi
echo "kill-test: $runs runs in $((SECONDS - start))s: $corrupt corrupt stores, $lost lost values, $crashes crashes;" \
  "MONEY $(stored "$hearts" MONEY), launches $(stored "$hearts" PLAYER_LAUNCH_COUNT) and $(stored "$none" PLAYER_LAUNCH_COUNT)"
echo "$((runs - failed_runs)) passed, $failed_runs failed"
[ "$failures" -eq 0 ]
