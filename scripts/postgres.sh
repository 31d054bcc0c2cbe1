#!/usr/bin/env bash
# postgres.sh create|start|stop
# A private PostgreSQL server in $TORVIX_TEST_PG, reached only through the socket in that folder.
# Its user is "torvix", with the password in $TORVIX_DB_PASSWORD.
set -euo pipefail
folder=$TORVIX_TEST_PG
bin=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
as_owner=()
((EUID != 0)) || as_owner=(runuser -u postgres --)  # it refuses to run as root
cd /

case $1 in
create)
    mkdir "$folder"
    (umask 077 && printf '%s\n' "$TORVIX_DB_PASSWORD" >"$folder/password")
    ((EUID != 0)) || chown -R postgres "$folder"
    "${as_owner[@]}" "$bin/initdb" -D "$folder/data" --username torvix --pwfile "$folder/password" \
        --auth scram-sha-256 --encoding UTF8 --locale C.UTF-8 --no-sync
    rm "$folder/password"
    ;;
start)
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/log" --wait start \
        -o "-c listen_addresses='' -c port=5432 -c unix_socket_directories='$folder' -c fsync=off"
    ;;
stop)
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" --mode fast --wait stop
    ;;
esac >/dev/null
