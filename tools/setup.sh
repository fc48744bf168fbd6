#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

# mutter, xfwm4 and openbox (each started through dbus-run-session) are the
# real window managers of the docking tests; xrandr (x11-xserver-utils) lays
# out their screens.
packages=(
  build-essential cmake ninja-build pkg-config git clang-format curl
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-webengine-dev libgl-dev
  # Qt's Wayland platform: the program runs in a Wayland session without XWayland.
  qt6-wayland
  libcurl4-openssl-dev libpcre2-dev libx11-dev libxcb1-dev libxext-dev libxtst-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  xvfb xauth x11-xserver-utils xdg-utils fonts-wqy-microhei hyperfine python3 dbus-daemon mutter xfwm4 openbox
  # bench/mutter_screen_loop.sh: xwd (x11-apps), xprop and xwininfo (x11-utils),
  # import, convert and compare (imagemagick), and the load beside it.
  x11-apps x11-utils imagemagick stress-ng
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: missing packages and no sudo; run this once as root, then try again:" >&2
    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
