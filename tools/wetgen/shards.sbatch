#!/bin/bash
# A Slurm job array that builds a wetting-front database in shards: array task K computes
# shard K/N on the cores of one node and writes part-K.mdb in the folder it was submitted from.
#
#   sbatch --array=1-8 shards.sbatch my-soils.csv 8 [more build options, e.g. --hours 24]
#
# The array runs from 1 to N, the same N as the second argument. A task that failed is run
# again alone with the same N (sbatch --array=3 shards.sbatch my-soils.csv 8). Once every task
# has ended, ombrix-wetgen merge joins the parts (see README.md). OMBRIX_WETGEN names the
# program when it is not on the PATH.
#SBATCH --job-name=ombrix-wetgen
#SBATCH --nodes=1
#SBATCH --ntasks=1
#SBATCH --cpus-per-task=16
#SBATCH --time=04:00:00
#SBATCH --output=ombrix-wetgen-%A_%a.log
set -euo pipefail

soils="${1:?give the soil catalogue and the number of shards}"
shards="${2:?give the number of shards (the last array index)}"
shift 2
exec "${OMBRIX_WETGEN:-ombrix-wetgen}" build --soils "$soils" \
    --shard "${SLURM_ARRAY_TASK_ID:?run as a Slurm array task}/$shards" \
    -j "${SLURM_CPUS_PER_TASK:-1}" -o "part-$SLURM_ARRAY_TASK_ID.mdb" "$@"
