# Shared by ./play and ./check, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What apt, CMake and the compiler say goes here, and is shown only when a step fails.
setup_log=$root/build/setup.log

# step TEXT: a line of progress.
step() { echo "$*..." >&2; }

# quietly COMMAND...: runs it with its output in the log, and shows that output only when it fails.
quietly() {
    mkdir -p "$root/build"
    if ! "$@" >"$setup_log" 2>&1; then
        cat "$setup_log" >&2
        echo "That failed: $*" >&2
        return 1
    fi
}

# The packages of packages.txt that are not installed: the first name of each line none of whose choices is.
missing_packages() {
    local line choice name names=() installed
    for line in "${wanted[@]}"; do
        IFS='|' read -ra choices <<<"$line"
        for choice in "${choices[@]}"; do
            read -r name _ <<<"$choice"
            names+=("$name")
        done
    done
    # dpkg-query fails when it knows some of the names not at all.
    installed=" $({ dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${names[@]}" 2>/dev/null || true; } |
        awk '$1 == "installed" {printf "%s ", $2}')"
    for line in "${wanted[@]}"; do
        IFS='|' read -ra choices <<<"$line"
        local first= met=false
        for choice in "${choices[@]}"; do
            read -r name _ <<<"$choice"
            first=${first:-$name}
            [[ $installed == *" $name "* ]] && met=true
        done
        $met || echo "$first"
    done
}

# no_way_forward MISSING...: says what to run as root in place of what cannot be run here, and stops.
no_way_forward() {
    local update=
    [[ $can_install_now == true ]] || update="apt-get update && "
    echo "Scrimo needs packages that are not installed: $*" >&2
    echo "Installing them needs root. Run this as root, and then $0 again:" >&2
    echo "    ${update}apt-get install --no-install-recommends $*" >&2
    exit 1
}

# as_root STEP COMMAND...: one step of the install, through sudo unless this is root. Where it fails, says what
# the output was, and what to do instead.
as_root() {
    step "$1"
    quietly "${sudo[@]}" "${@:2}" && return
    ((${#sudo[@]} == 0)) || no_way_forward "${missing[@]}"
    exit 1
}

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local wanted simulated missing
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
    can_install_now=true
    simulated=$(apt-get --simulate "${satisfy[@]}" 2>&1) || can_install_now=false
    if [[ $can_install_now == true ]] && ! grep -q '^Inst ' <<<"$simulated"; then
        mkdir -p "$root/build"
        touch "$stamp"
        return
    fi

    mapfile -t missing < <(missing_packages)
    # Installed, but too old.
    ((${#missing[@]})) || mapfile -t missing < <(awk '/^Inst /{print $2}' <<<"$simulated")

    sudo=()
    if [[ $(id -u) != 0 ]]; then
        command -v sudo >/dev/null || no_way_forward "${missing[@]}"
        sudo=(sudo)
    fi
    echo "Some packages that Scrimo needs are missing: ${missing[*]}" >&2
    as_root "Updating the lists of packages" apt-get update
    can_install_now=true
    local count
    count=$(apt-get --simulate "${satisfy[@]}" 2>/dev/null | grep -c '^Inst ') || true
    count="$count package$( ((count == 1)) || echo s)"
    as_root "Downloading $count" apt-get --yes --download-only "${satisfy[@]}"
    as_root "Installing $count" env DEBIAN_FRONTEND=noninteractive apt-get --yes "${satisfy[@]}"
    touch "$stamp"
}

# The line of progress that a long step keeps up to date on a terminal, and the lines shown below it, on the
# descriptor `progress_to`. Off a terminal, the line is said once.
progress_to=2
progress_begun=false
progress_midline=false

# update_progress TEXT ONCE: puts TEXT in place of the line of progress on a terminal; elsewhere says ONCE, the first
# time.
update_progress() {
    if [[ -t $progress_to ]]; then
        printf '\r\033[K%s' "$1" >&"$progress_to"
        progress_midline=true
    elif [[ $progress_begun == false ]]; then
        echo "$2..." >&"$progress_to"
    fi
    progress_begun=true
}

# show_below_progress LINE
show_below_progress() {
    [[ $progress_midline == false ]] || printf '\n' >&"$progress_to"
    progress_midline=false
    echo "$1" >&"$progress_to"
}

end_progress() { [[ $progress_midline == false ]] || printf '\n' >&"$progress_to"; }

# Shows one line of progress for a build, and whatever the compiler says, on the standard error.
show_build_progress() {
    local line
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\  ]]; then
            [[ $line == *"] Re-checking globbed directories..." || $line == *"] Re-running CMake..." ]] && continue
            update_progress "Building: ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]} steps" "Building: ${BASH_REMATCH[2]} steps"
        elif [[ $line != "ninja: no work to do." && $line != "-- "* ]]; then
            show_below_progress "$line"
        fi
    done
    end_progress
}

# Shows one line of progress for a run of CTest, each test that does not pass with its output, and CTest's closing
# lines, on the standard output.
show_test_progress() {
    local line failed=0 showing=true
    progress_to=1
    while IFS= read -r line; do
        if [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ +Test\ +#[0-9]+:\  ]]; then
            local done=${BASH_REMATCH[1]} count=${BASH_REMATCH[2]}
            showing=false
            if [[ $line =~ (\ Passed|\ Skipped|\*Skipped)\ +[0-9.]+\ sec$ ]]; then
                update_progress "Testing: $done of $count tests$( ((failed == 0)) || echo ", $failed failed")" \
                    "Testing: $count tests"
            else
                failed=$((failed + 1))
                showing=true
                show_below_progress "$line"
            fi
        elif [[ $line =~ ^\ +Start\ +[0-9]+:\  ]]; then
            showing=false
        elif [[ $line == "Test project "* ]]; then
            continue
        elif [[ $line =~ ^[0-9]+%\ tests\ passed ]]; then
            showing=true
            show_below_progress ""
            show_below_progress "$line"
        elif [[ $showing == true ]]; then
            show_below_progress "$line"
        fi
    done
    end_progress
}

# build PRESET [TARGET]
build() (
    cd "$root"
    if [[ ! -f build/$1/build.ninja ]]; then
        step "Preparing the $1 build"
        quietly cmake --preset "$1" || exit 1
    fi
    cmake --build --preset "$1" --target "${2:-all}" 2>&1 | show_build_progress
    exit "${PIPESTATUS[0]}"
)
