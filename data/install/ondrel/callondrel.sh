#!/bin/sh
# Ondrel's start script: runs the installation's pairing engine in Ondrel's role on this folder's files.
dir=$(cd "$(dirname "$0")" && pwd) || exit 1
exec "$dir/../talmor-engine" ondrel "$dir"
