# Sourced by ./play and ./check at the project's root: installs what is missing, and builds.

announce() {
    printf '\033[1m== %s\033[0m\n' "$*" >&2
}

missing_packages() {
    local wanted
    wanted=$(grep -v '^#' Tools/packages.txt)
    command -v npm >/dev/null || wanted+=$'\nnpm'
    # shellcheck disable=SC2086
    comm -23 <(sort <<<"$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u)
}

install_what_is_missing() {
    local missing as_root=(env DEBIAN_FRONTEND=noninteractive)
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]})); then
        announce "Installing ${missing[*]}"
        ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
        "${as_root[@]}" apt-get update
        "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    if ! cmp -s package-lock.json node_modules/.installed-lock.json; then
        announce "Installing the icon package"
        npm ci --no-audit --no-fund
        cp package-lock.json node_modules/.installed-lock.json
    fi
}

# configure FOLDER [CMAKE_OPTION...]
configure() {
    [ -f "$1/build.ninja" ] || cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}
