#!/usr/bin/env bash
# The checks that need servers, a display or another build. ./test --full runs it after building.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"

require_packages postgresql unixodbc odbc-postgresql tzdata cups-daemon cups-client \
    xvfb xauth openbox xdotool imagemagick

step() { printf '\n==== %s\n' "$1"; }
system_tests=("$root/build/bin/system-tests" --gtest_brief=1)

folder=$(mktemp -d)
chmod 755 "$folder"
export TORVIX_TEST_SERVER=$root/scripts/postgres.sh TORVIX_TEST_PG=$folder/postgres
trap '"$TORVIX_TEST_SERVER" stop 2>/dev/null || true; rm -rf "$folder"' EXIT

# on_postgres DRIVER COMMAND...: far from UTC, and with a password that has to be escaped.
password="p;w}d '$RANDOM$RANDOM"
on_postgres() {
    printf '%s\n' '[Database]' "Driver=$1" "Server=$TORVIX_TEST_PG" Port=5432 Database=postgres User=torvix \
        'OdbcDriver=PostgreSQL Unicode' >"$folder/torvix.ini"
    TZ=America/Bogota TORVIX_DB_PASSWORD=$password TORVIX_TEST_CONFIG=$folder/torvix.ini "${@:2}"
}

on_postgres PG "$TORVIX_TEST_SERVER" create
"$TORVIX_TEST_SERVER" start
for driver in PG ODBC; do
    step "The tests on PostgreSQL through $driver"
    on_postgres "$driver" run_tests build
    step "Time zones and losing the server through $driver"
    on_postgres "$driver" "${system_tests[@]}" --gtest_filter='TimeZone.*:Outage.*'
done
"$TORVIX_TEST_SERVER" stop

step "Printing"
"$root/scripts/with_printer.sh" "${system_tests[@]}" --gtest_filter='Printer.*'

step "Mouse and keyboard"
"$root/scripts/with_display.sh" "$root/scripts/window_pass.sh"

step "Speed"
"$root/scripts/with_display.sh" "$root/build/bin/torvix-bench"

step "The tests under AddressSanitizer and UndefinedBehaviorSanitizer"
build build-sanitized all -DTORVIX_SANITIZE=ON
run_tests build-sanitized
