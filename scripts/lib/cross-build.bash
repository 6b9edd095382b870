# Helpers for the scripts that build third-party code for Windows from Debian's source packages
# (build-icu-mingw, build-qt-mingw). Sourced, not run.

log() { printf '[%s %(%T)T] %s\n' "${0##*/}" -1 "$*" >&2; }
as_root() { if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi; }

# Runs a command with its output in a log file, shown (the end of it) only if it fails.
logged() {
    local log_file=$1
    shift
    if ! "$@" >"$log_file" 2>&1; then
        tail -n 40 "$log_file" >&2
        echo "failed: $* (whole log: $log_file)" >&2
        return 1
    fi
}

# Runs a step, printing how long it took.
step() {
    local name=$1 start=$SECONDS
    shift
    log "$name ..."
    "$@"
    log "$name done in $((SECONDS - start)) s"
}

apt_updated=false
apt_install() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    if ! $apt_updated; then
        as_root apt-get update -q
        apt_updated=true
    fi
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Unpacks Debian's source package PACKAGE at VERSION into DIR (emptied first), adding the source
# entries for the machine's mirrors and suites when apt has none.
get_debian_source() {
    local package=$1 version=$2 dir=$3
    if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
                as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
        else
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
                as_root tee /etc/apt/sources.list.d/debian-src.list >/dev/null
        fi
        as_root apt-get update -q
        apt_updated=true
    fi
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -q "$package=$version")
}
