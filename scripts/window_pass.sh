#!/usr/bin/env bash
# Works the real windows with mouse and keyboard, as a new user would, and checks the exported listing.
# Run it on a display of its own, with a window manager. Screenshots go to build/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/common.sh"

folder=$(mktemp -d)
shots=$root/build/screenshots
mkdir -p "$shots"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT

is_active() { [[ $(xdotool getactivewindow getwindowname) == $1 ]]; }
has_popup() { (($(xdotool search --onlyvisible --pid "$host" | wc -l) > 1)); }
# await TITLE: until that window takes the keys. It is the one that `click` then aims at.
await() {
    wait_for "the window $1" is_active "$1"
    window=$(xdotool getactivewindow)
    sleep 0.5
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3; }
press() { xdotool key --delay 120 "$@"; }
shoot() { import -window root "$shots/$1.png"; }

"$root/build/bin/torvix-host" --locale es_CO &
host=$!
await "GESTION Y ADMON*"
shoot 1-form

# The first of the month from the calendar, pension by keyboard, and an observation.
click 94 137
wait_for "the calendar" has_popup
shoot 2-calendar
press Home Return
await "GESTION Y ADMON*"
click 232 116
press Down Tab Tab
xdotool type "Primera prueba"
click 596 233  # Datos

# Only the contracts of entity 12.
click 226 425
await "Filtrar registros"
xdotool type "Entidad"
press Tab Tab
xdotool type "12"
shoot 3-conditions
press Return
await "GESTION Y ADMON*"
shoot 4-list

click 323 425  # Vista Previa
await "Listados Seguridad Social"
shoot 5-options
press Return
await "Vista previa*"
shoot 6-preview
press ctrl+s
await "Exportar"
xdotool type "$folder/listado"
press Return
wait_for "the exported file" test -f "$folder/listado.pdf"
await "Vista previa*"
press Escape
await "GESTION Y ADMON*"
press alt+F4
wait_for "the host to end" eval '! kill -0 $host'
wait "$host"

text=$(pdftotext -layout "$folder/listado.pdf" - | tr -s ' ')
for expected in "Reporte de Pension. Rango de Fechas : 01/$(date +%m/%Y)" "Primera prueba" "Fondo El Samán"; do
    grep -qF "$expected" <<<"$text" || { echo "The listing lacks: $expected" >&2; exit 1; }
done
totals=$(grep -c "Total Empleados: 67" <<<"$text" || true)
((totals == 2)) || { echo "The listing is not of entity 12 alone" >&2; exit 1; }
echo "The pass with mouse and keyboard gave the expected listing."
