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

# ccache keeps rebuilds of a clean checkout short.
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
