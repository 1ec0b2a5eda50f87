#!/usr/bin/env bash
# Installs what is missing, builds Rivek! and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh release
exec build/release/src/app/rivek
