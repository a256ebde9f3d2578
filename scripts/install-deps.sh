#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need; only what is missing.
set -euo pipefail
# The fonts are the ones the language file names (Noto Sans for English, Noto
# Sans CJK SC for Simplified Chinese); qt6-translations-l10n gives Qt's own
# texts, such as the buttons of message boxes, in the chosen language.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libusb-1.0-0-dev zlib1g-dev libjpeg-dev
          libgtest-dev libgmock-dev libbenchmark-dev openssl clang libclang-rt-14-dev imagemagick
          fonts-noto-core fonts-noto-cjk qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
