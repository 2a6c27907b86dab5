#!/usr/bin/env bash
# Installs what is needed, builds, and starts the program from its installation folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a build/app/talmor "$@"
fi
exec build/app/talmor "$@"
