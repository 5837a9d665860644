/*
 * Computes the optimisation database path in the logs folder once at start-up, creating that
 * folder.
 */
#include "foundation/constants.h"

#include "foundation/folders.h"

const std::string kOptimizationDbPath = joinPath(getAppFolder(kFolderLogs, -1), "optimizationdtm.db");
