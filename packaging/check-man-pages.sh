#!/usr/bin/env bash
# Checks the command-line tools against their manual pages: --help prints to standard output
# and exits 0, --version prints the name and version, and every long option the help lists
# is described in the tool's manual page.
# Usage: check-man-pages.sh MAN_DIR VERSION OMBRIX_RENDER OMBRIX_WETGEN OMBRIX_DESIGN
set -euo pipefail
man_dir="$1" version="$2" render="$3" wetgen="$4" design="$5"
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

for tool in "$render" "$wetgen" "$design"; do
  name="$(basename "$tool")"
  [[ "$("$tool" --version 2> /dev/null)" == "$name $version" ]] || fail "$name --version"
done
covers ombrix-render "$(help "$render" --help)"
covers ombrix-design "$(help "$design" --help)"
wetgen_help="$(help "$wetgen" --help)"
covers ombrix-wetgen "$wetgen_help"
# Each command the help lists (a line of two spaces, then the command) has its own page part.
for command in $(sed -n 's/^  \([a-z][a-z-]*\) .*/\1/p' <<< "$wetgen_help"); do
  grep -q "^\.SS $command\$" "$man_dir/ombrix-wetgen.1" || fail "ombrix-wetgen.1 has no part for $command"
  covers ombrix-wetgen "$(help "$wetgen" "$command" --help)"
done
covers ombrix-wetgen "$(help "$wetgen" soil --help)"
exit $status
