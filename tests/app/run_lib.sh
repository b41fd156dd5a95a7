# What the scripted runs of the program share (sourced, not run): a work folder removed at the
# end with every job still running, failing with the logs' tails, waiting on a condition, and
# asking the running client (pid in `client`) through its --tap-points file. The sourcing
# script sets `test_name` (its messages' prefix) first.
work=$(mktemp -d)
cleanup() {
  # Only the jobs still running: the number of one already ended may name another process by
  # now (numbers come round quickly while a build runs beside the tests).
  local running
  running=$(jobs -pr)
  [ -z "$running" ] || kill $running 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$test_name: $*"
  # WINDOW_RUN_SHOTS names a folder to keep the run's screenshots and tap log in.
  if [ -n "${WINDOW_RUN_SHOTS:-}" ]; then
    mkdir -p "$WINDOW_RUN_SHOTS" && cp "$work"/*.png "$work"/*.log "$WINDOW_RUN_SHOTS"/ 2>/dev/null
  fi
  for log in "$work"/*.log; do [ -s "$log" ] && { echo "--- $log"; tail -n 30 "$log"; }; done
  exit 1
}

# Polls `check` once a second until it holds; false after `limit` seconds.
wait_for() {
  local limit=$1
  shift
  for ((i = 0; i < limit; i++)); do
    "$@" && return 0
    sleep 1
  done
  return 1
}

# Where a tap on each object path lands, as the client answers through its --tap-points file:
# "x y path" (window pixels) or "none path: why", a line each.
points="$work/points"
asked=0
ask() {
  local tag="#$((++asked))"
  rm -f "$points.out"
  printf '%s\n' "$tag" "$@" >"$points.tmp" && mv "$points.tmp" "$points"
  for ((t = 0; t < 300; t++)); do
    # A late answer to an earlier request carries that request's tag.
    if [ -f "$points.out" ] && [ "$(head -n1 "$points.out")" = "$tag" ]; then
      tail -n +2 "$points.out"
      return 0
    fi
    kill -0 "$client" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
