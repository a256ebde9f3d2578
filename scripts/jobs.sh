#!/usr/bin/env bash
# Prints how many jobs to run at once: one per core, but no more than the
# available memory holds at the given megabytes per job, and at least one. The
# default, 1024, is what one compile may take: the heaviest units, window tests
# with the Qt and test headers, peak at about 650 MB (gcc -O2 -g) and 360 MB
# (clang -O0 with the sanitizers).
# ZORV_JOBS, when set, is used as it stands.
#   usage: jobs.sh [MB per job]
set -euo pipefail
if [ -n "${ZORV_JOBS:-}" ]; then
    echo "$ZORV_JOBS"
    exit 0
fi
per_job_mb=${1:-1024}
cores=$(nproc)
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
if [ -z "$available_kb" ]; then
    echo "$cores"
    exit 0
fi
by_memory=$(( available_kb / (per_job_mb * 1024) ))
jobs=$(( by_memory < cores ? by_memory : cores ))
echo $(( jobs < 1 ? 1 : jobs ))
