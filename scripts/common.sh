# Shared by the scripts in this folder: messages, installing what is missing, and building.

set -euo pipefail
this_script=$(realpath "$0")
cd "$(dirname "${BASH_SOURCE[0]}")/.."

step() { printf '\n== %s\n' "$*" >&2; }

# For a script whose arguments go nowhere else: with -h or --help, prints the comment at its top and ends, before
# anything is installed or built. scripts/run and scripts/test pass --help on to the application and to CTest.
usage_on_help() {
    if [[ ${1:-} == -h || ${1:-} == --help ]]; then
        sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$this_script"
        exit 0
    fi
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "this needs root, and sudo is not installed: $*"
    fi
}

# install_packages [list]: installs what is missing of a list of packages, scripts/packages.txt unless another is given.
install_packages() {
    local list=${1:-scripts/packages.txt}
    command -v dpkg-query >/dev/null || fail "set-up needs Debian 12; elsewhere install the equivalents of $list"

    local package missing=()
    for package in $(sed 's/#.*//' "$list"); do
        # Node is often installed by other means, and any recent one will do.
        case $package in nodejs | npm) command -v npm >/dev/null && continue ;; esac
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} = 0 ] && return

    step "Installing ${missing[*]}"
    as_root apt-get update -q >&2 || fail "the package lists could not be updated"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2 ||
        fail "the packages could not be installed"
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    step "Building ($preset)"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2 || fail "configuring $preset failed"
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"} >&2 ||
        fail "building $preset failed"
}

# Runs a command on an X server of its own, with software OpenGL, so that results do not depend on the desktop.
on_own_display() {
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LIBGL_ALWAYS_SOFTWARE=1 \
        xvfb-run --auto-servernum --server-args='-screen 0 1920x1440x24 -noreset' "$@"
}
