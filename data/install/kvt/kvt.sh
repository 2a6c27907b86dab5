#!/bin/sh
# KVT's start script: runs the installation's pairing engine in KVT's role on this folder's files.
dir=$(cd "$(dirname "$0")" && pwd) || exit 1
exec "$dir/../talmor-engine" kvt "$dir"
