# Timing helpers the side-by-side benchmark scripts source. The sourcing script sets `work` (a
# scratch folder) and `name` (how its messages begin) first.

# timed OUTFILE COMMAND...: runs the command once under /usr/bin/time; prints "SECONDS KB". The
# command must write OUTFILE (removed first, so an old one does not count).
timed() {
  local out="$1"
  shift
  local stats="$work/stats"
  rm -f "$out"
  if ! /usr/bin/time -f '%e %M' -o "$stats" "$@" >"$work/stdout" 2>"$work/stderr"; then
    echo "$name: failed: $*" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  if [ ! -s "$out" ]; then
    echo "$name: $* wrote nothing to $out" >&2
    exit 1
  fi
  tail -n 1 "$stats"
}

# measure PEER(0|1) OUTFILE COMMAND...: best seconds and largest KB over the runs, as "SECONDS KB
# RUNS". Three runs; a peer that takes more than 10 s runs once.
measure() {
  local peer="$1"
  shift
  local best="" peak=0 runs=0 result secs kb
  for _ in 1 2 3; do
    result=$(timed "$@")
    read -r secs kb <<<"$result"
    runs=$((runs + 1))
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best="$secs"
    fi
    [ "$kb" -gt "$peak" ] && peak="$kb"
    if [ "$peer" = 1 ] && awk -v a="$secs" 'BEGIN { exit !(a > 10) }'; then
      break
    fi
  done
  echo "$best $peak $runs"
}

# need_time: installs the time package when /usr/bin/time is missing.
need_time() {
  if [ ! -x /usr/bin/time ]; then
    echo "== /usr/bin/time is missing: installing the time package"
    apt-get install -y time >/dev/null
  fi
}
