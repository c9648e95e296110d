#!/usr/bin/env bash
# Installs the Debian packages Clockmark needs to build, run and test.
# Only missing packages are installed, so a second run costs nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  libpugixml-dev libexpat1-dev libxml2-dev libxlsxwriter-dev libical-dev qt6-charts-dev
  libqt6opengl6-dev # Qt6Charts' CMake package needs Qt6OpenGL's, which qt6-charts-dev does not pull in
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils xdotool trayer openbox imagemagick dbus python3 python3-openpyxl syncthing
  at-spi2-core gir1.2-atspi-2.0 # a screen reader's view of the window, read over AT-SPI
  qt6ct # the dark theme of the screenshots in docs/languages
  qt6-wayland weston # the program runs natively on Wayland; weston proves it headless
  qt6-l10n-tools qt6-translations-l10n locales # lupdate, lrelease, Qt's own words, de/fr locales
  desktop-file-utils appstream dpkg-dev file
  poppler-utils # pdftotext reads the PDF reports back in tests
  xdg-utils # the export sheet asks xdg-mime and opens workbooks with xdg-open
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The German and French locales, for running the program in those languages
# (the translation tests run under them).
if ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8' || ! locale -a 2>/dev/null | grep -qx 'fr_FR.utf8'; then
  echo "Generating the de_DE.UTF-8 and fr_FR.UTF-8 locales"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo sed -i -E 's/^# *(de_DE\.UTF-8 UTF-8|fr_FR\.UTF-8 UTF-8)/\1/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
