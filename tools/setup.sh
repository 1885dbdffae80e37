#!/usr/bin/env bash
# Installs every build, test and run dependency from Debian's packages, only when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format ccache
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libsqlite3-dev libsodium-dev
  libcurl4-openssl-dev libfmt-dev libspdlog-dev libcli11-dev libtweeny-dev
  libfontconfig-dev fontconfig fonts-noto-cjk fonts-dejavu-core fonts-comfortaa
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool python3 python3-fonttools sox xdg-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
