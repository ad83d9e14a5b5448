#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config lld
  zlib1g-dev libpugixml-dev libsqlite3-dev libmariadb-dev
  mariadb-server-core mariadb-client-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libgl1-mesa-dev qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core
  xdg-utils
  libsecret-1-dev
  openssl fontconfig
  libxml2-utils
  poppler-utils qpdf emf2svg
  clang-format clang-tools
  # The fuzz build (scripts/run-fuzz.sh) and libFuzzer's driver for CI's
  # fuzz check: Debian's clang 14 has no std::source_location.
  clang-16 libclang-rt-16-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
