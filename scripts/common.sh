# Shared by ./run and ./test. Source it with `root` set to the project's folder.

build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql
    libqt6sql6-odbc qt6-translations-l10n fonts-liberation)

# when_apt_is_free COMMAND...: runs it again, for up to half an hour, while another install holds a lock.
# Apt's own DPkg::Lock::Timeout would not wait for the locks on the package lists and the downloads.
when_apt_is_free() {
    local output deadline=$((SECONDS + 1800)) told=
    until output=$("$@" 2>&1); do
        if [[ $output != *"Could not get lock"* && $output != *"locked by another process"* ]] ||
            ((SECONDS > deadline)); then
            echo "$output" >&2
            return 1
        fi
        [[ $told ]] || echo "Waiting for another install to finish" >&2
        told=yes
        sleep 2
    done
}

# Installs those of the Debian packages that are missing.
require_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    local apt=("${as_root[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -qq)
    when_apt_is_free "${apt[@]}" update
    when_apt_is_free "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:3}" >/dev/null
    cmake --build "$root/$1" --target "$2" >&2
}

# run_tests FOLDER
run_tests() {
    ctest --test-dir "$root/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error
}

# wait_for WHAT COMMAND...: tries the command for up to half a minute.
wait_for() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" >/dev/null 2>&1; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for $1" >&2
            return 1
        fi
        sleep 0.1
    done
}
