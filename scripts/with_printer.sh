#!/usr/bin/env bash
# with_printer.sh COMMAND...
# Runs the command beside a private CUPS server, whose socket it finds in $TORVIX_TEST_CUPS. The default
# queue "paper" writes each job to printed.pdf beside the socket; the queue "refusing" takes no jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"
PATH=$PATH:/usr/sbin

folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
chmod 755 "$folder"
mkdir -p "$folder"/{bin/backend,spool,state,data/mime}
ln -s /usr/lib/cups/daemon "$folder/bin/daemon"
echo 'application/pdf pdf string(0,%PDF)' >"$folder/data/mime/mime.types"

# A backend gets the job's copies, options and file as its last three arguments.
cat >"$folder/bin/backend/tofile" <<END
#!/bin/sh
echo "copies=\$4 \$5" >"$folder/printed.pdf.options"
cp "\$6" "$folder/printing" && mv "$folder/printing" "$folder/printed.pdf"
END
chmod 700 "$folder/bin/backend/tofile"

cat >"$folder/cups-files.conf" <<END
ServerRoot $folder
ServerBin $folder/bin
DataDir $folder/data
RequestRoot $folder/spool
StateDir $folder/state
CacheDir $folder/state
Printcap $folder/state/printcap
AccessLog $folder/access.log
ErrorLog $folder/error.log
PageLog $folder/page.log
END
cat >"$folder/cupsd.conf" <<END
Listen $folder/socket
Browsing No
<Policy default>
    <Limit All>
        Order deny,allow
    </Limit>
</Policy>
END

export TORVIX_TEST_CUPS=$folder/socket
export CUPS_SERVER=$TORVIX_TEST_CUPS
cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf" &
wait_for "the print server" test -S "$folder/socket"
for queue in paper refusing; do
    lpadmin -p "$queue" -E -v tofile:/ -P "$root/tests/system/letter.ppd" 2> >(grep -v deprecated >&2)
done
lpadmin -d paper
cupsreject refusing

"$@"
