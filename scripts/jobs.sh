#!/usr/bin/env bash
# Prints how many jobs to run at once: one per core, but no more than the
# available memory holds at the given megabytes per job (default 1536, what one
# compile of a unit with the Qt and test headers may take), and at least one.
# ZORV_JOBS, when set, is used as it stands.
#   usage: jobs.sh [MB per job]
set -euo pipefail
if [ -n "${ZORV_JOBS:-}" ]; then
    echo "$ZORV_JOBS"
    exit 0
fi
per_job_mb=${1:-1536}
cores=$(nproc)
available_kb=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo 2>/dev/null || true)
if [ -z "$available_kb" ]; then
    echo "$cores"
    exit 0
fi
by_memory=$(( available_kb / (per_job_mb * 1024) ))
jobs=$(( by_memory < cores ? by_memory : cores ))
echo $(( jobs < 1 ? 1 : jobs ))
