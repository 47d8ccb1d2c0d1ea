#!/usr/bin/env bash
# run_smoke.sh [--emulator EMULATOR] PROGRAM EXPECTED-LINE...: runs the program (its
# smoke probe closes the introduction and exits) and checks that it ended well and said
# every expected line. A Windows program runs under wine and ends its lines with CR LF.
set -uo pipefail
emulator=()
if [ "$1" = --emulator ]; then emulator=("$2"); shift 2; fi
program=$1; shift
if [ ${#emulator[@]} -gt 0 ]; then
  # Wine hands the program no QT_ variable of ours: without QT_QPA_PLATFORM it would start
  # on the windows platform, which has no display here and makes no real window, so the
  # exit command closes nothing. A Windows shell sets it for the program.
  output=$(timeout 30 "${emulator[@]}" cmd /c \
    "set QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}&& $("${emulator[@]}" winepath -w "$program")" 2>&1)
else
  output=$(timeout 30 "$program" 2>&1)
fi
rc=$?
output=${output//$'\r'/}
printf '%s\n' "$output"
if [ $rc -ne 0 ]; then
  echo "smoke: $program ended with exit code $rc" >&2
  exit 1
fi
for line in "$@"; do
  if ! grep -qxF -- "$line" <<<"$output"; then
    echo "smoke: missing line: $line" >&2
    exit 1
  fi
done
