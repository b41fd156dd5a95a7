#!/usr/bin/env bash
# The screen sweep: the program in real X windows (Xvfb) against the stand-in server on the
# sample world, visiting every scene a player can reach by its launch link or its menu, and on
# each checking what a player relies on: every shown button answers a tap where it stands (none
# lies under a tap area that draws nothing, nor bright over a window that takes its taps); every
# list whose rows pass its view reaches its last row under drags and its first under wheel
# steps; the back key leads out, and the screen it leads to is left uncovered. Cases that walk a
# road (an exhibition through its match options and half time to its result, a league match
# skipped with a ticket, the training tab's sale, a box opened by taps, the players book's zoom,
# the menu shell over the present box) check their own steps.
#
# The cases run side by side: SWEEP_JOBS workers (default 6), each with its own X server,
# stand-in and account, installed once, each taking the next case from one queue as it ends
# one. Every wait is on a condition with a generous limit.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing or no X server starts.
#   window_sweep.sh PITCHSIDE DEVSERVER SAMPLE_WORLD KEYS [CASE...]
# SWEEP_SHOTS names a folder to keep every case's screenshots and logs in.
set -u
program=$1 devserver=$2 world=$3 keys=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
name=window_sweep
source "$here/window_lib.sh"
source "$here/window_sweep_cases.sh"

# The next case of the workers' shared queue, taken under its lock; false when none is left.
next_case() {
  local taken
  taken=$({
    flock 9
    head -n1 "$queue"
    sed -i 1d "$queue"
  } 9>"$queue.lock")
  [ -n "$taken" ] && echo "$taken"
}

# One worker: an X server, a stand-in and an account of its own, then the cases it takes from
# the queue one after another, each in a subshell so that a failed check ends only that case.
# Writes "pass CASE", "fail CASE: why" or "waived CASE: why" (status 77: the account cannot
# walk the road) a line each into $report.
if [ "${1:-}" = --worker ]; then
  report=$2 logs=$2.logs queue=$3
  start_x
  start_server
  install_account || { echo "fail install: the start-up road did not lead home" >>"$report"; exit 0; }
  if [ -n "${SWEEP_SHOTS:-}" ]; then
    mkdir -p "$SWEEP_SHOTS/install-${report##*/}" &&
      cp "$work"/install/*.png "$work"/install/*.log "$SWEEP_SHOTS/install-${report##*/}"/ 2>/dev/null
  fi
  while case_name=$(next_case); do
    case_dir="$work/$case_name"
    mkdir -p "$case_dir"
    (
      work=$case_dir points="$case_dir/points"
      "case_$case_name"
    ) >"$case_dir/out.log" 2>&1
    status=$?
    [ -f "$case_dir/client.pid" ] && { kill "$(cat "$case_dir/client.pid")" 2>/dev/null; sleep 1; }
    why=$(grep -m1 "^$test_name: " "$case_dir/out.log" | sed "s/^$test_name: //")
    if [ $status -eq 0 ]; then
      echo "pass $case_name" >>"$report"
    elif [ $status -eq 77 ]; then
      echo "waived $case_name: $why" >>"$report"
    else
      echo "fail $case_name: ${why:-ended with status $status}" >>"$report"
      echo "=== $case_name" >>"$logs"
      tail -n 40 "$case_dir/out.log" >>"$logs"
    fi
    if [ -n "${SWEEP_SHOTS:-}" ]; then
      mkdir -p "$SWEEP_SHOTS/$case_name" && cp "$case_dir"/*.png "$case_dir"/*.log "$SWEEP_SHOTS/$case_name"/ 2>/dev/null
    fi
  done
  exit 0
fi

cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("${sweep_cases[@]}")
jobs_wanted=${SWEEP_JOBS:-6}
# One queue that every worker takes its next case from as it ends one, the long roads first so
# they start at once and the short scenes fill the other workers meanwhile.
printf '%s\n' "${cases[@]}" >"$work/queue"
workers=()
for ((j = 0; j < jobs_wanted && j < ${#cases[@]}; j++)); do
  "$0" "$program" "$devserver" "$world" "$keys" --worker "$work/report$j.txt" "$work/queue" \
    >"$work/worker$j.log" 2>&1 &
  workers+=($!)
done
skipped=0
for ((j = 0; j < ${#workers[@]}; j++)); do
  wait "${workers[j]}"
  [ $? -eq 77 ] && ((++skipped))
done
[ "$skipped" -eq "${#workers[@]}" ] && { echo "$test_name: no X server started; skipped"; exit 77; }
cat "$work"/report*.txt 2>/dev/null | sort >"$work/results"
passed=$(grep -c '^pass ' "$work/results")
waived=$(grep -c '^waived ' "$work/results")
failed=$(grep -c '^fail ' "$work/results")
grep -E '^(fail|waived) ' "$work/results"
if [ "$failed" -gt 0 ] || [ $((passed + waived)) -ne "${#cases[@]}" ]; then
  cat "$work"/report*.txt.logs 2>/dev/null
  for ((j = 0; j < ${#workers[@]}; j++)); do tail -n 5 "$work/worker$j.log"; done
  echo "$test_name: $passed of ${#cases[@]} cases passed"
  exit 1
fi
if [ "$waived" -gt 0 ]; then
  echo "$test_name: $passed cases passed, $waived waived"
else
  echo "$test_name: all $passed cases passed"
fi
