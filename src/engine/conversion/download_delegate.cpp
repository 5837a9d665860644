/*
 * Passes the download library's progress, error and finish callbacks on unchanged as Qt signals
 * carrying the same task and child IDs.
 */
#include "engine/download_delegate.h"

void CDownloadDelegate::onProgress(unsigned long long taskID, unsigned long long childID, double dProgress)
{
    emit progress(taskID, childID, dProgress);
}

void CDownloadDelegate::onError(unsigned long long taskID, unsigned long long childID, int nErrCode)
{
    emit error(taskID, childID, nErrCode);
}

void CDownloadDelegate::onFinished(unsigned long long taskID, unsigned long long childID)
{
    emit finished(taskID, childID);
}
