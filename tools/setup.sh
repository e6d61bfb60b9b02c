#!/usr/bin/env bash
# Installs the Debian packages Vellumark needs to build and test, when missing.
# Safe to run again: it installs only what is not there yet.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev libproj-dev proj-data
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  zip
  libxml2-dev   # the XML import's well-formedness check
  libxml2-utils # xmllint, the reference beside the import benchmark
  locales       # the comma-decimal locales the number tests run under
)
# The fuzz build (fuzz/run-all) needs clang and its fuzzer and sanitizer runtimes.
if [ "${VMK_SETUP_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
  else
    SUDO="sudo"
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read and write numbers under comma-decimal locales as well; those
# locales must exist on the machine, or the tests that need them fail.
present_locales="$(locale -a 2>/dev/null || true)"
for loc in de_DE fr_FR; do
  if ! grep -qix "${loc}.utf8" <<<"$present_locales"; then
    echo "Generating the ${loc}.UTF-8 locale"
    if [ "$(id -u)" -eq 0 ]; then
      localedef -i "$loc" -f UTF-8 "${loc}.UTF-8"
    else
      sudo localedef -i "$loc" -f UTF-8 "${loc}.UTF-8"
    fi
  fi
done

# ccache keeps rebuilds of a clean checkout short.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
