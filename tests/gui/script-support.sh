# Sourced by the test scripts that drive the real program from outside: a
# scratch folder ($work) removed at the end, the processes started ($pids)
# ended with it, a failure that shows what the programs said, and a wait
# that polls rather than sleeps a guessed time.
# Usage: source script-support.sh NAME   (NAME goes into the scratch folder's name)
work=$(mktemp -d "${TMPDIR:-/tmp}/clockmark-$1.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  # What the programs said is the first clue to why.
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "--- ${log##*/}" >&2; tail -n 30 "$log" >&2; }
  done
  exit 1
}

# Waits up to 30 s for a command to succeed.
wait_for() {
  local i
  for i in $(seq 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
