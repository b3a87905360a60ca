#!/bin/sh
# Checks that the manual pages agree with the programs' --help: every long
# option a program lists appears in its page and the page names no option
# the program does not have; for rdx450-cli the same holds for every
# command (a ".SS" heading each) and the options of "COMMAND --help".
#
#   check-manpages.sh MANDIR RDX450 RDX450_CLI RDX450_SIM
set -u
mandir=$1; gui=$2; cli=$3; sim=$4
status=0
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

# Long options in a text, one per line, sorted and unique.
options() { grep -o -- '--[a-z][a-z0-9-]*' | sort -u; }
# The page's text with the troff font changes and escaped hyphens undone,
# leaving out the examples (they call the other programs too).
page_text() {
    sed -e '/^\.SH EXAMPLE/,/^\.SH SEE ALSO/d' -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$mandir/$1.1"
}

# compare WHAT EXPECTED ACTUAL: reports lines only one of the files has.
compare() {
    missing=$(comm -23 "$2" "$3")
    extra=$(comm -13 "$2" "$3")
    if [ -n "$missing" ]; then
        echo "$1: in --help but not in the manual page:" $missing
        status=1
    fi
    if [ -n "$extra" ]; then
        echo "$1: in the manual page but not in --help:" $extra
        status=1
    fi
}

check_program() { # NAME BINARY
    "$2" --help > "$tmp/$1.help" 2>&1 || { echo "$1 --help failed"; status=1; }
    options < "$tmp/$1.help" > "$tmp/$1.want"
    page_text "$1" | options > "$tmp/$1.have"
    compare "$1" "$tmp/$1.want" "$tmp/$1.have"
}

check_program rdx450 "$gui"
check_program rdx450-sim "$sim"

# rdx450-cli: the commands, then the options of all commands together.
"$cli" --help > "$tmp/cli.help" 2>&1 || { echo "rdx450-cli --help failed"; status=1; }
sed -n '/^Commands:/,/^$/p' "$tmp/cli.help" | sed -n 's/^  \([a-z][a-z0-9-]*\) .*/\1/p' | sort -u > "$tmp/cli.cmds"
page_text rdx450-cli | sed -n 's/^\.SS \([a-z][a-z0-9-]*\).*/\1/p' | sort -u > "$tmp/cli.sections"
[ -s "$tmp/cli.cmds" ] || { echo "rdx450-cli --help lists no command"; status=1; }
compare "rdx450-cli commands" "$tmp/cli.cmds" "$tmp/cli.sections"
cp "$tmp/cli.help" "$tmp/cli.all"
while read -r cmd; do
    "$cli" "$cmd" --help >> "$tmp/cli.all" 2>&1 || { echo "rdx450-cli $cmd --help failed"; status=1; }
done < "$tmp/cli.cmds"
options < "$tmp/cli.all" > "$tmp/cli.want"
page_text rdx450-cli | options > "$tmp/cli.have"
compare rdx450-cli "$tmp/cli.want" "$tmp/cli.have"

[ $status -eq 0 ] && echo "manual pages agree with --help"
exit $status
