#!/usr/bin/env bash
# Runs the installing and building of ./play and ./check against a stand-in apt, dpkg and sudo, as root and as a user.
#   setup_test.sh PATH-OF-SETUP.SH
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/tools" "$folder/bin" "$folder/state"
cp "$1" "$folder/tools/setup.sh"
cat >"$folder/packages.txt" <<'LIST'
# Building
g++ (>= 4:12)

libboost1.81-dev | libboost-dev (>= 1.81)
fonts-nanum
LIST
state=$folder/state

# The stand-ins. Every call is noted in state/calls, and apt talks at length, as it does.
cat >"$folder/bin/apt-get" <<'TOOL'
#!/usr/bin/env bash
echo "apt-get $*${SUDO:+ (as root)}" >>"$STATE/calls"
noise() { for i in {1..40}; do echo "Unpacking something $i ..."; done; }
case "$*" in
*--simulate*)
    [[ -f $STATE/lists ]] || { echo "E: Unable to locate package fonts-nanum"; exit 100; }
    # What is to be installed: a choice for each line that lacks one, and what that choice needs.
    for choices in g++,libc-dev libboost1.81-dev,libboost-dev fonts-nanum; do
        [[ $choices != g++* ]] && grep -qxF -e "${choices//,/$'\n'}" "$STATE/installed" && continue
        for name in ${choices//,/ }; do
            grep -qx "$name" "$STATE/installed" || echo "Inst $name (1.0 Debian:12 [amd64])"
            [[ $choices == g++* ]] || break
        done
    done ;;
update) noise; touch "$STATE/lists" ;;
*--download-only*) noise ;;
*)
    noise
    if [[ -f $STATE/broken ]]; then echo "E: Sub-process /usr/bin/dpkg returned an error code (1)"; exit 100; fi
    printf '%s\n' g++ libboost1.81-dev fonts-nanum libc-dev >>"$STATE/installed" ;;
esac
TOOL
cat >"$folder/bin/dpkg-query" <<'TOOL'
#!/usr/bin/env bash
# As dpkg's, it fails when it knows a name not at all.
status=0
for name in "${@:3}"; do
    if grep -qx -- "$name" "$STATE/installed"; then
        echo "installed $name"
    else
        echo "dpkg-query: no packages found matching $name" >&2
        status=1
    fi
done
exit $status
TOOL
cat >"$folder/bin/id" <<'TOOL'
#!/usr/bin/env bash
echo "$USER_ID"
TOOL
cat >"$folder/sudo" <<'TOOL'
#!/usr/bin/env bash
[[ -f $STATE/refused ]] && { echo "sudo: a terminal is required to read the password"; exit 1; }
SUDO=1 exec "$@"
TOOL
chmod +x "$folder/bin/"* "$folder/sudo"

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# install AS SUDO INSTALLED...: runs the install as ./check does, with its output in $output and its status in $status.
install() {
    rm -rf "$folder/build" "$state/calls" "$state/refused" "$state/broken"
    printf '%s\n' "${@:3}" >"$state/installed"
    rm -f "$folder/bin/sudo"
    [[ $2 == no-sudo ]] || ln -s "$folder/sudo" "$folder/bin/sudo"
    [[ $2 != refusing ]] || touch "$state/refused"
    [[ -z ${BROKEN:-} ]] || touch "$state/broken"
    status=0
    output=$(USER_ID=$1 STATE=$state PATH="$folder/bin:$PATH" \
        bash -c 'set -euo pipefail; source "$1/tools/setup.sh"; install_packages' ./check "$folder" 2>&1) || status=$?
}
expect_output() {
    [[ $output == "$1" ]] || fail "$2: expected
$1
but got
$output"
}
calls() { cat "$state/calls" 2>/dev/null | grep -v -- --simulate || true; }

progress='Some packages that Scrimo needs are missing: fonts-nanum
Updating the lists of packages...
Downloading 2 packages...
Installing 2 packages...'

# Nothing missing: nothing said, nothing done, and apt is not asked again.
touch "$state/lists"
install 0 sudo g++ libboost-dev fonts-nanum libc-dev
expect_output "" "with nothing missing"
[[ -z $(calls) && -f $folder/build/packages.ok ]] || fail "with nothing missing, apt was called: $(calls)"
rm "$state/calls"
USER_ID=0 STATE=$state PATH="$folder/bin:$PATH" bash -c 'source "$1/tools/setup.sh"; install_packages' - "$folder"
[[ ! -f $state/calls ]] || fail "apt was asked again though nothing changed"

# As root: a line for each step, and none of apt's own.
install 0 sudo g++ libboost-dev
((status == 0)) || fail "root's install failed: $output"
expect_output "$progress" "root's install"
[[ $(calls) != *"(as root)"* && $(calls) == *"apt-get update"*"--download-only"*"--yes satisfy"* ]] ||
    fail "root's install made the wrong calls: $(calls)"
[[ -f $folder/build/packages.ok ]] || fail "after root's install, apt would be asked again at the next start"

# As a user with sudo: the same, through sudo.
install 1000 sudo g++ libboost-dev
expect_output "$progress" "a user's install through sudo"
[[ $(calls | grep -vc "(as root)") == 0 && -n $(calls) ]] || fail "not everything went through sudo: $(calls)"

# As a user without sudo: the one command to run as root, naming what is missing, with the lists to get when apt has
# none to read.
for lists in present absent; do
    if [[ $lists == present ]]; then touch "$state/lists"; else rm -f "$state/lists"; fi
    install 1000 no-sudo fonts-nanum
    update=$([[ $lists == absent ]] && echo "apt-get update && " || true)
    ((status == 1)) || fail "without sudo, it ended with $status"
    expect_output "Scrimo needs packages that are not installed: g++ libboost1.81-dev
Installing them needs root. Run this as root, and then ./check again:
    ${update}apt-get install --no-install-recommends g++ libboost1.81-dev" "without sudo, with the lists $lists"
    [[ -z $(calls) ]] || fail "without sudo, it called $(calls)"
done

# Each line is met, but apt wants more, as it does for a package that is too old: what apt would install is named.
touch "$state/lists"
install 1000 no-sudo g++ libboost-dev fonts-nanum
[[ $output == *"    apt-get install --no-install-recommends libc-dev" ]] || fail "with an old package, it said: $output"

# sudo refuses: what it said, and the way forward.
touch "$state/lists"
install 1000 refusing g++ libboost1.81-dev
((status == 1)) || fail "with sudo refusing, it ended with $status"
[[ $output == *"sudo: a terminal is required"*"Run this as root"*"apt-get install --no-install-recommends fonts-nanum" ]] ||
    fail "with sudo refusing, it said: $output"

# A failing install shows all that apt said, and nothing else to do.
BROKEN=1 install 0 sudo g++ libboost-dev
((status == 1)) || fail "a failing install ended with $status"
[[ $output == *"Installing 2 packages..."*"Unpacking something 40"*"returned an error code"* ]] ||
    fail "a failing install did not show what apt said: $output"
[[ $output != *"Run this as root"* && ! -f $folder/build/packages.ok ]] || fail "a failing install: $output"

# The build: nothing when there is nothing to do, one line when there is, and what the compiler says.
source "$folder/tools/setup.sh"
quiet=$(printf '%s\n' '[0/2] Re-checking globbed directories...' 'ninja: no work to do.' | show_build_progress 2>&1)
[[ -z $quiet ]] || fail "a build with nothing to do said: $quiet"
said=$(printf '%s\n' '[0/2] Re-checking globbed directories...' '[1/2] Re-running CMake...' '-- Configuring done' \
    '[1/3] Building CXX object a.o' \
    'a.cpp:1:1: warning: unused' '[3/3] Linking CXX executable scrimo' | show_build_progress 2>&1)
[[ $said == $'Building: 3 steps...\na.cpp:1:1: warning: unused' ]] || fail "a build said: $said"

# The tests: one line, each test that fails with its output, and CTest's closing lines, which CI reads.
ctest_said='Test project /x/build/release
        Start   1: a.One
        Start   2: a.Two
  1/4 Test   #1: a.One ..........   Passed    0.01 sec
        Start   3: a.Three
  2/4 Test   #2: a.Two ..........***Failed    0.02 sec
a_test.cpp:3: Failure

Expected: 1
        Start   4: a.Four
  3/4 Test   #3: a.Three ........***Skipped   0.00 sec
  4/4 Test   #4: a.Four .........   Passed    0.00 sec

75% tests passed, 1 tests failed out of 4

Total Test time (real) =   0.05 sec

The following tests did not run:
	  3 - a.Three (Skipped)'
said=$(show_test_progress <<<"$ctest_said")
[[ $said == "Testing: 4 tests...
  2/4 Test   #2: a.Two ..........***Failed    0.02 sec
a_test.cpp:3: Failure

Expected: 1

${ctest_said#*$'sec\n\n'}" ]] || fail "a run of the tests said: $said"
# On a terminal the line is kept up to date, and starts afresh below a failure.
echo "$ctest_said" >"$folder/ctest.txt"
said=$(script -qec "bash -c 'source \"$folder/tools/setup.sh\"; show_test_progress <\"$folder/ctest.txt\"'" /dev/null |
    tr -d '\r')
[[ $said == $'\e[KTesting: 1 of 4 tests\n  2/4 Test'*$'Expected: 1\n\e[KTesting: 3 of 4 tests, 1 failed\e[KTesting: 4 of 4 tests, 1 failed\n\n75% tests passed'* ]] ||
    fail "a run of the tests said on a terminal: $(cat -A <<<"$said")"
