# Shared by ./play, ./test, ./bench and .ci/run, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Lets every checkout of the project share one compiler cache.
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1

listed_packages() {
    grep -Ev '^(#|$)' "$root/packages.txt"
}

# Installs whatever packages.txt lists and this system lacks.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -f "$root/build/build.ninja" ] && return
        echo "This system has no apt. The build needs its equivalents of these Debian packages," >&2
        echo "and names the first one that it misses:" $(listed_packages) >&2
        return
    fi

    local missing=() package
    for package in $(listed_packages); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep 'ok installed' >/dev/null ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
    local folder=$root/$1 target=$2
    shift 2
    if [ ! -f "$folder/build.ninja" ] || [ $# -gt 0 ]; then
        cmake -S "$root" -B "$folder" -G Ninja "$@" >&2
    fi
    cmake --build "$folder" --target "$target" >&2
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
