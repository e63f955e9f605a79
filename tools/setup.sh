# shellcheck shell=bash
# Shared by ./play and ./test, which source it from the project's root.

say() { printf '==> %s\n' "$*" >&2; }

# Prints the lines of packages.txt that the game needs, or with "tests" all of them.
wanted_packages() {
  awk -v scope="$1" '/^\[tests\]/ { if (scope != "tests") exit; next } /^[^#]/' packages.txt
}

install_with_apt() {
  local missing=() as_root=() package
  while read -r package _; do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done < <(wanted_packages "$1")
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      say "That takes root, and there is no sudo. As root, run: apt-get install ${missing[*]}"
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq || say "Some package lists could not be refreshed"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What cannot be probed here is named by CMake when it fails to find it.
name_what_is_missing() {
  local missing=() package kind name
  while read -r package kind name; do
    case $kind in
      command) command -v "$name" >/dev/null || missing+=("$package") ;;
      library) pkg-config --exists "$name" 2>/dev/null || missing+=("$package") ;;
    esac
  done < <(wanted_packages "$1")
  ((${#missing[@]})) || return 0
  say "There is no apt here. Install your system's versions of: ${missing[*]}"
  return 1
}

# install_packages game|tests
install_packages() {
  if command -v apt-get >/dev/null; then install_with_apt "$1"; else name_what_is_missing "$1"; fi
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  say "Building (the first time takes a few minutes)"
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$folder" ${1:+--target "$@"} >&2
}
