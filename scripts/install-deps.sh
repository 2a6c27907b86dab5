#!/usr/bin/env bash
# Installs every Debian package that the build, the program and the tests need.
# Idempotent: packages already present are left alone.
set -euo pipefail
PKGS=(g++ cmake ninja-build make pkg-config libgtest-dev libgmock-dev
      qt6-base-dev libqt6opengl6-dev qt6-charts-dev libsqlite3-dev sqlite3
      fonts-dejavu-core fonts-liberation qt6-translations-l10n xvfb xauth poppler-utils chromium faketime)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
