# Shared by ./play and ./check, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        if [[ ! -d $root/build ]]; then
            echo "This is not Debian, so nothing is installed. Scrimo needs your system's equivalents of:" >&2
            printf '  %s\n' "${wanted[@]}" >&2
        fi
        return
    fi

    # Asking apt takes seconds, so it is asked again only when the list or the installed packages have changed.
    local stamp=$root/build/packages.ok
    if [[ $stamp -nt $root/packages.txt && $stamp -nt /var/lib/dpkg/status ]]; then
        return
    fi

    local satisfy=(satisfy --no-install-recommends "${wanted[@]}")
    if ! missing=$(apt-get --simulate "${satisfy[@]}" 2>&1) || grep -q '^Inst ' <<<"$missing"; then
        ((EUID == 0)) || sudo=(sudo)
        echo "Some packages of packages.txt are missing; asking apt for them." >&2
        "${sudo[@]}" apt-get update -qq >&2
        echo "Installing: $(apt-get --simulate "${satisfy[@]}" | awk '/^Inst /{print $2}' | xargs)" >&2
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get --yes -qq "${satisfy[@]}" >&2
    fi
    mkdir -p "$root/build"
    touch "$stamp"
}

# build PRESET [TARGET]
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
    cmake --build --preset "$1" --target "${2:-all}" >&2
)
