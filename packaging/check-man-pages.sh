#!/usr/bin/env bash
# Checks the program and the command-line tools against their manual pages: --help prints to
# standard output and exits 0, --version prints the name and version (the program's without a
# display), every long option the help lists is described in the tool's manual page, and an
# unknown option ends with status 2, naming it.
# Usage: check-man-pages.sh MAN_DIR VERSION OMBRIX OMBRIX_RENDER OMBRIX_WETGEN OMBRIX_DESIGN
set -euo pipefail
man_dir="$1" version="$2" ombrix="$3" render="$4" wetgen="$5" design="$6"
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
status=0
fail() { echo "check-man-pages: $*" >&2; status=1; }

# help TOOL ARGS...: the help text, which must come on standard output with exit status 0.
help() {
  local out
  if ! out="$("$@" 2> /dev/null)" || [[ -z "$out" ]]; then
    fail "'$(basename "$1") ${*:2}' does not print its help and exit 0"
  fi
  printf '%s\n' "$out"
}

# covers PAGE HELP: every long option of the help text appears in the page.
covers() {
  local page="$man_dir/$1.1" option
  for option in $(grep -oE -- '--[a-z][a-z0-9-]*' <<< "$2" | sort -u); do
    [[ "$option" == --help-all ]] && continue # Qt's own
    grep -qF -- "${option//-/\\-}" "$page" || fail "$1.1 does not describe $option"
  done
}

# refuses TOOL ARGS...: the arguments end with status 2 and a message naming the last one.
refuses() {
  local err status=0 option="${!#}"
  err="$("$@" 2>&1 > /dev/null)" || status=$?
  [[ $status -eq 2 ]] || fail "'$(basename "$1") ${*:2}' exits $status, not 2"
  grep -qF -- "${option#--}" <<< "$err" || fail "'$(basename "$1") ${*:2}' does not name $option"
}

for tool in "$render" "$wetgen" "$design"; do
  name="$(basename "$tool")"
  [[ "$("$tool" --version 2> /dev/null)" == "$name $version" ]] || fail "$name --version"
  refuses "$tool" --no-such-option
done

# The program answers --help and --version, and refuses an unknown option, without any display.
without_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
[[ "$(without_display "$ombrix" --version 2> /dev/null)" == "ombrix $version" ]] \
  || fail "ombrix --version without a display"
ombrix_help="$(without_display "$ombrix" --help 2> /dev/null)" \
  || fail "ombrix --help without a display does not exit 0"
grep -q '^Usage: ombrix \[options\]' <<< "$ombrix_help" || fail "ombrix --help has no usage line"
grep -q '^\.SH OPTIONS$' "$man_dir/ombrix.1" || fail "ombrix.1 has no OPTIONS section"
covers ombrix "$ombrix_help"
refuses "$ombrix" -platform offscreen --no-such-option
refuses without_display "$ombrix" -style fusion -reverse --bogus

covers ombrix-render "$(help "$render" --help)"
covers ombrix-design "$(help "$design" --help)"
wetgen_help="$(help "$wetgen" --help)"
covers ombrix-wetgen "$wetgen_help"
# Each command the help lists (a line of two spaces, then the command) has its own page part.
for command in $(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<< "$wetgen_help"); do
  grep -q "^\.SS $command\$" "$man_dir/ombrix-wetgen.1" || fail "ombrix-wetgen.1 has no part for $command"
  command_help="$("$wetgen" "$command" --help 2> /dev/null)" \
    || fail "ombrix-wetgen $command --help does not exit 0"
  grep -q "^Usage: ombrix-wetgen $command \[options\]" <<< "$command_help" \
    || fail "ombrix-wetgen $command --help has no usage line of its own"
  covers ombrix-wetgen "$command_help"
  refuses "$wetgen" "$command" --no-such-option
done
covers ombrix-wetgen "$(help "$wetgen" soil --help)"
exit $status
