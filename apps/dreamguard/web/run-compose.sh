#!/bin/sh
# Runs the browser build's compose tool under node: run-compose.sh LOG NODE TOOL ARGS...
# A fresh build once saw it stop with an uncaught error whose report was lost in node's echo of the
# one-line tool, and it never failed again in dozens of runs: the report (with where it was thrown)
# goes to LOG and its end to stderr, and the tool is run once more before the build gives up.
log="$1"
shift
"$@" 2>"$log"
status=$?
[ "$status" -eq 0 ] && exit 0
echo "composing failed (exit $status); the end of its report ($log):" >&2
tail -c 3000 "$log" | cut -c1-400 >&2
echo "composing once more" >&2
exec "$@"
