#!/bin/bash
# The balance report spread over a Slurm cluster: a job array whose task ID
# (1 to N) is the shard, each task writing its part to a folder all nodes
# share, then one job that merges the parts once every task has succeeded.
#
#   sbatch deploy/balance-slurm.sh          # from a folder on the shared file system
#
# Change the seeds, the hours and the array's size together: --array=1-N and
# the N of --shard come from the same SLURM_ARRAY_TASK_COUNT.
#SBATCH --job-name=catball-balance
#SBATCH --array=1-10
#SBATCH --cpus-per-task=4
#SBATCH --mem=2G
#SBATCH --time=04:00:00
#SBATCH --output=balance-%A-%a.log
set -euo pipefail

results=${CATBALL_RESULTS:-$PWD/balance-results}
mkdir -p "$results"

catball balance --hours 1 --seeds 1-1000 --threads "$SLURM_CPUS_PER_TASK" \
  --rules rules.toml --against against.toml \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" \
  --out "$results/part-$SLURM_ARRAY_TASK_ID"

# The last task to start queues the merge, to run after every task has succeeded.
if [[ "$SLURM_ARRAY_TASK_ID" == "$SLURM_ARRAY_TASK_MAX" ]]; then
  sbatch --job-name=catball-balance-merge --dependency="afterok:$SLURM_ARRAY_JOB_ID" \
    --output="balance-merge-%j.log" \
    --wrap="catball balance merge '$results'/part-* --out '$results/report'"
fi
